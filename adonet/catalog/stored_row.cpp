#include "adonet/catalog/stored_row.h"

#include "adonet/connection.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/messages.h"

namespace vq::ado {

std::u16string StoredRow::NextText(std::size_t limit) {
    const Variant* value = values_.At(next_++);
    std::u16string text(value ? value->Text().substr(0, limit) : u"");
    HostTrimSpaces(text.data(), TrimMode::BothEnds);
    text.resize(platform::ViewOf(text.c_str()).size());
    return text;
}

std::int32_t StoredRow::NextNumber() {
    const Variant* value = values_.At(next_++);
    return value && !value->IsText() ? value->To<std::int32_t>().value_or(0) : 0;
}

bool StoredRow::NextFlag() {
    return platform::StartsWithIgnoringCase(NextText(), u"Y");
}

HRESULT ForEachStoredRow(Connection& connection, std::u16string_view query,
                         const std::function<HRESULT(StoredRow)>& process) {
    SafeArray rows;
    std::int32_t count = 0;
    if (const HRESULT hr = connection.CallBridge(&AdoNetBridge::QueryRows, Bstr(query), &rows, &count);
        Failed(hr))
        return hr;

    for (const Variant& row : rows.Variants()) {
        if (!row.IsArray()) return Fail(connection.Request(), u"Failed to retrieve vq catalog information.");
        if (row.Array().Size() < rows.At(0)->Array().Size()) return FailShortRow(connection.Request());
        if (const HRESULT hr = process(StoredRow(row.Array())); Failed(hr)) return hr;
    }
    return kOk;
}

}  // namespace vq::ado
