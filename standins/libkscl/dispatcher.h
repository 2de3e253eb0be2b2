#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library.h"
#include "sdk/orb_skeleton.h"
#include "standins/libkscl/cdr.h"

namespace vq::standin {

struct Reply {
    std::int32_t error;  // The stream's error word.
    Bytes bytes;
};

// The server's side of one CORBA interface: it loads the library that implements it, collects the entries
// that the skeleton registers, and holds one servant. Several threads may call `Invoke` at once.
class Dispatcher : private KstRegistrar {
public:
    // Has no servant yet. Throws when the library or its skeleton export is missing.
    Dispatcher(std::string_view libraryName, const char* skeletonName);
    ~Dispatcher();

    // Run the entries "_create" and "_destroy", and answer the error word.
    std::int32_t CreateServant();
    std::int32_t DestroyServant();

    Reply Invoke(std::string_view operation, std::span<const std::uint8_t> request) const;

    // In the order of registration.
    std::vector<std::string> EntryNames() const;

private:
    struct Entry {
        std::string name;
        KstHandler handler;
    };

    static void VQ_CDECL Register(KstRegistrar* registrar, const char* name, KstHandler handler);
    Reply Run(std::string_view name, std::span<const std::uint8_t> request, void* servant) const;

    platform::Library library_;
    std::vector<Entry> entries_;
    void* servant_ = nullptr;
};

}  // namespace vq::standin
