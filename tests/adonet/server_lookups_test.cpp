// Source texts, object ids and identity values.

#include "platform/text.h"
#include "sdk/db_schema_records.h"
#include "standins/db_layer/value_forms.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {
namespace {

using Code = FunctionCode;

// The text of the only call that the bridge has had.
std::string SentText(ScriptedDb& db) {
    // Taking the log at the end clears the calls, so the next use in a loop again expects exactly
    // one. Without any call, at(0) throws and ends the test.
    EXPECT_EQ(db.bridge.Calls().size(), 1U);
    std::string text = platform::Utf16ToUtf8(db.bridge.Calls().at(0).arguments.at(0).Text());
    db.bridge.TakeLog();
    return text;
}

TEST(ViewText, StartsAtTheSelect) {
    // The first text is cut to begin at its Select, whatever the case of the letters and even with
    // a line break after it. The next two come back whole: one has the longer word selection
    // first, the other has nothing after the select. An empty answer is replaced by a message.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"create view v as Select\na from t", "Select\na from t"},
        {u"create view selection as select a from t", "create view selection as select a from t"},
        {u"as select", "as select"},
        {u"", "The database does not currently support retrieval of view information."},
    };
    ScriptedDb db(kInformix);
    for (const auto& [source, text] : cases) {
        db.bridge.Answer(Slot::GetObjectText, {source});
        db.Send(Code::GetViewText, "v");
        EXPECT_EQ(db.TakeResultText(), text);
        EXPECT_EQ(
            SentText(db),
            "select viewtext from sysviews where tabid = (select tabid from systables where tabname = 'v')");
    }
}

TEST(ProcedureText, ComesFromWhereTheServerKeepsIt) {
    // The group number of the record goes into this query, hence number=2.
    const std::string ownDatabase =
        "select text from dbo.syscomments where id = object_id('dbo.sp_who') and number=2";
    const struct {
        ScriptedServer server;
        std::string dbParm;
        std::u16string name;
        std::string query;
        std::string text;
    } cases[] = {
        {kSqlServer, "", u"sp_who", ownDatabase, "source"},
        {kOrv, "Database='TLVSYSTEMPROCS'", u"sp_who", ownDatabase, "source"},
        {kOrv, "", u"sp'x",
         "select text from tlvsystemprocs.dbo.syscomments where id = object_id('tlvsystemprocs.dbo.sp''x')",
         "source"},
        {kOracle, "", u"PK1.P",
         "SELECT TEXT FROM SYS.ALL_SOURCE WHERE NAME = 'PK1' and OWNER = 'dbo' and TYPE = 'PACKAGE BODY' "
         "ORDER BY SYS.ALL_SOURCE.LINE",
         "CREATE OR REPLACE source"},
    };
    for (const auto& [server, dbParm, name, query, text] : cases) {
        ScriptedDb db(server, dbParm);
        ProcedureRecord procedure{.owner = db.Keep("dbo"), .groupNumber = 2, .isSystem = 1};
        platform::CopyTruncated(procedure.name, name);
        db.Request().argument = &procedure;
        db.bridge.Answer(Slot::GetObjectText, {u"source"});
        db.Send(Code::GetProcedureText);
        EXPECT_EQ(db.TakeResultText(), text);
        EXPECT_EQ(SentText(db), query);

        // The bridge error is reported as the outcome, and the result text is still filled, with
        // the message that stands in for a source.
        db.bridge.Fail(Slot::GetObjectText, 229, u"Denied");
        db.Send(Code::GetProcedureText);
        EXPECT_EQ(Outcome(db), "229 Denied");
        EXPECT_EQ(db.TakeResultText(),
                  "The database does not currently support retrieval of procedure text.");
    }
}

TEST(SynonymText, IsRebuiltOnOracle) {
    const std::string none = "The database does not currently support retrieval of synonym information.";
    const struct {
        std::string owner;
        Variant rows;
        std::string text;
        std::string outcome;
    } cases[] = {
        {"public", Row({Row({u"SCOTT", u"EMP", Variant::Null()})}), "CREATE PUBLIC SYNONYM s FOR SCOTT.EMP",
         "0"},
        {"ann", Row({Row({{}, u"EMP", u"FAR"})}), "CREATE SYNONYM ann.s FOR EMP @FAR", "0"},
        {"ann", Row({Row({u"SCOTT"})}), none, "0"},
        {"ann", Row({1}), none, "999 Failed to retrieve synonym information."},
        {"o'k", {}, none, "0"},
    };
    ScriptedDb db(kOracle);
    for (const auto& [owner, rows, text, outcome] : cases) {
        // Cleared at the start of each round and not at the end, so the query of the last case is
        // still there for the check after the loop.
        db.bridge.TakeLog();
        db.bridge.Answer(Slot::QueryRows, {rows, rows.IsEmpty() ? 0 : 1});
        db.Request().ownerName = db.Keep(owner);
        db.Send(Code::GetSynonymText, "s");
        EXPECT_EQ(Outcome(db), outcome);
        EXPECT_EQ(db.TakeResultText(), text);
    }
    // The owner o'k is put in capitals and its quote doubled.
    EXPECT_EQ(SentText(db),
              "SELECT TABLE_OWNER,TABLE_NAME,DB_LINK FROM SYS.ALL_SYNONYMS WHERE OWNER = 'O''K' AND "
              "SYNONYM_NAME = 'S'");
}

TEST(ObjectId, IsAskedForOnlyWhenUnknownAndOfUse) {
    // An id of -1 means that it is not known yet. Just the first case has an unknown id, an owner
    // and a server that can tell, and so gets the 42.
    const struct {
        ScriptedServer server;
        std::intptr_t knownId;
        std::string owner;
        std::int32_t id;
    } cases[] = {{kSqlServer, -1, "dbo", 42},
                 {kSqlServer, 0, "dbo", 0},
                 {kSqlServer, -1, "", 0},
                 {kOracle, -1, "dbo", 0}};
    for (const auto& [server, knownId, owner, id] : cases) {
        ScriptedDb db(server);
        // The handler would answer 42 to any caller, so a result of 0 shows that its answer was
        // not used. The 42 comes as a text and has to be converted.
        db.bridge.Handle(Slot::ExecuteScalar, [](const BridgeCall& call) {
            EXPECT_EQ(call.arguments.at(0), Variant(u"select object_id('dbo.o''k')"));
            return BridgeReply{{u"42"}};
        });
        // The known id travels in the pointer itself. Nothing is pointed to.
        db.Request().argument = reinterpret_cast<void*>(knownId);
        db.Request().ownerName = db.Keep(owner);
        db.Request().sqlText = db.Keep("o'k");
        EXPECT_EQ(db.Ask(Code::GetObjectId), id);
    }
}

// The stored value; "none" when there is none, or else the outcome.
std::string Identity(ScriptedDb& db, HostColumnType type) {
    // The request writes straight into this buffer, so its size has to fit the type that argumentC
    // announces.
    std::vector<std::byte> target(standin::FixedSize(type, standin::ValueUse::Column));
    db.Request().argument = target.data();
    db.Request().argumentC = HostTypeField(type);
    // The buffer is read only when the answer is 1. Otherwise nothing was stored, and the return
    // code tells a missing value from an error.
    if (db.Ask(Code::GetIdentityValue) == 1)
        return standin::ValueText(type, standin::ValueUse::Column, target.data());
    return db.Request().returnCode == ReturnCode::Success ? "none" : Outcome(db);
}

TEST(IdentityValue, IsStoredWholeOrNotAtAll) {
    using enum HostColumnType;
    const std::string tooLarge = "999 The identity value does not fit in 32 bits.";
    // 2147483647 is the largest value of 32 bits, so one more is refused and not wrapped round,
    // whether it comes as text or as a number. A Decimal takes 18 digits and refuses 19. Null is
    // no error: there is simply no value.
    const struct {
        Variant answer;
        HostColumnType type;
        std::string stored;
    } cases[] = {
        {7, Int32, "7"},
        {u"2147483647", Int32, "2147483647"},
        {u"2147483648", Int32, tooLarge},
        {std::int64_t{5'000'000'000}, Int32, tooLarge},
        {std::int64_t{5'000'000'000}, Decimal, "5000000000"},
        {1234567890123456.0, Decimal, "1234567890123456"},
        {u"123456789012345678", Decimal, "123456789012345678"},
        {u"1234567890123456789", Decimal,
         "999 Decimal conversion error. Velloq supports only 18 decimal digits."},
        {Variant::Null(), Int32, "none"},
    };
    ScriptedDb db(kSqlServer);
    for (const auto& [answer, type, stored] : cases) {
        db.bridge.Answer(Slot::ExecuteScalar, {answer});
        EXPECT_EQ(Identity(db, type), stored);
        EXPECT_EQ(SentText(db), "Select @@identity");
    }

    // An answer is ready, so the empty list of calls shows that the missing record is noticed
    // before the server is asked.
    db.bridge.TakeLog();
    db.bridge.Answer(Slot::ExecuteScalar, {7});
    db.Request().argument = nullptr;
    db.Send(Code::GetIdentityValue);
    EXPECT_EQ(Outcome(db), "999 The request has no identity value record.");
    EXPECT_TRUE(db.bridge.Calls().empty());
}

TEST(IdentityValue, HasAStatementFromTheServerOrTheSetting) {
    using enum HostColumnType;
    // The statement has 207 characters and must be sent whole.
    const std::string longStatement = "select " + std::string(200, 'x');
    // On Informix the type of the target decides which function is asked. Names are put into the
    // setting's statement in double quotes, and a server with neither a statement of its own nor a
    // setting is not asked at all.
    const struct {
        ScriptedServer server;
        std::string dbParm;
        HostColumnType type;
        std::string statement;
    } cases[] = {
        {kInformix, "", Decimal, "select dbinfo('serial8') from systables where tabid = 1"},
        {kInformix, "", Int32, "select dbinfo('sqlca.sqlerrd1') from systables where tabid = 1"},
        {kOracle, "getIdentity='select max(&ColumnName) from &TableName'", Int32,
         R"(select max("id") from "t")"},
        {kOracle, "getIdentity='" + longStatement + "'", Int32, longStatement},
        {kOracle, "", Int32, ""},
    };
    for (const auto& [server, dbParm, type, statement] : cases) {
        ScriptedDb db(server, dbParm);
        db.Request().textArgument1 = db.Keep("t");
        db.Request().textArgument2 = db.Keep("id");
        EXPECT_EQ(Identity(db, type), "none");
        // SentText expects one call, so it is used only if there was one. No call counts as an
        // empty statement.
        EXPECT_EQ(db.bridge.Calls().empty() ? "" : SentText(db), statement);
    }
}

}  // namespace
}  // namespace vq::test
