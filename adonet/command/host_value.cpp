#include "adonet/command/host_value.h"

#include <algorithm>
#include <cstring>

#include "adonet/date_time_text.h"
#include "adonet/messages.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using Host = HostColumnType;

template <typename T>
T Load(const void* value) {
    T loaded;
    std::memcpy(&loaded, value, sizeof loaded);
    return loaded;
}

template <typename T>
HRESULT Store(DbRequest& request, const std::optional<T>& value, void* buffer) {
    if (!value) return FailConversion(request);
    std::memcpy(buffer, &*value, sizeof(T));
    return kOk;
}

std::optional<std::int16_t> BooleanOf(const Variant& value) {
    const auto truth = value.To<bool>();
    return truth ? std::optional<std::int16_t>(*truth) : std::nullopt;
}

Variant DecimalToVariant(const HostDecimal& decimal) {
    char16_t text[kDecimalTextCapacity] = {};
    HostDecimalToText(text, &decimal);
    return text;
}

Variant LoadValue(ValueForm form, const void* value) {
    switch (form) {
    case ValueForm::Text: return platform::ViewOf(static_cast<const char16_t*>(value));
    case ValueForm::Blob: {
        const auto* blob = static_cast<const HostBlob*>(value);
        return SafeArray::OfBytes({blob->Bytes(), blob->count});
    }
    case ValueForm::Decimal: return DecimalToVariant(Load<HostDecimal>(value));
    case ValueForm::Double: return Load<double>(value);
    case ValueForm::Float: return Load<float>(value);
    case ValueForm::UInt8: return Load<std::uint8_t>(value);
    case ValueForm::Int16:
    case ValueForm::Boolean: return Load<std::int16_t>(value);
    case ValueForm::UInt16: return Load<std::uint16_t>(value);
    case ValueForm::Int32: return Load<std::int32_t>(value);
    case ValueForm::UInt32: return Load<std::uint32_t>(value);
    case ValueForm::Int64: return platform::NumberText(Load<std::int64_t>(value));
    case ValueForm::UInt64: return platform::NumberText(Load<std::uint64_t>(value));
    case ValueForm::Date: return DateTimeText(Load<HostDateTime>(value), Host::Date);
    case ValueForm::Time: return DateTimeText(Load<HostDateTime>(value), Host::Time);
    case ValueForm::DateTime: return DateTimeText(Load<HostDateTime>(value), Host::DateTime);
    }
    return {};
}

HRESULT StoreDecimal(DbRequest& request, const Variant& value, void* buffer) {
    auto text = value.ToText();
    if (!text) return FailConversion(request);
    if (const auto comma = std::ranges::find(*text, u',');
        request.decimalSeparator != 0 && comma != text->end())
        *comma = u'.';
    if (HostTextToDecimal(static_cast<HostDecimal*>(buffer), text->c_str())) return kOk;
    return Fail(request, Message::DecimalConversion);
}

HRESULT StoreDateTime(DbRequest& request, HostColumnType type, const Variant& value, void* buffer) {
    const TextValue text(value);
    if (text && ParseDateTimeText(*static_cast<HostDateTime*>(buffer), text.View(), type)) return kOk;
    return Fail(request, u"Failed to get datetime data");
}

}  // namespace

ValueForm FormOf(HostColumnType type, ValueUse use) {
    switch (type) {
    case Host::Decimal: return use == ValueUse::RemoteArgument ? ValueForm::Text : ValueForm::Decimal;
    case Host::Money: return use == ValueUse::Column ? ValueForm::Decimal : ValueForm::Text;
    case Host::TinyInt: return use == ValueUse::Column ? ValueForm::Int16 : ValueForm::UInt8;
    case Host::Blob: return ValueForm::Blob;
    case Host::Double: return ValueForm::Double;
    case Host::Float: return ValueForm::Float;
    case Host::Int16: return ValueForm::Int16;
    case Host::UInt16: return ValueForm::UInt16;
    case Host::Int32:
    case Host::Long: return ValueForm::Int32;
    case Host::UInt32: return ValueForm::UInt32;
    case Host::Int64: return ValueForm::Int64;
    case Host::UInt64: return ValueForm::UInt64;
    case Host::Boolean: return ValueForm::Boolean;
    case Host::Date: return ValueForm::Date;
    case Host::Time: return ValueForm::Time;
    case Host::DateTime: return ValueForm::DateTime;
    default: return ValueForm::Text;
    }
}

HRESULT ValueToVariant(DbRequest& request, ValueForm form, const void* buffer, Variant& value) {
    if (!buffer && form != ValueForm::Text) return FailMissingBuffer(request);
    value = LoadValue(form, buffer);
    return kOk;
}

HRESULT StoreFixedValue(DbRequest& request, ValueForm form, const Variant& value, void* buffer) {
    switch (form) {
    case ValueForm::Decimal: return StoreDecimal(request, value, buffer);
    case ValueForm::Double: return Store(request, value.To<double>(), buffer);
    case ValueForm::Float: return Store(request, value.To<float>(), buffer);
    case ValueForm::UInt8: return Store(request, value.To<std::uint8_t>(), buffer);
    case ValueForm::Int16: return Store(request, value.To<std::int16_t>(), buffer);
    case ValueForm::UInt16: return Store(request, value.To<std::uint16_t>(), buffer);
    case ValueForm::Int32: return Store(request, value.To<std::int32_t>(), buffer);
    case ValueForm::UInt32: return Store(request, value.To<std::uint32_t>(), buffer);
    case ValueForm::Int64: return Store(request, value.To<std::int64_t>(), buffer);
    case ValueForm::UInt64: return Store(request, value.To<std::uint64_t>(), buffer);
    case ValueForm::Boolean: return Store(request, BooleanOf(value), buffer);
    case ValueForm::Date: return StoreDateTime(request, Host::Date, value, buffer);
    case ValueForm::Time: return StoreDateTime(request, Host::Time, value, buffer);
    case ValueForm::DateTime: return StoreDateTime(request, Host::DateTime, value, buffer);
    case ValueForm::Text:
    case ValueForm::Blob: break;
    }
    return FailConversion(request);
}

TextValue::TextValue(const Variant& value) {
    if (value.IsText()) {
        text_ = value.Text();
        return;
    }
    if (value.Type() == VarType::ByteArray) {
        const std::span<const std::uint8_t> bytes = value.Array().Bytes();
        converted_.emplace((bytes.size() + 1) / sizeof(char16_t), u'\0');
        std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(converted_->data()));
    } else {
        converted_ = value.ToText();
    }
    if (converted_) text_ = *converted_;
}

void HostBuffer::CopyText(std::u16string_view text) const {
    if (length >= sizeof(char16_t))
        platform::CopyTruncated({static_cast<char16_t*>(data), length / sizeof(char16_t)}, text);
}

void HostBuffer::PadText(std::u16string_view text, bool trimSpaces) const {
    if (length < sizeof(char16_t)) return;
    std::memset(data, 0, length);
    CopyText(text);
    if (trimSpaces) HostTrimSpaces(static_cast<char16_t*>(data), TrimMode::Trailing);
}

void HostBuffer::Replace(Pool pool, std::size_t newLength) {
    void* block = Allocated(HostPoolAlloc(pool.handle, newLength, pool.tag));
    pool.Free(data);
    *this = {block, newLength};
}

void HostBuffer::StoreBlob(Pool pool, std::span<const std::uint8_t> bytes) {
    if (const std::size_t needed = HostBlob::BlockSize(bytes.size()); !data || length < needed)
        Replace(pool, needed);
    auto* blob = static_cast<HostBlob*>(data);
    blob->count = static_cast<std::uint32_t>(bytes.size());
    std::ranges::copy(bytes, blob->Bytes());
}

HRESULT FailConversion(DbRequest& request) {
    return Fail(request, u"A value from the database does not fit the datatype of its column or argument.");
}

HRESULT FailMissingBuffer(DbRequest& request) {
    return Fail(request, u"A column or an argument has no buffer for its value.");
}

HRESULT FailBlobData(DbRequest& request) {
    return Fail(request, u"Failed to get blob data.");
}

}  // namespace vq::ado
