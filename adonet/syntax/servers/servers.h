#pragma once

#include "adonet/syntax/syntax_record.h"

namespace vq::ado {

extern const SyntaxRecord kOrvSyntax;
extern const SyntaxRecord kSqlPelloraSyntax;
extern const SyntaxRecord kSqlServerSyntax;
extern const SyntaxRecord kOracleSyntax;
extern const SyntaxRecord kInformixSyntax;
extern const SyntaxRecord kDb2Syntax;
extern const SyntaxRecord kOdbcEscapeSyntax;
extern const SyntaxRecord kGenericSyntax;

}  // namespace vq::ado
