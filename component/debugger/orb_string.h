#pragma once

#include <memory>
#include <new>

#include "sdk/orb_memory.h"

namespace vq::kst {

struct OrbFree {
    void operator()(void* block) const { KstMemory__free(block); }
};

// An IDL string: narrow text in the ORB's memory. A new one is empty and holds no memory.
class OrbString {
public:
    OrbString() = default;

    // Copies `text`. Throws std::bad_alloc.
    explicit OrbString(const char* text) : text_(KstString_dup(text)) {
        if (!text_) throw std::bad_alloc();
    }

    // Takes over a text that the ORB has allocated, or null.
    void Adopt(char* text) { text_.reset(text); }

    // Never null.
    const char* Text() const { return text_ ? text_.get() : ""; }

private:
    std::unique_ptr<char, OrbFree> text_;
};

}  // namespace vq::kst
