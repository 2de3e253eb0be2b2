#pragma once

// What the DDL builders have in common.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/syntax/statement_writer.h"
#include "adonet/syntax/syntax_record.h"
#include "adonet/syntax/template_renderer.h"
#include "sdk/db_schema_records.h"

namespace vq::ado {

// The statements that answer one request.
struct DdlScript {
    std::vector<std::u16string> statements;
    std::size_t extraPieces = 0;  // the size hint, beyond what any statement is given
    Pacing pacing = Pacing::EveryPiece;
};

// Hands the script that `build` makes to the runtime, and answers the number of statements in the request's
// result. When `build` throws BuildError, or anything else goes wrong, the request is left with no
// statements at all.
HRESULT EmitScript(DbRequest& request, const std::function<DdlScript()>& build);

// How names stand in one connection's DDL.
struct DdlNames {
    const SyntaxRecord& syntax;
    char16_t quote;
    // With `quote` 0, whether a name that cannot stand bare is refused (see RequireBareName). Off only where
    // the caller has made each name safe to stand bare.
    bool checksBareNames = true;

    std::u16string Name(std::u16string_view name) const;

    // Empty when there is no owner, or when the server has none.
    std::u16string Owner(std::u16string_view owner) const;

    // Binds &TableOwner and &TableName.
    void BindTable(TemplateRenderer& renderer, const TableRecord& table) const;

private:
    std::u16string Written(std::u16string_view name, NameForm form) const;
};

// The rest throw BuildError for what is missing.

std::u16string_view RequireTemplate(std::u16string_view text, std::u16string_view message);
std::u16string_view RequireNamedTemplate(const SyntaxRecord& syntax, std::u16string_view name);
BuildError MissingPattern(std::u16string_view name);

template <typename Record>
Record& RequireRecord(Record* record, std::u16string_view kind) {
    if (!record) throw BuildError(MissingRecordMessage(kind));
    return *record;
}

}  // namespace vq::ado
