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

// What the catalog is to hold about one table.
struct TableRows {
    DbRequest& request;
    const TableRecord& table;
    bool useObjectIds;

    RowFields NewTableRow() const {
        RowFields row = Identity(u"vqt");
        AddFonts(row, table, u"Tahoma");
        return row.AddText(u"vqt_cmnt", ViewOf(table.comment));
    }

    // Fonts that have no weight at all were never chosen, and leave the stored ones alone.
    RowFields TableChanges() const {
        RowFields row(request);
        if (table.dataFont.lfWeight || table.headingFont.lfWeight || table.labelFont.lfWeight)
            AddFonts(row, table, u"");
        return row.AddTextOrNull(u"vqt_cmnt", table.comment);
    }

    RowFields NewColumnRow(const ColumnRecord& column) const {
        RowFields row = Identity(u"vqc");
        row.AddText(u"vqc_cnam", ViewOf(column.name));
        if (useObjectIds) row.AddNumber(u"vqc_cid", column.columnNumber);
        AddAttributes(row, column, EmptyTexts::LeftOut);
        return row;
    }

    RowFields ColumnChanges(const ColumnRecord& column) const {
        RowFields row(request);
        AddAttributes(row, column, EmptyTexts::Null);
        return row;
    }

    RowFields Identity(const std::u16string& prefix) const {
        const auto [owner, name] = NameOf(table);
        RowFields row(request);
        row.AddText(prefix + u"_tnam", name);
        if (useObjectIds) {
            const std::u16string fullName = owner.empty() ? name : owner + u'.' + name;
            row.AddSql(prefix + u"_tid", u"OBJECT_ID(" + QuoteLiteral(request, fullName) + u")");
        }
        return row.AddText(prefix + u"_ownr", owner);
    }
};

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

// Updates the row that `key` finds, or inserts one.
struct RowSaver {
    Connection& connection;
    StatementWriter& writer;
    std::u16string table;
    std::u16string nameColumn;

    HRESULT Save(const RowFields& key, const RowFields& changes, const RowFields& newRow) const {
        std::int32_t found = 0;
        if (const DbRequest& request = connection.Request();
            request.connected && request.argumentC != kKnownToBeNew) {
            const Bstr probe(u"select " + nameColumn + u" from " + table + u" where " + key.Condition());
            if (const HRESULT hr = connection.CallBridge(&AdoNetBridge::QueryExists, probe, &found);
                Failed(hr))
                return hr;
        }
        return writer.Emit(found > 0 ? changes.Update(table, key) : newRow.Insert(table));
    }
};

}  // namespace

HRESULT CatalogManager::SaveTableAttributes() {
    return WriteAboutTable(request_, kSavePieces, [this](TableRecord& table, StatementWriter& writer) {
        FoldCase(table.name, syntax_.IdentifierCase);
        const TableRows rows{request_, table, syntax_.Flags.UseObjectIds};

        const RowSaver tables{connection_, writer, QualifiedName(kTablesCatalog), u"vqt_tnam"};
        HRESULT hr =
            tables.Save(RowsAbout(u"vqt", table.name, table), rows.TableChanges(), rows.NewTableRow());

        const RowSaver columns{connection_, writer, QualifiedName(kColumnsCatalog), u"vqc_tnam"};
        for (const ColumnRecord& column : ListRange<ColumnRecord>(table.columns)) {
            if (Failed(hr)) break;
            FoldToUpper(column.name, syntax_);
            hr = columns.Save(RowsAbout(u"vqc", table.name, table).AddText(u"vqc_cnam", ViewOf(column.name)),
                              rows.ColumnChanges(column), rows.NewColumnRow(column));
        }
        return hr;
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
    return WriteAboutTable(
        request_, kDeletePieces, [this](const TableRecord& table, StatementWriter& writer) {
            for (const ColumnRecord& column : ListRange<ColumnRecord>(table.columns)) {
                const RowFields key =
                    RowsAbout(u"vqc", table.name, table).AddText(u"vqc_cnam", ViewOf(column.name));
                if (Failed(writer.Emit(key.Delete(QualifiedName(kColumnsCatalog))))) return kFail;
            }
            return kOk;
        });
}

}  // namespace vq::ado
