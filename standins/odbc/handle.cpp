#include "standins/odbc/handle.h"

namespace vq::standin::odbc {

Handle::Handle() : type_(SQL_HANDLE_ENV) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(type_, nullptr, &handle_))) throw Error("ODBC is not available.");
    SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, AsAttribute(SQL_OV_ODBC3), 0);
}

Handle::Handle(SQLSMALLINT type, const Handle& parent) : type_(type) {
    parent.Check(SQLAllocHandle(type, parent.handle_, &handle_));
}

Handle::~Handle() {
    SQLFreeHandle(type_, handle_);
}

Error Handle::Diagnostics() const {
    std::string lines;
    std::int32_t firstCode = 0;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        char text[2048] = {};
        SQLINTEGER code = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRec(type_, handle_, record, state, &code, AsSqlText(text), sizeof text, &length))) {
            break;
        }
        if (record == 1) firstCode = code;
        lines.append(record == 1 ? "" : "\n").append(text);
    }
    return Error(lines, firstCode);
}

}  // namespace vq::standin::odbc
