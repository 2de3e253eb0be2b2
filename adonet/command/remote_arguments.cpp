/*
 * Carries the arguments of a remote call from the runtime's buffers into variants, and the outputs
 * back into the same buffers. The host type of an argument selects a value form, which decides how
 * the buffer is read or written and how wide an array element is. Single texts and blobs may get a
 * larger buffer from the request's pool, and then the argument's address and length are updated
 * together. Array elements stay in the slots they have. Null indicators are read or written
 * separately from the values.
 */
#include "adonet/command/remote_arguments.h"

#include <algorithm>
#include <utility>

#include "adonet/command/host_value.h"
#include "adonet/dialect/type_table.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"

namespace vq::ado {
namespace {

// Reading and writing both go through this overload, so a value is stored in the same layout in
// which it would be read.
ValueForm FormOf(const BindArgument& argument) {
    return FormOf(HostTypeOf(argument.hostType), ValueUse::RemoteArgument);
}

// A negative count is treated as zero; converted directly to an unsigned size, it would become
// enormous.
std::size_t ElementCount(const BindArgument& array) {
    return array.elementCount > 0 ? static_cast<std::size_t>(array.elementCount) : 0;
}

// The runtime packs numbers of up to 32 bits and doubles tightly, and states the size of any other element.
std::size_t ElementSize(const BindArgument& array) {
    // The width sets the distance between elements. Element 3 of an Int32 array starts at byte 12,
    // and element 3 of a text array with a stated length of 20 starts at byte 60. Booleans take
    // two bytes here.
    switch (FormOf(array)) {
    case ValueForm::UInt8: return sizeof(std::uint8_t);
    case ValueForm::Int16:
    case ValueForm::UInt16:
    case ValueForm::Boolean: return sizeof(std::int16_t);
    case ValueForm::Int32:
    case ValueForm::UInt32: return sizeof(std::int32_t);
    case ValueForm::Float: return sizeof(float);
    case ValueForm::Double: return sizeof(double);
    // Includes 64-bit integers, decimals and dates as well as texts, so for these the runtime's
    // length has to be right.
    default: return array.length;
    }
}

HostBuffer ElementAt(const BindArgument& array, std::size_t index) {
    const std::size_t size = ElementSize(array);
    return {static_cast<std::byte*>(array.value) + index * size, size};
}

bool HasElementBuffers(const BindArgument& array) {
    return array.value && array.elementIndicators;
}

// A text is cut to its slot and never gets a new buffer, since the slots lie side by side in one
// block. Padding clears the rest of the slot, so no characters of an earlier, longer value remain.
HRESULT CopyOutputElement(DbRequest& request, ValueForm form, const Variant& value, HostBuffer element) {
    if (form == ValueForm::Blob) return kOk;  // an element has no room for one
    if (form != ValueForm::Text) return StoreFixedValue(request, form, value, element.data);
    const TextValue text(value);
    if (!text) return FailConversion(request);
    element.PadText(text.View(), /*trimSpaces=*/false);
    return kOk;
}

// A fixed buffer must stay where it is. So must the buffer of a type that is written as text
// without being a character type or a row version.
bool TextBufferGrows(const BindArgument& argument) {
    const HostColumnType type = HostTypeOf(argument.hostType);
    return (IsCharacterType(type) || type == HostColumnType::RowVersion) && !HasFixedBuffer(argument);
}

// Needed after a buffer may have been replaced: the old block has gone back to the pool, and the
// argument would otherwise still point to it.
void Attach(BindArgument& argument, HostBuffer buffer) {
    argument.value = buffer.data;
    argument.length = static_cast<std::uint32_t>(buffer.length);
}

HRESULT CopyOutputText(DbRequest& request, const Variant& output, bool trimSpaces, BindArgument& argument) {
    const TextValue text(output);
    if (!text) return FailConversion(request);
    HostBuffer buffer{argument.value, argument.length};
    if (!TextBufferGrows(argument)) {
        // A buffer that may not be replaced has to exist already. CopyText then shortens the text
        // if necessary: 20 bytes take nine characters and the terminator.
        if (!buffer.data) return FailMissingBuffer(request);
        buffer.CopyText(text.View());
        return kOk;
    }
    // Counts the terminator too, so a text of five characters needs (5 + 1) * 2 = 12 bytes. A
    // buffer of that size or more is reused, and a missing one is allocated.
    const std::size_t needed = (text.View().size() + 1) * sizeof(char16_t);
    if (!buffer.data || buffer.length < needed) buffer.Replace(PoolOf(request), needed);
    buffer.PadText(text.View(), trimSpaces);
    Attach(argument, buffer);
    return kOk;
}

}  // namespace

// The flag counts for VarChar alone; for other host types it is ignored.
bool HasFixedBuffer(const BindArgument& argument) {
    return HostTypeOf(argument.hostType) == HostColumnType::VarChar && argument.isFixedBuffer != 0;
}

HRESULT PutArgumentValue(DbRequest& request, const BindArgument& argument, Variant& element) {
    return ValueToVariant(request, FormOf(argument), argument.value, element);
}

HRESULT PutArgumentArray(DbRequest& request, const BindArgument& argument, Variant& element) {
    const std::size_t count = ElementCount(argument);
    // Returns before the buffers are checked, so an array without elements may come without them.
    if (count == 0) return kOk;
    const ValueForm form = FormOf(argument);
    if (form == ValueForm::Blob) return Fail(request, u"An array of blobs cannot be passed to a procedure.");
    if (!HasElementBuffers(argument)) return FailMissingBuffer(request);

    SafeArray values = SafeArray::OfSize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The slot keeps its empty variant, so the elements after a null keep their positions.
        if (argument.elementIndicators[i] == kNullElement) continue;
        const HRESULT hr = ValueToVariant(request, form, ElementAt(argument, i).data, values.Variants()[i]);
        if (Failed(hr)) return hr;
    }
    // Handed over once all elements are converted; after a failure `element` is unchanged.
    element = std::move(values);
    return kOk;
}

HRESULT CopyOutputValue(DbRequest& request, const Variant& output, bool trimSpaces, BindArgument& argument) {
    // Set before the value is converted. For a null output the buffer keeps its old contents, so
    // the indicator has to be consulted first.
    argument.indicator = output.IsAbsent() ? kNullIndicator : kValueIndicator;
    if (output.IsAbsent()) return kOk;

    const ValueForm form = FormOf(argument);
    if (form == ValueForm::Text) return CopyOutputText(request, output, trimSpaces, argument);
    if (form != ValueForm::Blob)
        return argument.value ? StoreFixedValue(request, form, output, argument.value)
                              : FailMissingBuffer(request);
    if (output.Type() == VarType::ByteArray) {
        HostBuffer buffer{argument.value, argument.length};
        buffer.StoreBlob(PoolOf(request), output.Array().Bytes());
        // StoreBlob may have replaced the block, so the address and length are written back even
        // if the old one was large enough.
        Attach(argument, buffer);
    }
    return kOk;
}

HRESULT CopyOutputArray(DbRequest& request, const Variant& output, BindArgument& argument) {
    argument.indicator = output.IsArray() ? kValueIndicator : kNullIndicator;
    if (!output.IsArray() || ElementCount(argument) == 0) return kOk;
    if (!HasElementBuffers(argument)) return FailMissingBuffer(request);

    for (std::size_t i = 0; i < ElementCount(argument); ++i) {
        const Variant* value = output.Array().At(i);
        // With five slots and an output of three elements, slots 3 and 4 become null. Output
        // elements beyond the number of slots are not copied.
        const bool isNull = !value || value->IsAbsent();
        argument.elementIndicators[i] = isNull ? kNullElement : kValueElement;
        if (isNull) continue;
        const HRESULT hr = CopyOutputElement(request, FormOf(argument), *value, ElementAt(argument, i));
        // Elements before the failing one have already been written and stay so.
        if (Failed(hr)) return hr;
    }
    return kOk;
}

}  // namespace vq::ado
