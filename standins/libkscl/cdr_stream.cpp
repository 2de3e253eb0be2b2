#include "standins/libkscl/cdr_stream.h"

#include <string>

#include "sdk/orb_memory.h"

namespace vq::standin {
namespace {

CdrStream& Self(KstRequestStream* stream) {
    return *static_cast<CdrStream*>(stream);
}

void Require(KstRequestStream* stream, bool condition, std::int32_t error = kKstMarshal) {
    if (!condition && stream->error == 0) stream->error = error;
}

template <typename T>
void VQ_CDECL Read(KstRequestStream* stream, T* value) {
    Require(stream, !Self(stream).inputEnded && Self(stream).request.Get(*value));
}

template <typename T>
void VQ_CDECL Write(KstRequestStream* stream, const T* value) {
    Require(stream, Self(stream).inputEnded);
    Self(stream).reply.Put(*value);
}

void VQ_CDECL ReadString(KstRequestStream* stream, char** text, std::uint32_t /*bound*/) {
    std::string value;
    Read(stream, &value);
    if (stream->error != 0) return;
    *text = KstString_dup(value.c_str());
    Require(stream, *text != nullptr, kKstNoMemory);
}

void VQ_CDECL WriteString(KstRequestStream* stream, const char* const* text, std::uint32_t /*bound*/) {
    Require(stream, *text != nullptr);
    if (*text) Write(stream, text);
}

void VQ_CDECL EndInput(KstRequestStream* stream) {
    Require(stream, Self(stream).request.AtEnd());
    Self(stream).inputEnded = true;
}

constexpr KstStreamFunctions kFunctions = {
    .endInput = EndInput,
    .readShort = Read,
    .writeShort = Write,
    .readUShort = Read,
    .writeUShort = Write,
    .readLong = Read,
    .writeLong = Write,
    .readULong = Read,
    .writeULong = Write,
    .writeLongLong = Write,
    .writeFloat = Write,
    .writeDouble = Write,
    .readBoolean = Read,
    .writeBoolean = Write,
    .readChar = Read,
    .writeChar = Write,
    .writeOctet = Write,
    .readString = ReadString,
    .writeString = WriteString,
};

}  // namespace

CdrStream::CdrStream(std::span<const std::uint8_t> bytes) : KstRequestStream{&kFunctions}, request(bytes) {}

}  // namespace vq::standin
