#pragma once

// Single values on their way between the runtime's buffers and the bridge's variants. A buffer need not be
// aligned, unless it holds a text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_request.h"
#include "sdk/db_values.h"
#include "sdk/host_memory.h"

namespace vq::ado {

// A few host types lie in memory differently according to what the value is for.
enum class ValueUse { Column, BoundArgument, RemoteArgument };

enum class ValueForm {
    Text,
    Blob,
    Decimal,
    Double,
    Float,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Boolean,
    Date,
    Time,
    DateTime,
};

ValueForm FormOf(HostColumnType type, ValueUse use);

// Fails, with a message, when there is no buffer to read. A null text is an empty one.
HRESULT ValueToVariant(DbRequest& request, ValueForm form, const void* buffer, Variant& value);

// For any form but Text and Blob. Fails, with a message, for a value that the form cannot hold.
HRESULT StoreFixedValue(DbRequest& request, ValueForm form, const Variant& value, void* buffer);

// A variant as text, which is not copied when it is one already. Bytes are read as UTF-16, as COM reads them.
class TextValue {
public:
    explicit TextValue(const Variant& value);
    TextValue(const TextValue&) = delete;
    TextValue& operator=(const TextValue&) = delete;

    explicit operator bool() const { return text_.has_value(); }
    std::u16string_view View() const { return *text_; }

private:
    std::optional<std::u16string> converted_;
    std::optional<std::u16string_view> text_;
};

// A buffer of the runtime for a text or a blob, with its length in bytes.
struct HostBuffer {
    void* data;
    std::size_t length;

    // As much of the text as fits before a terminator. PadText also zeroes what is left of the buffer.
    void CopyText(std::u16string_view text) const;
    void PadText(std::u16string_view text, bool trimSpaces) const;

    // The old block goes back to the pool, and one of the new length takes its place.
    void Replace(Pool pool, std::size_t newLength);

    // Replaces a buffer that is too small.
    void StoreBlob(Pool pool, std::span<const std::uint8_t> bytes);
};

HRESULT FailConversion(DbRequest& request);
HRESULT FailMissingBuffer(DbRequest& request);
HRESULT FailBlobData(DbRequest& request);

}  // namespace vq::ado
