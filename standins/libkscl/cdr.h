// CORBA's Common Data Representation, in the little-endian order of all our targets. A number lies at a
// multiple of its size; a text is its length, terminator included, and its bytes; a sequence is its length
// and its elements. A record is any type whose `Fields()` ties its members in wire order.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace vq::standin {

using Bytes = std::vector<std::uint8_t>;

template <typename T>
concept CdrNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <typename T>
concept CdrRecord = requires(T record) {
    record.Fields();
};

constexpr std::size_t CdrAligned(std::size_t offset, std::size_t size) {
    return (offset + size - 1) / size * size;
}

class CdrWriter {
public:
    void Put(CdrNumber auto number) {
        const std::size_t offset = CdrAligned(bytes_.size(), sizeof number);
        bytes_.resize(offset + sizeof number);
        std::memcpy(&bytes_[offset], &number, sizeof number);
    }

    void Put(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size() + 1));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
    }

    template <typename T>
    void Put(const std::vector<T>& sequence) {
        Put(static_cast<std::uint32_t>(sequence.size()));
        for (const T& element : sequence) Put(element);
    }

    void Put(CdrRecord auto record) {
        std::apply([this](const auto&... field) { (this->Put(field), ...); }, record.Fields());
    }

    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

Bytes CdrEncode(const auto&... values) {
    CdrWriter writer;
    (writer.Put(values), ...);
    return writer.Take();
}

// Each `Get` answers false when the bytes are too few, or are not a value of that type.
class CdrReader {
public:
    explicit CdrReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return offset_ == bytes_.size(); }

    bool Get(CdrNumber auto& number) {
        const std::size_t start = CdrAligned(offset_, sizeof number);
        if (start + sizeof number > bytes_.size()) return false;
        std::memcpy(&number, &bytes_[start], sizeof number);
        offset_ = start + sizeof number;
        return true;
    }

    bool Get(bool& flag) {
        std::uint8_t octet = 0;
        if (!Get(octet) || octet > 1) return false;
        flag = octet == 1;
        return true;
    }

    bool Get(std::string& text) {
        std::uint32_t size = 0;
        if (!Get(size) || size == 0 || size > bytes_.size() - offset_) return false;
        text.assign(reinterpret_cast<const char*>(&bytes_[offset_]), size - 1);
        offset_ += size;
        return bytes_[offset_ - 1] == 0;
    }

    template <typename T>
    bool Get(std::vector<T>& sequence) {
        std::uint32_t length = 0;
        bool intact = Get(length);
        while (intact && sequence.size() < length) intact = Get(sequence.emplace_back());
        return intact;
    }

    bool Get(CdrRecord auto& record) {
        return std::apply([this](auto&... field) { return (this->Get(field) && ...); }, record.Fields());
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace vq::standin
