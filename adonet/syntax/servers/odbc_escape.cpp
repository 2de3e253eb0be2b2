#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kOdbcEscapeSyntax = {
    .Flags = {.CompositeCatalogIndexes = true, .UniqueCatalogIndexes = true, .NullableCatalogNames = true},
    .ProcedureBindMode = ProcedureBindMode::Never,
    .IdentifierCase = IdentifierCase::Lower,
    .MaxTableNameLength = 64,
    .MaxOwnerNameLength = 64,
    .CapabilityLimit = 18,
    .DeleteColElement = u"DROP COLUMN &ColumnName",
    .DeleteColumn = u"ALTER TABLE &TableName ::DeleteColElement",
    .DateLiteralFormat = uR"('{d '\'yyyy-mm-dd\'' }')",
    .TimeLiteralFormat = uR"('{t '\'hh:mm:ss\''}')",
    .DateTimeLiteralFormat = uR"('{ts '\'yyyy-mm-dd hh:mm:ss\''}')",
    .AddColElement = u"ADD COLUMN &ColumnName &DataType &NotNull",
    .AddColumn = u"ALTER TABLE &TableOwner.&TableName ::AddColElement [ ::AddColElement ]...",
    .ColumnElement = u"&ColumnName &DataType &NotNull",
    .ColumnIndex = u"&ColumnName",
    .CreateIndex = common::kCreateIndex,
    .CreateTable = common::kCreateTable,
    .DropIndex = common::kDropIndex,
    .DropTable = common::kDropTable,
};

}  // namespace vq::ado
