// The database interface and its bridge, against ODBC calls on the same SQLite file with bound buffers.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/figure.h"
#include "standins/db_layer/db_cursor.h"
#include "standins/odbc/handle.h"

namespace vq::bench {
namespace {

using standin::DbTransaction;
using standin::odbc::AsSqlText;
using standin::odbc::Handle;

constexpr std::int32_t kFetchedRows = 500'000;
constexpr std::int32_t kInsertedRows = 100'000;

constexpr char kColumns[] = "(id integer, name varchar(40), price double, stock integer)";
constexpr char kInsert[] = "insert into copy values (?, ?, ?, ?)";
constexpr char kName[] = "a name of usual length";

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

// A temporary database, with a connection of each kind.
class Workload {
public:
    Workload() {
        const std::string source = "Driver=SQLite3;Database=" + path_.string();
        const std::string streaming = source + ";StepAPI=1";  // which the bridge must ask for by itself
        connection_.Check(SQLDriverConnect(connection_.Get(), nullptr, AsSqlText(streaming.c_str()), SQL_NTS,
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
        RunBare(std::string("create table copy ") + kColumns);
        RunBare(std::string("create table item ") + kColumns);
        RunBare("insert into item with recursive n(i) as (select 1 union all select i + 1 from n limit " +
                std::to_string(kFetchedRows) + ") select i, 'item number ' || i, i * 0.25, i % 1000 from n");
        Check(db_.Connect("Namespace='System.Data.Odbc',PROVIDERSTRING='" + source + "'"));
    }

    ~Workload() {
        SQLDisconnect(connection_.Get());
        std::remove(path_.c_str());
    }

    void Fetch(std::int32_t rows) {
        Check(db_.Execute(Query(rows)));
        standin::DbCursor cursor(db_);
        std::int32_t fetched = 0;
        while (cursor.Fetch()) ++fetched;
        Require(fetched == rows && cursor.Value(1) == ItemName(rows), "rows are missing: " + db_.Message());
    }

    void FetchBare(std::int32_t rows) {
        const Handle statement(SQL_HANDLE_STMT, connection_);
        statement.Check(SQLExecDirect(statement.Get(), AsSqlText(Query(rows).c_str()), SQL_NTS));
        BareRow row;
        row.ForEachField([&](SQLUSMALLINT number, SQLSMALLINT cType, SQLSMALLINT, void* value, SQLLEN size,
                             SQLLEN* indicator) {
            statement.Check(SQLBindCol(statement.Get(), number, cType, value, size, indicator));
        });
        std::int32_t fetched = 0;
        while (statement.Check(SQLFetch(statement.Get())) != SQL_NO_DATA) ++fetched;
        Require(fetched == rows && row.name == ItemName(rows), "rows are missing");
    }

    void Insert() {
        using enum HostColumnType;
        const standin::ArgumentBlock row(db_.GetPool(),
                                         {{Int32, "0"}, {VarChar, kName}, {Double, "0.25"}, {Int32, "7"}});
        Check(db_.Send(FunctionCode::BeginTransaction));
        Check(db_.Send(FunctionCode::SetCommandText, kInsert));
        for (std::int32_t id = 0; id < kInsertedRows; ++id) {
            std::memcpy(row[0].value, &id, sizeof id);
            Check(db_.Rerun(row));
        }
        Check(db_.Send(FunctionCode::Commit));
    }

    void InsertBare() {
        const Handle statement(SQL_HANDLE_STMT, connection_);
        RunBare("begin");
        statement.Check(SQLPrepare(statement.Get(), AsSqlText(kInsert), SQL_NTS));
        BareRow row;
        std::strcpy(row.name, kName);
        row.ForEachField([&](SQLUSMALLINT number, SQLSMALLINT cType, SQLSMALLINT sqlType, void* value,
                             SQLLEN size, SQLLEN* indicator) {
            *indicator = cType == SQL_C_CHAR ? SQL_NTS : 0;
            statement.Check(SQLBindParameter(statement.Get(), number, SQL_PARAM_INPUT, cType, sqlType, size,
                                             0, value, size, indicator));
        });
        for (; row.id < kInsertedRows; ++row.id) statement.Check(SQLExecute(statement.Get()));
        RunBare("commit");
    }

    // Makes sure that the rows have arrived with their values, and removes them.
    void ClearInserted() {
        Check(db_.Execute(std::string("delete from copy where name = '") + kName + "' and stock = 7"));
        Require(db_.Ask(FunctionCode::GetRowCount) == kInsertedRows, "rows were not inserted");
    }

private:
    struct BareRow {
        std::int32_t id = 0;
        char name[41] = {};
        double price = 0.25;
        std::int32_t stock = 7;
        SQLLEN indicators[4] = {};

        void ForEachField(auto bind) {
            bind(1, SQL_C_SLONG, SQL_INTEGER, &id, sizeof id, &indicators[0]);
            bind(2, SQL_C_CHAR, SQL_VARCHAR, name, sizeof name, &indicators[1]);
            bind(3, SQL_C_DOUBLE, SQL_DOUBLE, &price, sizeof price, &indicators[2]);
            bind(4, SQL_C_SLONG, SQL_INTEGER, &stock, sizeof stock, &indicators[3]);
        }
    };

    static std::string ItemName(std::int32_t id) { return "item number " + std::to_string(id); }
    static std::string Query(std::int32_t rows) { return "select * from item limit " + std::to_string(rows); }

    void Check(ReturnCode code) {
        if (code != ReturnCode::Success) throw std::runtime_error(db_.Message());
    }

    void RunBare(const std::string& sql) {
        const Handle statement(SQL_HANDLE_STMT, connection_);
        statement.Check(SQLExecDirect(statement.Get(), AsSqlText(sql.c_str()), SQL_NTS));
    }

    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("vq-db-bench-" + std::to_string(getpid()));
    Handle environment_;
    Handle connection_{SQL_HANDLE_DBC, environment_};
    DbTransaction db_;
};

// Made when the first figure needs it.
Workload& TheWorkload() {
    static Workload workload;
    return workload;
}

}  // namespace

void AddFigures() {
    AddFigure("db.fetch", 1.5, 7, [] {
        Workload& workload = TheWorkload();
        const double bare = CpuSeconds([&] { workload.FetchBare(kFetchedRows); });
        return CpuSeconds([&] { workload.Fetch(kFetchedRows); }) / bare;
    });
    AddFigure("db.insert", 1.5, 7, [] {
        Workload& workload = TheWorkload();
        const double bare = CpuSeconds([&] { workload.InsertBare(); });
        workload.ClearInserted();
        const double ours = CpuSeconds([&] { workload.Insert(); });
        workload.ClearInserted();
        return ours / bare;
    });
    AddFigure("db.memory", 1.2, 3, [] {
        Workload& workload = TheWorkload();
        const double few = MeasureMemory([&] { workload.Fetch(kFetchedRows / 10); }).peak;
        return MeasureMemory([&] { workload.Fetch(kFetchedRows); }).peak / few;
    });
}

}  // namespace vq::bench
