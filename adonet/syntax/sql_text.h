#pragma once

#include <string>
#include <string_view>

#include "adonet/syntax/syntax_record.h"
#include "sdk/db_request.h"

// Names and values as they stand in generated SQL.
namespace vq::ado {

// The name between two quote characters, with any inside it doubled. The bare name when `quote` is 0.
std::u16string DelimitName(std::u16string_view name, char16_t quote);

// What a name stands for, which says how many parts, joined by dots, it may have.
enum class NameForm {
    Name,          // one, as a table, column, index or key has
    Owner,         // up to two, such as db.dbo
    OwnerAndName,  // up to three, such as db.dbo.t: a table that carries its owner
};

// Throws BuildError, which names it, for a name that cannot stand in a statement without the quote characters
// that quoting would add, since it could change what the statement does. Each part must be one identifier
// (IdentifierLength), bare or delimited already by the caller. An empty name passes.
void RequireBareName(std::u16string_view name, NameForm form = NameForm::Name);

// The text as the runtime makes it fit to stand between single quotes. Throws std::bad_alloc when the
// request's pool has no room.
std::u16string EscapeLiteral(DbRequest& request, std::u16string_view text);

// The same, with the quotes around it.
std::u16string QuoteLiteral(DbRequest& request, std::u16string_view text);

// Folds a terminated name in place, as a server with that rule does: the letters A to Z only. A null name is
// left alone.
void FoldCase(char16_t* name, IdentifierCase rule);

// Upper-cases the name in place if the server would, so that delimiting it changes nothing.
void FoldToUpper(char16_t* name, const SyntaxRecord& syntax);

}  // namespace vq::ado
