#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "component/debugger/orb_string.h"
#include "sdk/orb_memory.h"

namespace vq::kst {

// The name by which the ORB's allocator knows an element type.
template <typename T>
inline constexpr const char* kIdlName = T::kIdlName;
template <>
inline constexpr const char* kIdlName<std::int16_t> = "short";
template <>
inline constexpr const char* kIdlName<std::uint32_t> = "unsigned long";
template <>
inline constexpr const char* kIdlName<OrbString> = "string";

// An unbounded IDL sequence that owns a buffer in the ORB's memory. Growing throws std::bad_alloc when the
// ORB has no memory, and then leaves the sequence as it was.
template <typename T>
class OrbSequence {
public:
    OrbSequence() = default;
    OrbSequence(OrbSequence&& other) noexcept { Swap(other); }
    OrbSequence& operator=(OrbSequence&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~OrbSequence() { std::destroy(begin(), end()); }

    std::uint32_t Length() const { return length_; }

    T& operator[](std::uint32_t index) { return begin()[index]; }
    const T& operator[](std::uint32_t index) const { return begin()[index]; }
    T* begin() { return buffer_.get(); }
    T* end() { return begin() + length_; }
    const T* begin() const { return buffer_.get(); }
    const T* end() const { return begin() + length_; }

    // Makes room for `count` elements in all.
    void Reserve(std::uint32_t count) {
        if (count <= maximum_) return;
        static constexpr KstTypeDescriptor kType = {kIdlName<T>, sizeof(T)};
        Buffer buffer(static_cast<T*>(KstMemory__alloc(&kType, count)));
        if (!buffer) throw std::bad_alloc();

        std::uninitialized_move(begin(), end(), buffer.get());
        std::destroy(begin(), end());
        buffer_ = std::move(buffer);
        maximum_ = KstMemory_size(buffer_.get()) / kType.elementSize;
    }

    // Without an argument, the new element is zero or empty.
    T& Append(T element = {}) {
        if (length_ == maximum_) Reserve(std::max(2 * maximum_, 1U));
        return *std::construct_at(begin() + length_++, std::move(element));
    }

private:
    using Buffer = std::unique_ptr<T, OrbFree>;

    void Swap(OrbSequence& other) noexcept {
        std::swap(buffer_, other.buffer_);
        std::swap(length_, other.length_);
        std::swap(maximum_, other.maximum_);
    }

    Buffer buffer_;
    std::uint32_t length_ = 0;
    std::uint32_t maximum_ = 0;
};

}  // namespace vq::kst
