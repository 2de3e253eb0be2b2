// Reading the attributes of tables and columns into the runtime's records.

#include <set>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/catalog/catalog_tables.h"
#include "adonet/catalog/column_attributes.h"
#include "adonet/catalog/pool_table.h"
#include "adonet/catalog/row_fields.h"
#include "adonet/catalog/stored_row.h"
#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"
#include "adonet/messages.h"
#include "adonet/text.h"
#include "platform/letter_case.h"

namespace vq::ado {
namespace {

using platform::EqualsIgnoringCase;

constexpr std::u16string_view kSelectTableAttributes =
    u"select vqd_fhgt, vqd_fwgt, vqd_fitl, vqd_funl,        vqd_fchr, vqd_fptc, vqd_ffce,        "
    u"vqh_fhgt, vqh_fwgt, vqh_fitl, vqh_funl,        vqh_fchr, vqh_fptc, vqh_ffce,        "
    u"vql_fhgt, vql_fwgt, vql_fitl, vql_funl,        vql_fchr, vql_fptc, vql_ffce, vqt_cmnt from %s where %s";

// The three names, then kColumnAttributes.
constexpr std::u16string_view kSelectColumnAttributes =
    u"select vqc_tnam, vqc_ownr, vqc_cnam,  vqc_labl, vqc_lpos,  vqc_hdr, vqc_hpos,  vqc_jtfy, vqc_mask, "
    u"vqc_case,  vqc_hght, vqc_wdth, vqc_ptrn, vqc_bmap,  vqc_init, vqc_cmnt, vqc_edit  from %s where %s";

constexpr std::size_t kLongestStoredName = 129;

FontRecord WithStoredFont(FontRecord font, StoredRow& row) {
    font.lfHeight = row.NextNumber();
    font.lfWeight = row.NextNumber();
    font.lfItalic = row.NextFlag();
    font.lfUnderline = row.NextFlag();
    font.lfCharSet = static_cast<std::uint8_t>(row.NextNumber());
    font.lfPitchAndFamily = static_cast<std::uint8_t>(row.NextNumber());
    if (const std::u16string face = row.NextText(); !face.empty())
        platform::CopyTruncated(font.lfFaceName, face);
    return font;
}

bool Matches(const ColumnLookupEntry& entry, const ObjectName& table) {
    if (IsEmpty(entry.tableName)) return true;
    return EqualsIgnoringCase(entry.tableName, table.name) &&
           (table.owner.empty() || IsEmpty(entry.owner) || EqualsIgnoringCase(entry.owner, table.owner));
}

ColumnRecord* FindRecord(HostSortedTable* lookup, const ObjectName& table, const std::u16string& column) {
    for (void* item = HostCatalogFindFirst(lookup, column.c_str()); item;
         item = HostCatalogFindNext(lookup, column.c_str())) {
        if (const auto& entry = *static_cast<ColumnLookupEntry*>(item); Matches(entry, table))
            return entry.column;
    }
    return nullptr;
}

// Copies rows of vqcatcol into column records.
class ColumnFiller {
public:
    // With `resolveMasks`, a row's mask is the name of an edit style, whose text is what the record gets.
    ColumnFiller(const DbRequest& request, Pool pool, bool resolveMasks)
        : request_(request), pool_(pool), resolveMasks_(resolveMasks) {}

    void Fill(ColumnRecord& record, StoredRow& row) {
        for (const ColumnAttribute& attribute : kColumnAttributes) {
            if (row.AtEnd()) return;
            switch (attribute.kind) {
            case ColumnAttribute::Text: FillText(record, attribute, row.NextText()); break;
            case ColumnAttribute::Number: attribute.Set(record, row.NextNumber()); break;
            case ColumnAttribute::Flag:
                if (row.NextFlag()) attribute.Set(record, std::uint32_t{1});
                break;
            }
        }
    }

private:
    void FillText(ColumnRecord& record, const ColumnAttribute& attribute, const std::u16string& stored) {
        if (stored.empty()) return;
        const char16_t* text =
            resolveMasks_ && attribute.column == kMaskColumn ? MaskOf(stored) : stored.c_str();
        PoolText copy = text ? pool_.Copy(text) : nullptr;
        copies_.insert(copy.get());

        // What the record came with may be shared with another record; only an earlier row's text is ours.
        if (auto* old = attribute.Get<char16_t*>(record); copies_.erase(old) > 0) pool_.Free(old);
        attribute.Set(record, copy.release());
    }

    const char16_t* MaskOf(const std::u16string& editStyle) const {
        const void* row = HostCatalogFindFirst(request_.editStyleCache, editStyle.c_str());
        return row ? static_cast<const CatalogRow*>(row)->text : nullptr;
    }

    const DbRequest& request_;
    Pool pool_;
    bool resolveMasks_;
    std::set<char16_t*> copies_;
};

}  // namespace

HRESULT CatalogManager::ReadTableAttributes(TableRecord& table) {
    const std::u16string query =
        FillPlaceholders(kSelectTableAttributes,
                         {QualifiedName(kTablesCatalog), RowsAbout(u"vqt", table.name, table).Condition()});
    std::u16string comment;
    const HRESULT hr = ForEachStoredRow(connection_, query, [&](StoredRow row) {
        table.dataFont = WithStoredFont(table.dataFont, row);
        table.headingFont = WithStoredFont(table.headingFont, row);
        table.labelFont = WithStoredFont(table.labelFont, row);
        if (std::u16string text = row.NextText(); !text.empty()) comment = std::move(text);
        return kOk;
    });
    if (Succeeded(hr) && !comment.empty()) table.comment = pool_.Copy(comment).release();
    return hr;
}

HRESULT CatalogManager::ReadColumnAttributesForColumn(const TableRecord& table, HostSortedTable* lookup,
                                                      const ColumnRecord* onlyColumn) {
    const RowFields key = onlyColumn ? RowAbout(table, *onlyColumn) : RowsAbout(u"vqc", table.name, table);
    return ReadColumnAttributes(lookup, key.Condition(), false);
}

HRESULT CatalogManager::ReadColumnAttributesForTables() {
    const PoolTable<ColumnLookupEntry> lookup(pool_, nullptr,
                                              reinterpret_cast<HostSortedTable*>(request_.sqlText));
    request_.sqlText = nullptr;

    std::u16string condition;
    for (const TableNameEntry& table : ListRange<TableNameEntry>(request_.ArgumentAs<HostList>())) {
        const RowFields key =
            RowFields(request_).AddText(u"vqc_tnam", table.name).AddText(u"vqc_ownr", table.owner);
        condition += (condition.empty() ? u" (" : u" or  (") + key.Condition() + u")";
    }
    return condition.empty() ? kOk : ReadColumnAttributes(lookup.Get(), condition, true);
}

HRESULT CatalogManager::ReadColumnAttributes(HostSortedTable* lookup, const std::u16string& condition,
                                             bool resolveMasks) {
    const std::u16string query =
        FillPlaceholders(kSelectColumnAttributes, {QualifiedName(kColumnsCatalog), condition});
    ColumnFiller filler(request_, pool_, resolveMasks);
    return ForEachStoredRow(connection_, query, [&](StoredRow row) {
        ObjectName table;
        table.name = row.NextText(kLongestStoredName);
        table.owner = row.NextText(kLongestStoredName);
        const std::u16string column = row.NextText(kLongestStoredName);
        if (table.name.empty()) return Fail(request_, u"failed to get table name.");
        if (column.empty()) return Fail(request_, u"failed to get column name.");

        if (ColumnRecord* record = FindRecord(lookup, table, LookupKey(column))) {
            platform::CopyTruncated(record->tableName, table.name);
            filler.Fill(*record, row);
        }
        return kOk;
    });
}

std::u16string CatalogManager::LookupKey(std::u16string_view column) const {
    const bool keepsCase = connection_.GetDialect().ProbeCaseSensitivity() == IdentifierCase::Unchanged;
    return keepsCase ? std::u16string(column) : platform::Uppered(column);
}

}  // namespace vq::ado
