// Saving and deleting an edit style, which is a run of rows under one name.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/catalog/catalog_tables.h"
#include "adonet/catalog/row_fields.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/syntax/statement_writer.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::NumberText;
using platform::ViewOf;

constexpr std::size_t kSavePieces = 6;

struct EditStyleStatements {
    DbRequest& request;
    std::u16string table;

    // The stored row keeps its name and its sequence number.
    std::u16string UpdateEditStyleRow(const CatalogRow& row, const CatalogRow& stored) const {
        return FillPlaceholders(
            u"update %s set vqe_edit = %s, vqe_type = %d , vqe_cntr = %d , vqe_flag = %d , "
            u"vqe_work = %s %s",
            {table, LiteralOrNull(request, row.text), NumberText(row.type), NumberText(row.counter),
             NumberText(row.flag), LiteralOrNull(request, row.secondText), Where(stored)});
    }

    std::u16string InsertEditStyleRow(const CatalogRow& row) const {
        return FillPlaceholders(
            u"insert into %s values(%s, %s, %d, %d, %d, %d, %s )",
            {table, QuoteLiteral(request, ViewOf(row.name)), LiteralOrNull(request, row.text),
             NumberText(row.type), NumberText(row.counter), NumberText(row.sequence), NumberText(row.flag),
             IsEmpty(row.secondText) ? u"NULL " : QuoteLiteral(request, row.secondText)});
    }

    std::u16string DeleteEditStyleRow(const CatalogRow& stored) const {
        return u"Delete from " + table + u' ' + Where(stored);
    }

    // The counter makes the statement miss a row that somebody has changed since it was read.
    std::u16string Where(const CatalogRow& stored) const {
        return FillPlaceholders(u"where vqe_name = %s and  vqe_cntr =  %d  and  vqe_seqn =  %d ",
                                {QuoteLiteral(request, ViewOf(stored.name)), NumberText(stored.counter),
                                 NumberText(stored.sequence)});
    }
};

// Walks the stored rows of one style in the runtime's cache, once.
class StoredRows {
public:
    explicit StoredRows(HostSortedTable* cache) : cache_(cache) {}

    // Null before the first step and after the last.
    const CatalogRow* Current() const { return current_; }

    const CatalogRow* Advance(const char16_t* name) {
        if (started_ && !current_) return nullptr;
        const auto find = std::exchange(started_, true) ? HostCatalogFindNext : HostCatalogFindFirst;
        return current_ = static_cast<const CatalogRow*>(find(cache_, name));
    }

private:
    HostSortedTable* cache_;
    bool started_ = false;
    const CatalogRow* current_ = nullptr;
};

}  // namespace

// A statement that the runtime refuses leaves its reason in the request, which is looked at once, at the end.
HRESULT CatalogManager::SaveEditStyle() {
    StatementWriter writer(request_, kSavePieces);
    if (!writer.IsOpen()) return kFail;

    const EditStyleStatements statements{request_, QualifiedName(kEditStylesCatalog)};
    StoredRows storedRows(request_.catalogCache);
    for (CatalogRow& row : ListRange<CatalogRow>(request_.ArgumentAs<HostList>())) {
        if (const CatalogRow* stored =
                row.counter == 0 ? storedRows.Advance(row.name) : storedRows.Current()) {
            row.counter = stored->counter + 1;
            writer.Emit(statements.UpdateEditStyleRow(row, *stored));
        } else {
            writer.Emit(statements.InsertEditStyleRow(row));
        }
    }
    while (storedRows.Current() && storedRows.Advance(storedRows.Current()->name))
        writer.Emit(statements.DeleteEditStyleRow(*storedRows.Current()));
    return request_.returnCode == ReturnCode::Success ? kOk : kFail;
}

HRESULT CatalogManager::DeleteEditStyle() {
    return Run(RowFields(request_)
                   .AddText(u"vqe_name", ViewOf(request_.sqlText))
                   .Delete(QualifiedName(kEditStylesCatalog)));
}

}  // namespace vq::ado
