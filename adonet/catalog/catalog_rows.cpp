// Reading the lists of display formats, validation rules and edit styles.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/catalog/catalog_tables.h"
#include "adonet/catalog/pool_table.h"
#include "adonet/catalog/stored_row.h"
#include "adonet/text.h"

namespace vq::ado {
namespace {

using CatalogRows = PoolTable<CatalogRow>;

// Each query selects the start of the same sequence: name, text, type, counter, second text, sequence, flag.
struct RowSource {
    std::u16string_view table;
    std::u16string_view query;
    CatalogRows::Keys keys;
};

constexpr RowSource kFormats = {kFormatsCatalog, u"select vqf_name, vqf_frmt, vqf_type, vqf_cntr from %s",
                                CatalogRows::Keys::Unique};
constexpr RowSource kValidations = {kValidationsCatalog,
                                    u"select vqv_name, vqv_vald, vqv_type, vqv_cntr, vqv_msg from %s",
                                    CatalogRows::Keys::Unique};
constexpr RowSource kEditStyles = {
    kEditStylesCatalog,
    u"select vqe_name, vqe_edit, vqe_type, vqe_cntr, vqe_work, vqe_seqn, vqe_flag "
    u"from %s order by vqe_name, vqe_seqn",
    CatalogRows::Keys::Repeated};

constexpr const RowSource& SourceOf(CatalogRowKind kind) {
    if (kind == CatalogRowKind::DisplayFormats) return kFormats;
    return kind == CatalogRowKind::ValidationRules ? kValidations : kEditStyles;
}

void FreeRowTexts(Pool pool, CatalogRow& row) {
    pool.Free(row.name);
    pool.Free(row.text);
    pool.Free(row.secondText);
}

void Fill(Pool pool, StoredRow& stored, CatalogRow& row) {
    const auto nextText = [&] {
        const std::u16string text = stored.NextText();
        return text.empty() ? nullptr : pool.Copy(text).release();
    };
    row.name = nextText();
    row.text = nextText();
    row.type = stored.NextNumber();
    row.counter = stored.NextNumber();
    row.secondText = nextText();
    row.sequence = static_cast<std::int16_t>(stored.NextNumber());
    row.flag = stored.NextNumber();
}

}  // namespace

HRESULT CatalogManager::ReadCatalogRows(CatalogRowKind kind) {
    const RowSource& source = SourceOf(kind);
    CatalogRows rows(pool_, FreeRowTexts, EntryKey, source.keys);
    const std::u16string query = FillPlaceholders(source.query, {QualifiedName(source.table)});
    const HRESULT hr = ForEachStoredRow(connection_, query, [&](StoredRow stored) {
        rows.Insert([&](CatalogRow& row) { Fill(pool_, stored, row); });
        return kOk;
    });
    if (Succeeded(hr)) request_.SetResult(rows.Release());
    return hr;
}

}  // namespace vq::ado
