// The ODBC declarations. Only the narrow calls are used, with UTF-8: the SQLite driver loses characters above
// U+FFFF through the wide ones.
#pragma once

#ifdef _WIN32
#include <windows.h>
#define SQL_NOUNICODEMAP
#endif

#include <sql.h>
#include <sqlext.h>
