#pragma once

#include <string>
#include <string_view>

#include "adonet/syntax/ddl_script.h"

// The text for one key. Each function throws BuildError when the server has no template for it, or when
// the template needs a table or a column that the key's record does not lead to.
namespace vq::ado {

// A whole statement, from one of the Alter...Key and Drop...Key templates.
std::u16string BuildPrimaryKeyStatement(const DdlNames& names, const PrimaryKeyRecord& key,
                                        std::u16string_view templateName);
std::u16string BuildForeignKeyStatement(const DdlNames& names, const ForeignKeyRecord& key,
                                        std::u16string_view templateName);

// What the key adds to a CREATE TABLE statement, from its comma on.
std::u16string RenderKeyElement(const DdlNames& names, const PrimaryKeyRecord& key);
std::u16string RenderKeyElement(const DdlNames& names, const ForeignKeyRecord& key);

}  // namespace vq::ado
