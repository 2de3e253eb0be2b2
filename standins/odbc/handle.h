#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "standins/odbc/api.h"

namespace vq::standin::odbc {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::int32_t serverCode = 0)
        : std::runtime_error(message), serverCode_(serverCode) {}

    std::int32_t ServerCode() const { return serverCode_; }

private:
    std::int32_t serverCode_;
};

// Owns an environment, a connection or a statement. The parent must outlive it.
class Handle {
public:
    Handle();  // an ODBC 3 environment
    Handle(SQLSMALLINT type, const Handle& parent);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    SQLHANDLE Get() const { return handle_; }

    // Passes on the result of a call on this handle, or throws the Error that it stands for.
    SQLRETURN Check(SQLRETURN result) const {
        if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) throw Diagnostics();
        return result;
    }

    // What the driver has to say about the last call, one record to a line.
    Error Diagnostics() const;

private:
    SQLSMALLINT type_;
    SQLHANDLE handle_ = nullptr;
};

// ODBC passes small numbers as pointers, and does not mark the texts that it only reads.
inline SQLPOINTER AsAttribute(std::uintptr_t number) {
    return reinterpret_cast<SQLPOINTER>(number);
}
inline SQLCHAR* AsSqlText(const char* text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

}  // namespace vq::standin::odbc
