// The statements that save and delete the attributes of tables and columns.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/catalog/catalog_tables.h"
#include "adonet/catalog/column_attributes.h"
#include "adonet/catalog/row_fields.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/syntax/statement_writer.h"
#include "adonet/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

constexpr std::size_t kSavePieces = 60;
constexpr std::size_t kDeletePieces = 30;

// In the request's argumentC: the runtime knows that the table has no rows in the catalog yet.
constexpr std::int32_t kKnownToBeNew = 42;

void AddFont(RowFields& row, const std::u16string& prefix, const FontRecord font,
             std::u16string_view ifNoFace) {
    row.AddNumber(prefix + u"_fhgt", font.lfHeight)
        .AddNumber(prefix + u"_fwgt", font.lfWeight)
        .AddFlag(prefix + u"_fitl", font.lfItalic != 0)
        .AddFlag(prefix + u"_funl", font.lfUnderline != 0)
        .AddNumber(prefix + u"_fchr", font.lfCharSet)
        .AddNumber(prefix + u"_fptc", font.lfPitchAndFamily)
        .AddText(prefix + u"_ffce", IsEmpty(font.lfFaceName) ? ifNoFace : font.lfFaceName);
}

void AddFonts(RowFields& row, const TableRecord& table, std::u16string_view ifNoFace) {
    AddFont(row, u"vqd", table.dataFont, ifNoFace);
    AddFont(row, u"vqh", table.headingFont, ifNoFace);
    AddFont(row, u"vql", table.labelFont, ifNoFace);
}

enum class EmptyTexts { LeftOut, Null };

void AddAttributes(RowFields& row, const ColumnRecord& column, EmptyTexts emptyTexts) {
    for (const ColumnAttribute& attribute : kColumnAttributes) {
        switch (attribute.kind) {
        case ColumnAttribute::Number:
            row.AddNumber(attribute.column, attribute.Get<std::uint32_t>(column));
            break;
        case ColumnAttribute::Flag:
            row.AddFlag(attribute.column, attribute.Get<std::uint32_t>(column) != 0);
            break;
        case ColumnAttribute::Text:
            if (const auto* text = attribute.Get<char16_t*>(column);
                !IsEmpty(text) || emptyTexts == EmptyTexts::Null)
                row.AddTextOrNull(attribute.column, text);
            break;
        }
    }
}

// Lets `write` emit statements about the request's table, and answers their number in the request's result.
HRESULT WriteAboutTable(DbRequest& request, std::size_t sizeHint, const auto& write) {
    TableRecord* const table = RequestedTable(request);
    if (!table) return Fail(request, MissingRecordMessage(u"table"));

    StatementWriter writer(request, sizeHint);
    if (!writer.IsOpen()) return kFail;
    const HRESULT hr = write(*table, writer);
    request.SetResult(writer.Count());
    return hr;
}

}  // namespace

// Writes the statements that bring the catalog's rows about one table up to date.
class CatalogManager::RowSaver {
public:
    RowSaver(const CatalogManager& manager, const TableRecord& table, StatementWriter& writer)
        : manager_(manager), request_(manager.request_), table_(table), writer_(writer) {}

    HRESULT SaveTableRow() {
        bool exists = false;
        if (const HRESULT hr = TableRowExists(exists); Failed(hr)) return hr;
        return writer_.Emit(exists ? UpdateTableRow() : InsertTableRow());
    }

    HRESULT SaveColumnRow(const ColumnRecord& column) {
        bool exists = false;
        if (const HRESULT hr = ColumnRowExists(column, exists); Failed(hr)) return hr;
        return writer_.Emit(exists ? UpdateColumnRow(column) : InsertColumnRow(column));
    }

private:
    RowFields TableKey() const { return manager_.RowsAbout(u"vqt", table_.name, table_); }

    HRESULT TableRowExists(bool& exists) const {
        return Probe(u"select vqt_tnam from " + tablesCatalog_, TableKey(), exists);
    }

    HRESULT ColumnRowExists(const ColumnRecord& column, bool& exists) const {
        return Probe(u"select vqc_tnam from " + columnsCatalog_, manager_.RowAbout(table_, column), exists);
    }

    HRESULT Probe(const std::u16string& select, const RowFields& key, bool& exists) const {
        if (!request_.connected || request_.argumentC == kKnownToBeNew) return kOk;
        std::int32_t count = 0;
        const HRESULT hr = manager_.connection_.CallBridge(
            &AdoNetBridge::QueryExists, Bstr(select + u" where " + key.Condition()), &count);
        exists = count > 0;
        return hr;
    }

    std::u16string InsertTableRow() const {
        RowFields row = NewRow(u"vqt");
        AddFonts(row, table_, u"Tahoma");
        return row.AddText(u"vqt_cmnt", ViewOf(table_.comment)).Insert(tablesCatalog_);
    }

    // Fonts that have no weight at all were never chosen, and leave the stored ones alone.
    std::u16string UpdateTableRow() const {
        RowFields row(request_);
        if (table_.dataFont.lfWeight || table_.headingFont.lfWeight || table_.labelFont.lfWeight)
            AddFonts(row, table_, u"");
        return row.AddTextOrNull(u"vqt_cmnt", table_.comment).Update(tablesCatalog_, TableKey());
    }

    std::u16string InsertColumnRow(const ColumnRecord& column) const {
        RowFields row = NewRow(u"vqc");
        row.AddText(u"vqc_cnam", ViewOf(column.name));
        if (manager_.syntax_.Flags.UseObjectIds) row.AddNumber(u"vqc_cid", column.columnNumber);
        AddAttributes(row, column, EmptyTexts::LeftOut);
        return row.Insert(columnsCatalog_);
    }

    std::u16string UpdateColumnRow(const ColumnRecord& column) const {
        RowFields row(request_);
        AddAttributes(row, column, EmptyTexts::Null);
        return row.Update(columnsCatalog_, manager_.RowAbout(table_, column));
    }

    // The columns that say which table a row is about.
    RowFields NewRow(const std::u16string& prefix) const {
        const auto [owner, name] = NameOf(table_);
        RowFields row(request_);
        row.AddText(prefix + u"_tnam", name);
        if (manager_.syntax_.Flags.UseObjectIds) {
            const std::u16string fullName = owner.empty() ? name : owner + u'.' + name;
            row.AddSql(prefix + u"_tid", u"OBJECT_ID(" + QuoteLiteral(request_, fullName) + u")");
        }
        return row.AddText(prefix + u"_ownr", owner);
    }

    const CatalogManager& manager_;
    DbRequest& request_;
    const TableRecord& table_;
    StatementWriter& writer_;
    const std::u16string tablesCatalog_ = manager_.QualifiedName(kTablesCatalog);
    const std::u16string columnsCatalog_ = manager_.QualifiedName(kColumnsCatalog);
};

HRESULT CatalogManager::SaveTableAttributes() {
    return WriteAboutTable(request_, kSavePieces, [this](TableRecord& table, StatementWriter& writer) {
        FoldCase(table.name, syntax_.IdentifierCase);
        RowSaver saver(*this, table, writer);
        if (const HRESULT hr = saver.SaveTableRow(); Failed(hr)) return hr;
        for (const ColumnRecord& column : ListRange<ColumnRecord>(table.columns)) {
            FoldToUpper(column.name, syntax_);
            if (const HRESULT hr = saver.SaveColumnRow(column); Failed(hr)) return hr;
        }
        return kOk;
    });
}

HRESULT CatalogManager::DeleteTableRows(bool byNewName) {
    return WriteAboutTable(request_, kDeletePieces, [&](const TableRecord& table, StatementWriter& writer) {
        const std::u16string_view name = byNewName ? ViewOf(table.newName) : table.name;
        if (Failed(writer.Emit(RowsAbout(u"vqt", name, table).Delete(QualifiedName(kTablesCatalog)))))
            return kFail;
        return writer.Emit(RowsAbout(u"vqc", name, table).Delete(QualifiedName(kColumnsCatalog)));
    });
}

HRESULT CatalogManager::DeleteColumnRows() {
    return WriteAboutTable(request_, kDeletePieces,
                           [this](const TableRecord& table, StatementWriter& writer) {
                               for (const ColumnRecord& column : ListRange<ColumnRecord>(table.columns)) {
                                   const RowFields key = RowAbout(table, column);
                                   if (Failed(writer.Emit(key.Delete(QualifiedName(kColumnsCatalog)))))
                                       return kFail;
                               }
                               return kOk;
                           });
}

}  // namespace vq::ado
