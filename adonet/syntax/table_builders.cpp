#include "adonet/catalog/catalog_manager.h"
#include "adonet/syntax/column_renderer.h"
#include "adonet/syntax/ddl_script.h"
#include "adonet/syntax/sql_text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

IndexRecord& FirstIndexOf(const TableRecord& table) {
    return RequireRecord(FirstItemOf<IndexRecord>(table.indexes), u"index");
}

std::vector<ColumnRecord*> FoldedColumnsOf(const TableRecord& table, const SyntaxRecord& syntax) {
    std::vector<ColumnRecord*> columns = ItemsOf<ColumnRecord>(table.columns);
    for (ColumnRecord* column : columns) FoldToUpper(column->name, syntax);
    return columns;
}

std::u16string_view AlterTemplate(const SyntaxRecord& syntax, FunctionCode code) {
    switch (code) {
    case FunctionCode::AddColumns: return syntax.AddColumn;
    case FunctionCode::ModifyColumns: return syntax.ModifyColumn;
    default: return syntax.DeleteColumn;
    }
}

}  // namespace

HRESULT CatalogManager::BuildCreateTable(TableRecord* record) {
    if (!request_.statementList) request_.statementList = Allocated(HostListCreate(pool_.handle, pool_.tag));

    const HRESULT hr = EmitScript(request_, [&] {
        const DdlNames names = Names();
        const TableRecord& table = RequireRecord(record, u"table");
        TemplateRenderer statement(RequireTemplate(syntax_.CreateTable, u"No CreateTable syntax."));
        statement.Bind(u"&Database", ViewOf(request_.databaseName));
        names.BindTable(statement, table);

        const std::vector<ColumnRecord*> columns = FoldedColumnsOf(table, syntax_);
        const ColumnRenderer renderer(connection_, names, table, u"Fail to build the element token.");
        return DdlScript{{renderer.RenderTogether(statement, columns)}, columns.size()};
    });
    if (Failed(hr)) return hr;

    // The key builders go on from here when they reopen the statement.
    request_.savedBufferA = request_.argumentA;
    request_.savedBufferCount = static_cast<std::int16_t>(request_.result);
    return kOk;
}

HRESULT CatalogManager::BuildCreateIndex(TableRecord* record) {
    return EmitScript(request_, [&] {
        const DdlNames names = Names();
        const TableRecord& table = RequireRecord(record, u"table");
        IndexRecord& index = FirstIndexOf(table);
        TemplateRenderer statement(RequireTemplate(syntax_.CreateIndex, u"No CreateIndex syntax."),
                                   {.malformed = kMalformedIndexOrGrant});
        FoldToUpper(index.name, syntax_);
        statement.Bind(u"&Database", ViewOf(request_.databaseName));
        names.BindTable(statement, table);
        statement.Bind(u"&IndexName", names.Name(index.name));
        statement.BindKeyword(u"&Unique", u"UNIQUE", index.unique);
        statement.BindKeyword(u"&Clustered", u"CLUSTERED", index.clustered);

        const std::vector<ColumnRecord*> columns = ItemsOf<ColumnRecord>(table.columns);
        const ColumnRenderer renderer(connection_, names, table, kMalformedElement, &index);
        return DdlScript{renderer.RenderTogetherOrApart(statement, columns), columns.size()};
    });
}

HRESULT CatalogManager::BuildAlterColumns(TableRecord* record) {
    return EmitScript(request_, [&] {
        const DdlNames names = Names();
        const TableRecord& table = RequireRecord(record, u"table");
        TemplateRenderer statement(RequireTemplate(AlterTemplate(syntax_, request_.functionCode),
                                                   u"Fail to get element pattern: AddColumn/ModifyColumn."));
        names.BindTable(statement, table);

        const std::vector<ColumnRecord*> columns = FoldedColumnsOf(table, syntax_);
        const ColumnRenderer renderer(connection_, names, table, kMalformedTemplate);
        return DdlScript{renderer.RenderTogetherOrApart(statement, columns), columns.size()};
    });
}

HRESULT CatalogManager::BuildDrop(const TableRecord* record, std::u16string_view templateName) {
    return EmitScript(request_, [&] {
        const DdlNames names = Names();
        const TableRecord& table = RequireRecord(record, u"table");
        const bool dropsView = templateName == u"DropTable" && table.isView;
        const std::u16string_view text = syntax_.FindTemplate(dropsView ? u"DropView" : templateName);
        if (text.empty()) throw MissingPattern(templateName);

        // The runtime's record keeps its letter case.
        std::u16string owner(ViewOf(table.owner));
        std::u16string name(table.name);
        FoldToUpper(owner.data(), syntax_);
        FoldToUpper(name.data(), syntax_);

        TemplateRenderer statement(text);
        statement.Bind(u"&TableOwner", names.Owner(owner));
        statement.Bind(u"&TableName", names.Name(name));
        if (templateName == u"DropIndex") {
            const IndexRecord& index = FirstIndexOf(table);
            statement.Bind(u"&IndexOwner", names.Owner(index.owner));
            statement.Bind(u"&IndexName", names.Name(index.name));
        }
        return DdlScript{{statement.Render()}};
    });
}

}  // namespace vq::ado
