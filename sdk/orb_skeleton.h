// What the server's dispatcher hands to the skeleton of a CORBA interface: a registrar for the handlers, and
// a stream for each request. The server owns both; they are valid only during the call that receives them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "sdk/orb_client.h"

namespace vq {

struct KstRequestStream;
struct KstRegistrar;

// The code of CORBA::NO_MEMORY in `KstRequestStream::error`.
inline constexpr std::int32_t kKstNoMemory = static_cast<std::int32_t>(KstStatus::NoMemory);

template <typename T>
using KstRead = void(VQ_CDECL*)(KstRequestStream* stream, T* value);
template <typename T>
using KstWrite = void(VQ_CDECL*)(KstRequestStream* stream, const T* value);

// A read or write that fails sets the stream's error word.
struct KstStreamFunctions {
    void* reserved0[3];
    void(VQ_CDECL* endInput)(KstRequestStream* stream);
    void* reserved4[2];
    KstRead<std::int16_t> readShort;
    KstWrite<std::int16_t> writeShort;
    KstRead<std::uint16_t> readUShort;
    KstWrite<std::uint16_t> writeUShort;
    KstRead<std::int32_t> readLong;
    KstWrite<std::int32_t> writeLong;
    KstRead<std::uint32_t> readULong;
    KstWrite<std::uint32_t> writeULong;
    void* reserved14;
    KstWrite<std::int64_t> writeLongLong;
    void* reserved16[3];
    KstWrite<float> writeFloat;
    void* reserved20;
    KstWrite<double> writeDouble;
    void* reserved22[2];
    KstRead<bool> readBoolean;
    KstWrite<bool> writeBoolean;
    KstRead<char> readChar;
    KstWrite<char> writeChar;
    void* reserved28[3];
    KstWrite<std::uint8_t> writeOctet;
    void* reserved32[2];
    // A text that is read lies in ORB memory and belongs to the reader. A `bound` of 0 allows any length.
    void(VQ_CDECL* readString)(KstRequestStream* stream, char** text, std::uint32_t bound);
    void(VQ_CDECL* writeString)(KstRequestStream* stream, const char* const* text, std::uint32_t bound);
};
static_assert(offsetof(KstStreamFunctions, endInput) == 3 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, readShort) == 6 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, writeLongLong) == 15 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, writeFloat) == 19 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, writeDouble) == 21 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, readBoolean) == 24 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, writeOctet) == 31 * sizeof(void*));
static_assert(offsetof(KstStreamFunctions, readString) == 34 * sizeof(void*));

struct KstRequestStream {
    const KstStreamFunctions* functions;
    void* reserved[2];
    // 0, or the code of the CORBA system exception that the client gets in place of a reply.
    std::int32_t error;
};
VQ_ASSERT_OFFSET(KstRequestStream, error, 12);

// `servant` is the implementation object. For the entry "_create" it is the address of a `void*` that
// receives a new one.
using KstHandler = void(VQ_CDECL*)(KstRequestStream* stream, void* servant);

struct KstRegistrarFunctions {
    void* reserved0[2];
    void(VQ_CDECL* registerEntry)(KstRegistrar* registrar, const char* name, KstHandler handler);
};

struct KstRegistrar {
    const KstRegistrarFunctions* functions;
};

// The export through which a library registers the entries of one interface.
using KstSkeletonFunction = void VQ_CDECL(KstRegistrar* registrar);

}  // namespace vq
