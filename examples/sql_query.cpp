// Runs the SQL statements on standard input, one to a line, through vqado. Rows are printed with tabs between
// the values and NULL for a null. The first error ends the run.
//
//     echo 'select 1, null' |
//         sql_query "Namespace='System.Data.Odbc',PROVIDERSTRING='Driver=SQLite3;Database=shop.db'"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/text.h"
#include "standins/db_layer/db_cursor.h"
#include "standins/db_layer/db_transaction.h"

namespace {

using vq::FunctionCode;
using vq::ReturnCode;
using vq::standin::DbCursor;
using vq::standin::DbTransaction;
using vq::standin::FetchStyle;

// Prints every result of the last statement, and then the outputs if it called a procedure.
bool PrintResults(DbTransaction& db) {
    do {
        DbCursor rows(db, FetchStyle::WholeTexts);
        while (rows.Fetch()) std::cout << rows.RowText("\t") << '\n';
    } while (db.Request().returnCode == ReturnCode::NoData);
    return db.Request().sqlCode != vq::SqlCode::Error;
}

// A statement would end at a zero byte, and bytes that are not UTF-8 would be replaced.
void RequireText(const std::string& line) {
    using namespace vq::platform;
    if (line.find('\0') != std::string::npos || Utf16ToUtf8(Utf8ToUtf16(line)) != line)
        throw std::runtime_error("A statement is not UTF-8 text.");
}

bool RunStatements(DbTransaction& db) {
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        RequireText(line);
        if (db.Execute(line) != ReturnCode::Success || !PrintResults(db)) return false;
        if (!std::cout.flush()) throw std::runtime_error("The rows cannot be written.");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: sql_query DBPARM < statements\n";
        return 2;
    }

    DbTransaction db;
    const bool connected = db.Connect(argv[1], {}, FunctionCode::ConnectChecked) == ReturnCode::Success;
    if (connected && RunStatements(db)) return EXIT_SUCCESS;
    std::cerr << db.Message() << '\n';
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
