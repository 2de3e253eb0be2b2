/*
 * Moves one row that the bridge has returned into the buffers attached to a request, and packs the
 * list of provider codes in which its values are wanted. Both protocols go through one shared
 * step, which takes the next value, sets its null indicator and passes a value that is not null to
 * the writer of that protocol. Values and columns are matched by position alone, so the codes and
 * the row must keep the same order. Buffers of the describe list keep their size, while a binding
 * can be given a new buffer for a long text or a blob.
 */
#include "adonet/command/row_transfer.h"

#include <cstring>
#include <vector>

#include "adonet/command/host_value.h"
#include "adonet/connection.h"
#include "adonet/dialect/type_table.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "sdk/db_schema_records.h"

namespace vq::ado {
namespace {

// The runtime asks for a text of any length by attaching a buffer of the largest size. A smaller one cuts it.
bool NeedsOwnBuffer(std::u16string_view text, HostBuffer buffer) {
    // The text is counted in characters and the buffer in bytes, hence the factor. A text of
    // exactly kMaxBufferedLength characters still goes into the attached buffer.
    return text.size() > kMaxBufferedLength && buffer.length >= kMaxBufferedLength * sizeof(char16_t);
}

// The host type alone decides, except that a Char binding already marked as RowVersion keeps that
// code.
ProviderCode WantedCode(const NextResultColumn& binding) {
    const HostColumnType type = HostTypeOf(binding.hostType);
    const bool rowVersionAsText =
        type == HostColumnType::Char && binding.providerCode == ProviderCodeField(ProviderCode::RowVersion);
    return rowVersionAsText ? ProviderCode::RowVersion : MapTypeCode(type);
}

class RowWriter {
public:
    // Only a view of the row is held, so the row must outlive the writer.
    RowWriter(Connection& connection, SafeArrayView row)
        : request_(connection.Request()),
          trimSpaces_(connection.GetSettings().TrimSpaces),
          values_(row.Variants()) {}

    HRESULT FetchRowValues() {
        for (const ColumnRecord& column : ListRange<ColumnRecord>(request_.describeList)) {
            // The describe list gives lengths in characters, the buffer wants bytes: a length of
            // 20 makes 40 bytes.
            const HostBuffer buffer{column.valueBuffer, column.length * sizeof(char16_t)};
            const HRESULT hr = WriteNext(column.nullIndicator, buffer.data, [&](const Variant& value) {
                return WriteValue(HostTypeOf(column.hostType), value, buffer);
            });
            if (Failed(hr)) return hr;
        }
        return kOk;
    }

    HRESULT FetchValuesWithBlobs() {
        // Taken by reference, because WriteBinding puts a new address and length into the binding
        // itself.
        for (NextResultColumn& binding : BindingsOf(request_)) {
            const HRESULT hr = WriteNext(binding.nullIndicator, binding.value,
                                         [&](const Variant& value) { return WriteBinding(value, binding); });
            if (Failed(hr)) return hr;
        }
        return kOk;
    }

private:
    // Sets the indicator for the next value of the row, and has `write` store it unless it is null.
    template <typename Write>
    HRESULT WriteNext(std::int32_t* indicator, const void* buffer, Write write) {
        // A row with fewer values than columns fails here. Surplus values at its end are ignored.
        if (values_.empty()) return Fail(request_, Message::ArrayElementUnreadable);
        const Variant& value = values_.front();
        values_ = values_.subspan(1);
        // The indicator is required even for a null. A missing buffer is accepted for a null,
        // since nothing is written to it.
        if (!indicator || (!buffer && !value.IsAbsent())) return FailMissingBuffer(request_);
        *indicator = value.IsAbsent() ? kNullIndicator : kValueIndicator;
        return value.IsAbsent() ? kOk : write(value);
    }

    // Into a buffer that keeps its size. There a blob, like any type without a form of its own, is text.
    HRESULT WriteValue(HostColumnType type, const Variant& value, HostBuffer buffer) {
        const ValueForm form = FormOf(type, ValueUse::Column);
        // Cleared as a whole first, so that no field keeps a part of the previous row's value. The
        // buffer must have room for a full HostDateTime even when only a date or a time is wanted.
        if (form == ValueForm::Date || form == ValueForm::Time || form == ValueForm::DateTime)
            std::memset(buffer.data, 0, sizeof(HostDateTime));
        if (form != ValueForm::Text && form != ValueForm::Blob)
            return StoreFixedValue(request_, form, value, buffer.data);

        const TextValue text(value);
        if (!text) return FailConversion(request_);
        // Only character types are padded and follow the trim setting. Other types that arrive as
        // text are copied as they are.
        IsCharacterType(type) ? buffer.PadText(text.View(), trimSpaces_) : buffer.CopyText(text.View());
        return kOk;
    }

    // Blobs and long texts fall through to the end, where the new address is stored. Anything else
    // returns from the last branch, and the binding keeps its address and length.
    HRESULT WriteBinding(const Variant& value, NextResultColumn& binding) {
        const HostColumnType type = HostTypeOf(binding.hostType);
        HostBuffer buffer{binding.value, binding.length};
        if (type == HostColumnType::Blob) {
            if (!value.IsArray()) return Fail(request_, u"Wrong database data type when fetching blob data.");
            if (value.Type() != VarType::ByteArray) return FailBlobData(request_);
            buffer.StoreBlob(PoolOf(request_), value.Array().Bytes());
            // The length is read back after storing, so it is the one the buffer has then, not the
            // one attached.
            binding.length = static_cast<std::uint32_t>(buffer.length);
        } else if (IsCharacterType(type) && NeedsOwnBuffer(value.Text(), buffer)) {
            const std::u16string_view text = value.Text();
            // One character more for the terminator: a text of 5 characters asks for 12 bytes, and
            // the length reported below is 10.
            buffer.Replace(PoolOf(request_), (text.size() + 1) * sizeof(char16_t));
            buffer.PadText(text, trimSpaces_);
            // The runtime reads this as the length of the text, without its terminator.
            binding.length = static_cast<std::uint32_t>(text.size() * sizeof(char16_t));
        } else {
            return WriteValue(type, value, buffer);
        }
        binding.value = buffer.data;
        return kOk;
    }

    DbRequest& request_;
    bool trimSpaces_;
    std::span<const Variant> values_;  // those not yet written
};

}  // namespace

std::span<NextResultColumn> BindingsOf(const DbRequest& request) {
    NextResultColumn* const first = request.bindings;
    // Tested before the cast below, which would turn a negative count into a huge size.
    if (!first || request.bindingCount < 1) return {};
    return {first, static_cast<std::size_t>(request.bindingCount)};
}

HRESULT PackBindingDescriptor(DbRequest& request, FetchProtocol protocol, std::size_t columnCount,
                              SafeArray& descriptor) {
    std::vector<std::int32_t> codes;
    if (protocol == FetchProtocol::DescribeList) {
        for (const ColumnRecord& column : ListRange<ColumnRecord>(request.describeList))
            codes.push_back(ProviderCodeField(MapTypeCode(HostTypeOf(column.hostType))));
    } else {
        for (const NextResultColumn& binding : BindingsOf(request))
            codes.push_back(ProviderCodeField(WantedCode(binding)));
    }
    // Must come before the resize, which would otherwise drop the surplus codes without a word.
    if (codes.size() > columnCount) return Fail(request, u"Failed to put data to safearray.");
    // Columns without a buffer are marked None: with 2 bindings and 3 columns the list is two
    // codes and then None.
    codes.resize(columnCount, ProviderCodeField(ProviderCode::None));
    descriptor = SafeArray::OfInt32s(codes);
    return kOk;
}

HRESULT StoreRow(Connection& connection, FetchProtocol protocol, SafeArrayView row) {
    // A new writer for each row, so that reading starts again at its first value.
    RowWriter writer(connection, row);
    return protocol == FetchProtocol::DescribeList ? writer.FetchRowValues() : writer.FetchValuesWithBlobs();
}

}  // namespace vq::ado
