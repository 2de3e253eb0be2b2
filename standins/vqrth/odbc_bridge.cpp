/*
 * Implements the bridge's slots on top of one Database and a set of Commands, one for each
 * transaction number. Nearly every slot passes its work to Run, which turns exceptions and server
 * warnings into a status that GetLastError can explain afterwards. Connecting comes first: Attach
 * stores the Database and makes the first Command, and Detach undoes both. Slots that start a
 * statement go through ConnectedInTurn or ActiveInTurn, which refuse while another transaction's
 * work is open, whereas slots that read on in an open reader go straight to the active Command.
 */
#include "standins/vqrth/odbc_bridge.h"

#include <map>
#include <new>

#include "platform/text.h"
#include "standins/vqrth/bridge_base.h"
#include "standins/vqrth/command.h"
#include "standins/vqrth/schema.h"
#include "standins/vqrth/values.h"

namespace vq::standin {
namespace {

constexpr std::u16string_view kOdbcNamespace = u"System.Data.Odbc";
// The Command that Attach creates has this number, and the active number returns to it when a
// transaction ends.
constexpr std::int32_t kFirstTransaction = 0;
constexpr std::int32_t kNotFailedOver = 1;

const Variant& ElementOf(SafeArrayView array, std::size_t index) {
    const Variant* element = array.At(index);
    if (!element) throw odbc::Error("An array of values is too short.");
    return *element;
}

// The element is converted to a 32-bit integer first and then cast, so T may be an enumeration or
// an unsigned type.
template <typename T = std::int32_t>
T NumberAt(SafeArrayView array, std::size_t index) {
    const std::optional<std::int32_t> number = ElementOf(array, index).To<std::int32_t>();
    if (!number) throw odbc::Error("An array of values lacks a number.");
    return static_cast<T>(*number);
}

// Only the provider kind decides; the namespace serves the message.
void RequireOdbc(ProviderKind provider, std::u16string_view providerNamespace) {
    if (provider == ProviderKind::Odbc) return;
    throw odbc::Error("Namespace " + platform::Utf16ToUtf8(providerNamespace) + " is not supported.");
}

Bstr OptionalBstr(const std::string& text) {
    return text.empty() ? Bstr() : Bstr(platform::Utf8ToUtf16(text));
}

SafeArray OptionalArray(std::span<Variant> elements) {
    return elements.empty() ? SafeArray() : SafeArray::Take(elements);
}

// The outcome is complete before this is called, so an operation that throws leaves both of the
// caller's variables untouched.
void Deliver(Command::Outcome outcome, std::int32_t* count, SafeArray* schema) {
    *count = outcome.count;
    *schema = std::move(outcome.schema);
}

class OdbcBridge final : public BridgeBase {
public:
    std::uint32_t VQ_CALL AddRef() override { return ++references_; }

    std::uint32_t VQ_CALL Release() override {
        // The count is kept in a local because the member is gone after the delete.
        const std::uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // --- The connection and its transactions ---

    HRESULT VQ_CALL Connect(ProviderKind provider, SafeArrayView values, ServerKind* server,
                            std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) override {
        using namespace connect_value;
        // Attach comes last, so if opening or a setting throws, the bridge keeps the connection it
        // had and the new one is dropped with its local reference.
        return Run(status, [&] {
            RequireOdbc(provider, ElementOf(values, kNamespace).Text());
            ComPtr<Database> database = Database::Open(ElementOf(values, kConnectionText).Text());
            database->SetIsolation(NumberAt<IsolationLevel>(values, kIsolation));
            database->SetCommandTimeout(NumberAt<std::uint32_t>(values, kCommandTimeout));
            Attach(std::move(database), server, versionLevel, userName);
        });
    }

    // Only the connection object of another such bridge can be shared; it keeps its own settings.
    HRESULT VQ_CALL ConnectShared(ProviderKind provider, SafeArrayView values, ServerKind* server,
                                  std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) override {
        using namespace shared_connect_value;
        return Run(status, [&] {
            RequireOdbc(provider, ElementOf(values, kNamespace).Text());
            // A missing element becomes an empty Variant here instead of the error that ElementOf
            // would throw.
            Variant object = values.At(kConnectionObject) ? *values.At(kConnectionObject) : Variant();
            // The temporary ComPtr lives to the end of the statement, so the object still exists
            // while From takes a reference of its own.
            ComPtr<Database> database = Database::From(ComPtr<Unknown>(object.DetachObject()).get());
            if (!database) throw odbc::Error("There is no such connection to share.");
            Attach(std::move(database), server, versionLevel, userName);
        });
    }

    HRESULT VQ_CALL GetConnectionObject(Variant* object, BridgeStatus* status) override {
        return Run(status, [&] { *object = Variant::Object(&Connected()); });
    }

    HRESULT VQ_CALL Disconnect(BridgeStatus* status) override {
        // This gives up only the bridge's own reference; a connection that others share stays
        // open. Disconnecting twice does no harm, because Detach then finds nothing to end.
        return Run(status, [&] { Detach(); });
    }

    HRESULT VQ_CALL SetActiveTransaction(std::int32_t number, std::int32_t isNew,
                                         BridgeStatus* status) override {
        return Run(status, [&] {
            // A number that is already in use keeps its Command, along with any reader or
            // transaction it has.
            if (isNew) commands_.try_emplace(number, Connected());
            // Called for its check alone. An unknown number throws before active_ changes, so the
            // previous transaction stays active.
            CommandOf(number);
            active_ = number;
        });
    }

    HRESULT VQ_CALL EndTransaction(std::int32_t number, BridgeStatus* status) override {
        return Run(status, [&] {
            // The rollback must come before the erase, since the Command's address is what
            // identifies the owner. After a commit or rollback nothing is open and this does
            // nothing.
            AbandonWorkOf(CommandOf(number));
            commands_.erase(number);
            // The first transaction becomes active whichever number was active before.
            active_ = kFirstTransaction;
        });
    }

    // Each transaction on the connection is its Command's, so that one never ends another's work.
    HRESULT VQ_CALL Transaction(TransactionAction action, BridgeStatus* status) override {
        return Run(status, [&] {
            // The Command's address serves as the owner's identity, and the later Commit or
            // Rollback must come from the same Command.
            const Command* const owner = &Active();
            switch (action) {
            case TransactionAction::Begin: return Connected().Begin(owner);
            case TransactionAction::Commit: return Connected().Commit(owner);
            case TransactionAction::Rollback: return Connected().Rollback(owner);
            }
            // Reached when the number from the host matches none of the cases, each of which
            // returns.
            throw odbc::Error("There is no such transaction action.");
        });
    }

    // --- Statements of the active transaction ---

    HRESULT VQ_CALL Execute(BstrView text, StatementKind kind, std::int32_t /*flag*/, std::int32_t* count,
                            SafeArray* schema, BridgeStatus* status) override {
        return Run(status, [&] { Deliver(ActiveInTurn().Execute(text.Text(), kind), count, schema); });
    }

    HRESULT VQ_CALL ExecuteWithValues(BstrView text, SafeArrayView values, StatementKind kind,
                                      std::int32_t* count, SafeArray* schema, BridgeStatus* status) override {
        return Run(status, [&] {
            std::vector<odbc::Parameter> parameters;
            parameters.reserve(values.Size() / 2);
            // The array holds pairs of provider code and value. All of them are converted before
            // the statement is sent; with an odd count, such as three elements, the last pair asks
            // for index 3 and throws.
            for (std::size_t i = 0; i < values.Size(); i += 2) {
                parameters.push_back(
                    ToParameter(NumberAt<ProviderCode>(values, i), ElementOf(values, i + 1)));
            }
            Deliver(ActiveInTurn().ExecuteWithValues(text, std::move(parameters), kind), count, schema);
        });
    }

    HRESULT VQ_CALL ExecuteProcedure(BstrView name, SafeArrayView parameters, std::int32_t /*flag*/,
                                     SafeArray* outputDescription, std::int32_t* columnCount,
                                     SafeArray* schema, BridgeStatus* status) override {
        return Run(status, [&] {
            std::vector<CallArgument> arguments;
            // Each argument takes three elements: name, direction and value. No provider code
            // comes with the value, hence ProviderCode::None.
            for (std::size_t i = 0; i < parameters.Size(); i += 3) {
                arguments.push_back({std::u16string(ElementOf(parameters, i).Text()),
                                     NumberAt<ParameterDirection>(parameters, i + 1),
                                     ToParameter(ProviderCode::None, ElementOf(parameters, i + 2))});
            }
            Deliver(ActiveInTurn().Call(name.Text(), arguments), columnCount, schema);
            *outputDescription = Active().DescribeOutputs();
        });
    }

    HRESULT VQ_CALL ExecuteRpc(BstrView name, SafeArrayView triples, SafeArray* outputs,
                               std::int32_t* rowsAffected, BridgeStatus* status) override {
        return Run(status, [&] {
            std::vector<CallArgument> arguments;
            std::vector<std::int32_t> outputCodes;
            // The order here is direction, provider code, value, unlike ExecuteProcedure. The
            // arguments get empty names, so they are matched by position.
            for (std::size_t i = 0; i < triples.Size(); i += 3) {
                const auto direction = NumberAt<ParameterDirection>(triples, i);
                const auto code = NumberAt<ProviderCode>(triples, i + 1);
                arguments.push_back({u"", direction, ToParameter(code, ElementOf(triples, i + 2))});
                // Collects the codes in argument order, a return value included.
                if (direction != ParameterDirection::Input) outputCodes.push_back(ProviderCodeField(code));
            }
            ActiveInTurn().Call(name.Text(), arguments);
            // This slot hands out no rows, so the reader is closed before the outputs are
            // collected.
            Active().CloseReader();
            *outputs = Active().OutputValues(outputCodes);
            *rowsAffected = 0;  // the server does not say what a procedure has changed
        });
    }

    HRESULT VQ_CALL GetOutputValues(SafeArrayView providerCodes, SafeArray* values,
                                    BridgeStatus* status) override {
        return Run(status, [&] { *values = Active().OutputValues(providerCodes.Int32s()); });
    }

    HRESULT VQ_CALL FetchRow(SafeArrayView providerCodes, std::int32_t closeAtEnd, SafeArray* row,
                             BridgeStatus* status) override {
        // Needs no turn: a reader that is already open may be read on while another transaction
        // has work open.
        return Run(status, [&] { *row = Active().FetchRow(providerCodes.Int32s(), closeAtEnd != 0); });
    }

    HRESULT VQ_CALL NextResult(std::int32_t* count, SafeArray* schema, BridgeStatus* status) override {
        return Run(status, [&] { Deliver(Active().NextResult(), count, schema); });
    }

    HRESULT VQ_CALL CloseReader(BridgeStatus* status) override {
        return Run(status, [&] { Active().CloseReader(); });
    }

    // --- Questions that leave the active transaction's reader alone ---

    HRESULT VQ_CALL GetSchema(SchemaCollection collection, SafeArrayView restrictions, SchemaFlags flags,
                              std::int32_t* rowCount, SafeArray* rows, BridgeStatus* status) override {
        return Run(status, [&] {
            std::vector<Variant> found = ReadSchema(Connected(), collection, restrictions);
            *rowCount = static_cast<std::int32_t>(found.size());
            // For a mere count the rows are still read in full, but the caller's array is left
            // untouched.
            if (flags != SchemaFlags::CountOnly) *rows = OptionalArray(found);
        });
    }

    HRESULT VQ_CALL GetKeyColumns(BstrView owner, BstrView table, Bstr* names,
                                  BridgeStatus* status) override {
        return Run(status, [&] { *names = Bstr(ReadKeyColumns(Connected(), owner.Text(), table.Text())); });
    }

    HRESULT VQ_CALL QueryRows(BstrView query, SafeArray* rows, std::int32_t* rowCount,
                              BridgeStatus* status) override {
        return Run(status, [&] {
            std::vector<Variant> found;
            // Each row is an array of its own inside the result. The loop ends at the first empty
            // SafeArray, so a query without rows gives a count of 0.
            for (Reader reader = Query(query); SafeArray row = reader.NextRow();)
                found.emplace_back(std::move(row));
            *rowCount = static_cast<std::int32_t>(found.size());
            *rows = OptionalArray(found);
        });
    }

    HRESULT VQ_CALL QueryExists(BstrView query, std::int32_t* count, BridgeStatus* status) override {
        // Fetches one row at most, so the count means "some" or "none" and not how many there are.
        return Run(status, [&] { *count = Query(query).NextRow() ? 1 : 0; });
    }

    HRESULT VQ_CALL ExecuteScalar(BstrView text, Variant* value, BridgeStatus* status) override {
        return Run(status, [&] { *value = FirstValue(text, ProviderCode::None); });
    }

    HRESULT VQ_CALL GetObjectText(BstrView query, Bstr* text, BridgeStatus* status) override {
        return Run(status, [&] {
            std::u16string joined;
            // The definition may be spread over several rows. They are joined in the order they
            // arrive with nothing between them, so the pieces must carry their own line ends.
            for (const TextRow& row : ReadTextRows(*ConnectedInTurn().Execute(query.Text())))
                joined += row.Text(0);
            *text = Bstr(joined);
        });
    }

    HRESULT VQ_CALL GetColumnDefaults(BstrView query, SafeArray* defaults, BridgeStatus* status) override {
        return Run(status, [&] {
            std::vector<Variant> pairs;
            for (Reader reader = Query(query); const SafeArray row = reader.NextRow();) {
                // The pairs lie flat in one array: two rows become four elements, with the first
                // row's two columns at 0 and 1 and the second's at 2 and 3. A row with fewer than
                // two columns throws.
                pairs.insert(pairs.end(), {ElementOf(row, 0), ElementOf(row, 1)});
            }
            *defaults = OptionalArray(pairs);
        });
    }

    HRESULT VQ_CALL SelectBlob(BstrView query, Variant* blob, BridgeStatus* status) override {
        return Run(status, [&] { *blob = FirstValue(query, ProviderCode::Image); });
    }

    HRESULT VQ_CALL UpdateBlob(BstrView /*query*/, BstrView update, SafeArrayView bytes,
                               std::int32_t* rowsAffected, BridgeStatus* status) override {
        return Run(status, [&] {
            const auto statement = ConnectedInTurn().Prepare(update.Text());
            // The bytes are bound as the statement's single parameter. An absent array is passed
            // as an empty Variant.
            statement->Execute({ToParameter(ProviderCode::VarBinary, bytes ? SafeArray(bytes) : Variant())});
            *rowsAffected = FinishWithoutRows(*statement);
        });
    }

    // --- What needs no connection ---

    HRESULT VQ_CALL GetProviderNamespaces(std::int32_t* count, SafeArray* names,
                                          BridgeStatus* status) override {
        return Run(status, [&] {
            *names = SafeArray::Of({kOdbcNamespace});
            *count = 1;
        });
    }

    // There is no configuration file, so it has no sections.
    HRESULT VQ_CALL ReadConfigSection(BstrView /*name*/, SafeArray* /*values*/,
                                      BridgeStatus* status) override {
        return Run(status, [] {});
    }

    // No argument of the host means anything to ODBC.
    HRESULT VQ_CALL ApplyHostArgument(void* /*argument*/, BridgeStatus* status) override {
        return Run(status, [] {});
    }

    HRESULT VQ_CALL CheckFailover(std::int32_t* state) override {
        *state = kNotFailedOver;
        // It needs no Run, so the last error and warning stay as they are.
        return kOk;
    }

    // Must not go through Run, which would replace warning_ before it could be handed over.
    // Reading does not clear anything, so asking twice gives the same answer.
    HRESULT VQ_CALL GetLastError(std::int32_t* serverCode, Bstr* message, Bstr* warning) override try {
        *serverCode = error_.ServerCode();
        *message = OptionalBstr(error_.what());
        *warning = OptionalBstr(warning_);
        return kOk;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }

private:
    // Private, so that the object ends through Release. Open work is rolled back here, while the
    // Commands and the Database still exist.
    ~OdbcBridge() { Detach(); }

    // Turns what the operation throws, and what the server has warned about, into the slot's two results.
    template <typename Operation>
    HRESULT Run(BridgeStatus* status, Operation operation) try {
        *status = BridgeStatus::Ok;
        // The inner block catches only ODBC errors, so that the warnings are collected after a
        // failed operation too.
        try {
            operation();
        } catch (const odbc::Error& error) {
            error_ = error;
            *status = BridgeStatus::Error;
        }
        // Taking the warnings empties the Database's list, so each is reported once. After
        // Disconnect there is no Database left to ask.
        warning_ = database_ ? database_->TakeWarnings() : "";
        if (*status == BridgeStatus::Ok && !warning_.empty()) {
            // Clears the message of an earlier failure, which GetLastError would otherwise return
            // together with this warning.
            error_ = odbc::Error("");
            *status = BridgeStatus::Warning;
        }
        // An ODBC failure also returns kOk; it shows only in the status.
        return kOk;
    } catch (const std::bad_alloc&) {
        // The status may still say Ok here and below, so a caller has to look at the HRESULT
        // first.
        return kOutOfMemory;
    } catch (const std::exception&) {
        return kFail;
    }

    // The owner is asked of the new connection before the old one is let go, so a failure there
    // changes nothing. The parameter's own reference matters when a bridge is given the connection
    // it already uses: without it, Detach could close the Database that is about to be stored.
    void Attach(ComPtr<Database> database, ServerKind* server, std::int32_t* versionLevel, Bstr* userName) {
        *userName = OptionalBstr(database->DefaultOwner());
        *server = ServerKind::Generic;
        *versionLevel = 0;
        Detach();
        database_ = std::move(database);
        commands_.try_emplace(kFirstTransaction, *database_);
    }

    // The order matters. The rollbacks need database_ and the Commands' addresses, and the
    // Commands must be gone before the reference that may close the connection. On a shared
    // connection another bridge's transaction survives, as none of these Commands owns it.
    void Detach() {
        for (auto& [number, command] : commands_) AbandonWorkOf(command);
        commands_.clear();
        database_.reset();
        active_ = kFirstTransaction;
    }

    Database& Connected() {
        if (!database_) throw odbc::Error("The connection is closed.");
        return *database_;
    }

    Command& CommandOf(std::int32_t transaction) {
        // Checked first, so that a closed connection is reported as such and not as an unknown
        // transaction.
        Connected();
        const auto found = commands_.find(transaction);
        if (found == commands_.end()) throw odbc::Error("There is no such transaction on this connection.");
        return found->second;
    }

    Command& Active() { return CommandOf(active_); }

    // The connection, for a statement of the active transaction. Throws while another transaction's work is
    // open on it.
    Database& ConnectedInTurn() {
        // With no transaction open anyone may go ahead. Once Command 3 has begun one, a statement
        // of Command 0 throws here until 3 commits, rolls back or is ended.
        Connected().RequireTurnOf(&Active());
        return Connected();
    }

    // The active transaction, when it may run a statement on the connection.
    Command& ActiveInTurn() {
        ConnectedInTurn();
        return Active();
    }

    // A transaction that ends with its work still open loses it, as a connection that closes does.
    void AbandonWorkOf(const Command& command) {
        // Leaves alone a Command that has begun nothing or has already finished, and another
        // owner's transaction.
        if (!database_ || !database_->IsOwnedBy(&command)) return;
        try {
            database_->Rollback(&command);
        } catch (const odbc::Error&) {
            // Not even a server that has gone keeps the work.
        }
    }

    Reader Query(BstrView text) { return {ConnectedInTurn().Execute(text.Text()), Connected().GetDriver()}; }

    // Gives the first column of the first row, and an empty Variant when there are no rows. The
    // wanted code is set before the row is read, as it tells the reader how to deliver that
    // column.
    Variant FirstValue(BstrView query, ProviderCode wanted) {
        Reader reader = Query(query);
        reader.Want(std::array{ProviderCodeField(wanted)});
        SafeArray row = reader.NextRow();
        return row ? std::move(row.Variants().front()) : Variant();
    }

    ComPtr<Database> database_;  // declared first, so that it closes after the commands
    // A map keeps its elements where they are as others come and go. The transactions depend on
    // this, since a Command's address names their owner.
    std::map<std::int32_t, Command> commands_;
    std::int32_t active_ = kFirstTransaction;
    // Successful calls without warnings leave it alone, so it holds the latest failure until
    // another error or a warning replaces it.
    odbc::Error error_{""};
    std::string warning_;
    // The first reference belongs to whoever created the bridge.
    std::uint32_t references_ = 1;
};

}  // namespace

AdoNetBridge* NewOdbcBridge() {
    return new (std::nothrow) OdbcBridge;
}

}  // namespace vq::standin
