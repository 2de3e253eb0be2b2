// Plays the runtime's database layer for one transaction object. Texts are UTF-8 here.
//
//     DbTransaction db;
//     db.Connect("Namespace='System.Data.Odbc',PROVIDERSTRING='Driver=SQLite3;Database=shop.db'");
//     db.Execute("select name from item where id > ?", {{HostColumnType::Int32, "7"}});
//     for (DbCursor rows(db); rows.Fetch();) Show(rows.Value(0));
#pragma once

#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"
#include "standins/db_layer/db_arguments.h"
#include "standins/vqshr/control.h"

namespace vq::standin {

struct DbLogin {
    std::string user;
    std::string password;
};

// Owns a request record and its pool, and sends it to vqado. One thread at a time may use it.
class DbTransaction {
public:
    // Throws std::runtime_error when the module cannot be loaded.
    DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    // Disconnects, and frees what the request holds. Whatever is left in the pool after that is a fault.
    ~DbTransaction();

    DbRequest& Request() { return *request_; }
    Pool GetPool() const { return {pool_.Handle(), request_->ownerTag}; }

    // A UTF-16 copy for a field of the request. It lives as long as this object, outside the pool.
    char16_t* Keep(std::string_view text);

    // Sends the request as it stands, or with a new sqlText.
    ReturnCode Send(FunctionCode code);
    ReturnCode Send(FunctionCode code, std::string_view sqlText);

    // What the entry point itself answered to the last request.
    std::int32_t EntryAnswer() const { return entryAnswer_; }
    std::string Message() const;

    // The result of a code that answers a number.
    std::int32_t Ask(FunctionCode code);

    // Take over what the last request has answered: a pool text in the result, or generated statements.
    std::string TakeResultText();
    std::vector<std::string> TakeStatements();

    ReturnCode Connect(std::string_view dbParm, const DbLogin& login = {},
                       FunctionCode code = FunctionCode::Connect);

    // Becomes a further transaction on the connection of `first`.
    ReturnCode ShareConnectionOf(DbTransaction& first);

    // Changes the keys that may change while connected.
    ReturnCode ChangeDbParm(std::string_view dbParm);

    // Rows and outputs are read afterwards with a DbCursor.
    ReturnCode Execute(std::string_view sql);
    ReturnCode Execute(std::string_view sql, const std::vector<DbArgument>& arguments);

    // Runs the last bound statement again, or the text of a SetCommandText request.
    ReturnCode Rerun(const ArgumentBlock& arguments);

private:
    ReturnCode FinishBoundRun();

    platform::Library module_;
    DbInterfaceRoutine routine_;
    MemoryPool pool_;
    std::unique_ptr<DbRequest> request_;
    std::u16string sqlText_;
    std::forward_list<std::u16string> keptTexts_;
    std::int32_t entryAnswer_ = 0;
};

}  // namespace vq::standin
