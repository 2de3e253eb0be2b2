#pragma once

#include <string>
#include <string_view>

#include "adonet/syntax/syntax_record.h"
#include "sdk/db_request.h"

// Names and values as they stand in generated SQL.
namespace vq::ado {

// The name between two quote characters, with any inside it doubled. The bare name when `quote` is 0.
std::u16string DelimitName(std::u16string_view name, char16_t quote);

enum class NameForm { Name, OwnerAndName };

// Throws BuildError, which names it, for a name that cannot stand in a statement without quote characters,
// since it could change what the statement does. An empty name passes. In the form OwnerAndName one dot
// may part an owner from the name.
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
