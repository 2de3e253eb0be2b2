#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "component/debugger/orb_sequence.h"
#include "component/debugger/orb_string.h"
#include "sdk/orb_skeleton.h"

namespace vq::kst {

template <typename T>
concept IdlEnum = std::is_enum_v<T>;

template <typename T>
concept IdlRecord = requires(T& record) {
    T::Fields(record);
};

// Reads and writes IDL values on the server's request stream. A failure stays in the stream's error word.
// Reading a sequence throws std::bad_alloc when the ORB has no memory.
class Wire {
public:
    explicit Wire(KstRequestStream& stream) : stream_(&stream), slots_(*stream.functions) {}

    bool Intact() const { return stream_->error == 0; }
    void EndInput() { slots_.endInput(stream_); }

    void Read(std::int16_t& value) { slots_.readShort(stream_, &value); }
    void Read(std::uint16_t& value) { slots_.readUShort(stream_, &value); }
    void Read(std::int32_t& value) { slots_.readLong(stream_, &value); }
    void Read(std::uint32_t& value) { slots_.readULong(stream_, &value); }
    void Read(bool& value) { slots_.readBoolean(stream_, &value); }
    void Read(char& value) { slots_.readChar(stream_, &value); }

    void Read(OrbString& value) {
        char* text = nullptr;
        slots_.readString(stream_, &text, kUnbounded);
        value.Adopt(text);
    }

    template <IdlEnum T>
    void Read(T& value) {
        std::underlying_type_t<T> number{};
        Read(number);
        value = static_cast<T>(number);
    }

    template <IdlRecord T>
    void Read(T& record) {
        std::apply([this](auto&... field) { (this->Read(field), ...); }, T::Fields(record));
    }

    // The length is only the sender's claim, so memory is taken element by element, as they arrive.
    template <typename T>
    void Read(OrbSequence<T>& sequence) {
        std::uint32_t length = 0;
        Read(length);
        while (Intact() && sequence.Length() < length) Read(sequence.Append());
    }

    void Write(std::int16_t value) { slots_.writeShort(stream_, &value); }
    void Write(std::uint16_t value) { slots_.writeUShort(stream_, &value); }
    void Write(std::int32_t value) { slots_.writeLong(stream_, &value); }
    void Write(std::uint32_t value) { slots_.writeULong(stream_, &value); }
    void Write(std::int64_t value) { slots_.writeLongLong(stream_, &value); }
    void Write(float value) { slots_.writeFloat(stream_, &value); }
    void Write(double value) { slots_.writeDouble(stream_, &value); }
    void Write(bool value) { slots_.writeBoolean(stream_, &value); }
    void Write(char value) { slots_.writeChar(stream_, &value); }
    void Write(std::uint8_t value) { slots_.writeOctet(stream_, &value); }

    void Write(const OrbString& value) {
        const char* const text = value.Text();
        slots_.writeString(stream_, &text, kUnbounded);
    }

    template <IdlEnum T>
    void Write(T value) {
        Write(static_cast<std::underlying_type_t<T>>(value));
    }

    template <IdlRecord T>
    void Write(const T& record) {
        std::apply([this](const auto&... field) { (this->Write(field), ...); }, T::Fields(record));
    }

    template <typename T>
    void Write(const OrbSequence<T>& sequence) {
        Write(sequence.Length());
        for (const T& element : sequence) {
            if (!Intact()) return;
            Write(element);
        }
    }

private:
    static constexpr std::uint32_t kUnbounded = 0;

    KstRequestStream* stream_;
    const KstStreamFunctions& slots_;
};

}  // namespace vq::kst
