/*
 * Fills in one request record and passes it to the interface routine of the loaded module, again
 * and again, for everything a transaction does. Each operation sets the fields it needs, goes
 * through Send, and reads the answer from the same record, so an answer is good only until the
 * next request. Pointers lent to the record for a single call are cleared after it, while
 * connection texts are kept as long as the object.
 */
#include "standins/db_layer/db_transaction.h"

#include <stdexcept>
#include <type_traits>

#include "platform/text.h"

namespace vq::standin {

DbTransaction::DbTransaction()
    : module_("vqado.dll"),
      routine_(module_.Find<std::remove_pointer_t<DbInterfaceRoutine>>(kDbInterfaceRoutineName)),
      request_(std::make_unique<DbRequest>()) {
    if (!routine_) throw std::runtime_error("vqado cannot be loaded");
    request_->pool = pool_.Handle();
}

// The body runs while the module, the pool and the request still exist, as the members are
// destroyed after it. Disconnect is sent only if the request holds a connection.
DbTransaction::~DbTransaction() {
    request_->pendingState = PendingState::None;
    request_->parentRequest = nullptr;
    if (request_->connection) Send(FunctionCode::Disconnect);

    HostSqlDiscard(request_.get());
    GetPool().Free(request_->defaultOwner);
    GetPool().Free(request_->warningText);
}

// A forward_list never moves its elements, so the pointers handed out earlier stay valid as texts
// are added, even for short strings stored inside the string object.
char16_t* DbTransaction::Keep(std::string_view text) {
    return keptTexts_.emplace_front(platform::Utf8ToUtf16(text)).data();
}

// There are two answers: the return code in the record, which is returned, and the routine's own,
// which EntryAnswer gives.
ReturnCode DbTransaction::Send(FunctionCode code) {
    request_->functionCode = code;
    entryAnswer_ = routine_(request_.get());
    return request_->returnCode;
}

ReturnCode DbTransaction::Send(FunctionCode code, std::string_view sqlText) {
    // Held in a member because the request keeps the pointer after this call; FinishBoundRun sends
    // Execute with the same text. The next text replaces it.
    sqlText_ = platform::Utf8ToUtf16(sqlText);
    request_->sqlText = sqlText_.data();
    return Send(code);
}

std::string DbTransaction::Message() const {
    return platform::Utf16ToUtf8(request_->messageText);
}

// The result is cut to 32 bits. Whether the request succeeded has to be read from its return code.
std::int32_t DbTransaction::Ask(FunctionCode code) {
    Send(code);
    return static_cast<std::int32_t>(request_->result);
}

std::string DbTransaction::TakeResultText() {
    // Ownership passes to `text`, which frees the memory on return. The result is zeroed so that
    // the request keeps no pointer to it.
    const PoolPtr<char16_t> text = GetPool().Own(request_->ResultAs<char16_t>());
    request_->result = 0;
    return platform::Utf16ToUtf8(platform::ViewOf(text.get()));
}

std::vector<std::string> DbTransaction::TakeStatements() {
    std::vector<std::string> statements;
    // The texts are copied out before the request's statements are discarded.
    for (const char16_t* text : ItemsOf<char16_t>(request_->statementList)) {
        statements.push_back(platform::Utf16ToUtf8(text));
    }
    HostSqlDiscard(request_.get());
    return statements;
}

ReturnCode DbTransaction::Connect(std::string_view dbParm, const DbLogin& login, FunctionCode code) {
    request_->dbParm = Keep(dbParm);
    request_->logId = Keep(login.user);
    request_->logPass = Keep(login.password);
    if (code != FunctionCode::ConnectChecked) return Send(code);

    // The record lives on this stack frame, so the request must not keep its address after the
    // call.
    ConnectRecord record{.caption = u"Database"};
    request_->argument = &record;
    Send(code);
    request_->argument = nullptr;
    return request_->returnCode;
}

// Copies the connection and what is known about it, then lends the first request as the argument
// for the length of the call.
ReturnCode DbTransaction::ShareConnectionOf(DbTransaction& first) {
    const DbRequest& source = first.Request();
    request_->connection = source.connection;
    request_->connected = source.connected;
    request_->identifierQuoteChar = source.identifierQuoteChar;
    request_->quotingOff = source.quotingOff;
    request_->catalogUnavailable = source.catalogUnavailable;
    request_->argument = &first.Request();
    Send(FunctionCode::OpenSharedTransaction);
    request_->argument = nullptr;
    return request_->returnCode;
}

ReturnCode DbTransaction::ChangeDbParm(std::string_view dbParm) {
    request_->dbParm = Keep(dbParm);
    HostList* parms = nullptr;
    request_->argument = HostParseDBParms(request_.get(), &parms);
    Send(FunctionCode::ParseSyntaxDBParms);
    request_->argument = nullptr;
    // The parsed list is freed only after the request has been answered and no longer refers to
    // it.
    HostFreeDBParms(request_.get(), parms);
    return request_->returnCode;
}

ReturnCode DbTransaction::Execute(std::string_view sql) {
    return Send(FunctionCode::Execute, sql);
}

ReturnCode DbTransaction::Execute(std::string_view sql, const std::vector<DbArgument>& arguments) {
    // The temporary block ends with this statement, so Release leaves its list to the request
    // instead of letting it be freed here.
    request_->argument = ArgumentBlock(GetPool(), arguments).Release();
    Send(FunctionCode::ExecuteBound, sql);

    // A request that is refused early leaves the block here.
    if (request_->argument) HostReleaseArgBlock(request_.get(), &request_->argument);
    return FinishBoundRun();
}

// The block is only lent: the caller keeps it, can read outputs from it afterwards with Value, and
// may run it again.
ReturnCode DbTransaction::Rerun(const ArgumentBlock& arguments) {
    request_->argument = arguments.List();
    Send(FunctionCode::ExecuteWithArguments);
    request_->argument = nullptr;
    return FinishBoundRun();
}

// The runtime follows a bound run with an Execute, which finds the work done.
ReturnCode DbTransaction::FinishBoundRun() {
    // After a failure nothing more is sent, so the return code and message of the bound run are
    // not overwritten.
    return request_->returnCode == ReturnCode::Success ? Send(FunctionCode::Execute) : request_->returnCode;
}

}  // namespace vq::standin
