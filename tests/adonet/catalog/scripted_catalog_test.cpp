/*
 * Drives the catalog requests against a scripted bridge, which answers in place of a server and
 * logs the calls it gets. A test sets the answers or failures of a slot before it sends the
 * request, and then compares the exact SQL. Creating tables, probing for rows and reading go
 * through the bridge and are found in its log, while the statements of a save or delete are
 * collected in the transaction and fetched with TakeStatements. Several tests repeat a request
 * while allocations fail, so their bodies must leave things ready for another attempt.
 */
#include <gmock/gmock.h>

#include "tests/adonet/catalog/catalog_records.h"
#include "tests/support/desktop.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Takes the first argument of each call as the SQL text, so it suits only slots that pass the text
// first. It leaves the log as it is; TakeLog is what empties it.
Rows TextsSentTo(const ScriptedDb& db, Slot slot) {
    Rows texts;
    for (const BridgeCall& call : db.bridge.CallsTo(slot))
        texts.push_back(platform::Utf16ToUtf8(call.arguments[0].Text()));
    return texts;
}

// Shows each call with its argument: 0 opens the transaction, 1 commits it and 2 rolls it back.
Rows TransactionCalls(const ScriptedDb& db) {
    Rows calls;
    for (const BridgeCall& call : db.bridge.CallsTo(Slot::Transaction)) calls.push_back(call.Text());
    return calls;
}

TEST(CatalogCreation, MakesOnlyTheMissingTableInOneTransaction) {
    ScriptedDb db;
    // Creation sends statements of its own within the connect, and the caller's argumentA has to
    // come through them unchanged.
    db.Request().argumentA = 77;
    ConnectLacking(db, kOracle, u"VQCATEDT");
    EXPECT_EQ(Outcome(db), "0");
    // The unary plus yields a plain value, so that the macro binds no reference to the field
    // itself.
    EXPECT_EQ(+db.Request().argumentA, 77U);
    EXPECT_THAT(TransactionCalls(db), ElementsAre("Transaction(0)", "Transaction(1)"));

    const Rows sent = TextsSentTo(db, Slot::Execute);
    // Three statements make the table, its index and its grant, and 21 inserts fill it: 3 + 21 =
    // 24.
    ASSERT_EQ(sent.size(), 24U);
    EXPECT_THAT(
        Rows(sent.begin(), sent.begin() + 4),
        ElementsAre(
            "CREATE TABLE \"SYSTEM\".VQCATEDT (VQE_NAME VARCHAR2(30) NOT NULL,VQE_EDIT VARCHAR2(254) NULL "
            ",VQE_TYPE BINARY_DOUBLE NULL ,VQE_CNTR BINARY_DOUBLE NULL ,VQE_SEQN BINARY_DOUBLE NOT "
            "NULL,VQE_FLAG BINARY_DOUBLE NULL ,VQE_WORK VARCHAR2(32) NULL )",
            "CREATE UNIQUE INDEX VQCATE_X ON \"SYSTEM\".VQCATEDT (vqe_name ASC,vqe_seqn ASC)",
            "GRANT ALL ON \"SYSTEM\".VQCATEDT TO PUBLIC",
            "insert into \"SYSTEM\".vqcatedt values ('###,###.00', '###,###.00', 90, 1, 1, 32, '10')"));
}

TEST(CatalogCreation, IsLeftAloneWhenTheRuntimeForbidsIt) {
    ScriptedDb db;
    db.Request().noCatalogCreate = 1;
    // The missing table is noticed, but no box appears; only catalogUnavailable tells the runtime.
    EXPECT_EQ(WarningBoxesDuring([&] { ConnectLacking(db, kOracle, u"VQCATCOL"); }), "");
    EXPECT_EQ(Outcome(db), "0");
    EXPECT_EQ(db.Request().catalogUnavailable, 1);

    TableSketch table(db, "ann", "t");
    // With the catalog unavailable, a read still succeeds and sends no query, so callers need no
    // case of their own for it.
    EXPECT_EQ(table.Ask(Code::GetTableAttributes), ReturnCode::Success);
    EXPECT_THAT(TextsSentTo(db, Slot::Execute), IsEmpty());
    EXPECT_THAT(TextsSentTo(db, Slot::QueryRows), IsEmpty());
}

TEST(CatalogCreation, RefusedStatementIsRolledBackAndShown) {
    ScriptedDb db;
    // The first statement succeeds and the failure is queued behind it, so it meets the second
    // one.
    db.bridge.Answer(Slot::Execute, {});
    db.bridge.Fail(Slot::Execute, 1031, u"Not allowed");
    // "VQCAT" occurs in each catalog table's name, so all the tables count as missing.
    EXPECT_THAT(WarningBoxesDuring([&] { ConnectLacking(db, kOracle, u"VQCAT"); }),
                HasSubstr("Not allowed\nCatalog tables"));
    EXPECT_EQ(Outcome(db), "0");
    // Nothing is sent after the refused second statement, and the transaction ends in a rollback.
    EXPECT_EQ(TextsSentTo(db, Slot::Execute).size(), 2U);
    EXPECT_THAT(TransactionCalls(db), ElementsAre("Transaction(0)", "Transaction(2)"));
}

TEST(CatalogCreation, NeedsATypeForEveryColumn) {
    ScriptedDb db;
    // The name is given in lower case because ConnectLacking compares letter case, and this
    // server's catalog names are not in capitals.
    EXPECT_THAT(WarningBoxesDuring([&] { ConnectLacking(db, kGeneric, u"vqcattbl"); }),
                HasSubstr("Failed to find an appropriate datatype to create catalog table.\n"));
    // The types are looked up before anything is sent, so a type that cannot be found leaves no
    // half-made table.
    EXPECT_THAT(TextsSentTo(db, Slot::Execute), IsEmpty());
}

TEST(CatalogWrites, FollowTheServersRules) {
    const struct {
        ScriptedServer server;
        std::string probe;
        std::string columnInsert;
    } cases[] = {
        {kSqlServer,
         "select vqc_tnam from dbo.vqcatcol where vqc_tnam = 'Item' and vqc_ownr = 'ann' and vqc_cnam = "
         "'Qty'",
         "insert into dbo.vqcatcol (vqc_tnam, vqc_tid, vqc_ownr, vqc_cnam, vqc_cid, vqc_lpos, vqc_hpos, "
         "vqc_jtfy, vqc_case, vqc_hght, vqc_wdth, vqc_bmap) values ('Item', OBJECT_ID('ann.Item'), 'ann', "
         "'Qty', 9, 0, 0, 0, 0, 0, 0, 'N')"},
        {kOracle,
         "select vqc_tnam from \"SYSTEM\".vqcatcol where vqc_tnam = 'ITEM' and vqc_ownr = 'ann' and vqc_cnam "
         "= 'QTY'",
         "insert into \"SYSTEM\".vqcatcol (vqc_tnam, vqc_ownr, vqc_cnam, vqc_lpos, vqc_hpos, vqc_jtfy, "
         "vqc_case, vqc_hght, vqc_wdth, vqc_bmap) values ('ITEM', 'ann', 'QTY', 0, 0, 0, 0, 0, 0, 'N')"},
        {kOdbcEscape, "select vqc_tnam from vqcatcol where vqc_tnam = 'item' and vqc_cnam = 'Qty'",
         "insert into vqcatcol (vqc_tnam, vqc_ownr, vqc_cnam, vqc_lpos, vqc_hpos, vqc_jtfy, vqc_case, "
         "vqc_hght, vqc_wdth, vqc_bmap) values ('item', 'ann', 'Qty', 0, 0, 0, 0, 0, 0, 'N')"},
    };
    // The same table and column go to three servers. SQL Server keeps the names as given and adds
    // the object id and the column number 9. Oracle gets 'ITEM' and 'QTY' in capitals, but the
    // owner stays 'ann'. The third gets the table name in small letters, keeps 'Qty', and leaves
    // the owner out of the probe though not out of the insert.
    for (const auto& [server, probe, columnInsert] : cases) {
        ScriptedDb db(server);
        TableSketch table(db, "ann", "Item", {{"Qty"}});
        table.Column(0).columnNumber = 9;
        table.SendInList(Code::SaveTableAttributes);
        // The result counts the generated statements, one for the table and one for its only
        // column.
        EXPECT_EQ(+db.Request().result, 2U);
        // The probes have no scripted answer and so find no row, which makes both statements
        // inserts.
        EXPECT_THAT(TextsSentTo(db, Slot::QueryExists),
                    ElementsAre(StartsWith("select vqt_tnam from "), probe));
        EXPECT_THAT(db.TakeStatements(), ElementsAre(HasSubstr("vqcattbl (vqt_tnam, "), columnInsert));
    }
}

// Owner and table are joined first and then quoted as one literal: o'k and it'em become
// 'o''k.it''em'. Doubling belongs to the whole literal, not to each part with quotes of its own.
TEST(CatalogWrites, NameATableWithQuotesInOneObjectIdLiteral) {
    ScriptedDb db(kSqlServer);
    TableSketch table(db, "o'k", "it'em", {{"Qty"}});
    table.SendInList(Code::SaveTableAttributes);
    EXPECT_EQ(Outcome(db), "0");
    EXPECT_THAT(db.TakeStatements(), ElementsAre(HasSubstr("('it''em', OBJECT_ID('o''k.it''em'), 'o''k', "),
                                                 HasSubstr("('it''em', OBJECT_ID('o''k.it''em'), 'o''k', "
                                                           "'Qty', ")));
}

TEST(CatalogWrites, ProbeOnlyWhenNeededAndStopAtAFailedProbe) {
    ScriptedDb db(kSqlServer);
    TableSketch table(db, "ann", "t", {{"a"}, {"b"}});
    // The table's probe finds a row, which gives the update. The probe for column "a" then fails,
    // so neither column gets a statement.
    db.bridge.Answer(Slot::QueryExists, {1});
    db.bridge.Fail(Slot::QueryExists, 208, u"No such table");
    table.SendInList(Code::SaveTableAttributes);
    EXPECT_EQ(Outcome(db), "208 No such table");
    EXPECT_THAT(db.TakeStatements(), ElementsAre(StartsWith("update ")));

    // Empties the log, so that the check at the end sees only calls made from here on.
    db.bridge.TakeLog();
    // With this argument set, the save asks the server nothing and still generates three
    // statements, one for the table and two for the columns.
    db.Request().argumentC = 42;
    ExpectFailureForEachAllocation([&] {
        const bool saved = table.SendInList(Code::SaveTableAttributes) == ReturnCode::Success;
        // The statements are taken before the outcome is looked at, so that a failed attempt
        // leaves none to be counted in the next.
        return db.TakeStatements().size() == 3 && saved;
    });
    EXPECT_THAT(db.bridge.TakeLog(), IsEmpty());
}

TEST(CatalogWrites, DeleteNothingAfterAFailedStatement) {
    ScriptedDb db(kOdbcEscape);
    TableSketch table(db, "ann", "t", {{"a"}});
    table.Record().newName = db.Keep("old");
    const std::pair<Code, std::string> cases[] = {
        {Code::DeleteTableRows, "999"}, {Code::DeleteTableRowsByNewName, "0"}, {Code::DeleteColumnRows, "0"}};
    for (const auto& [code, outcome] : cases) {
        // Set again for each case, as the error does not outlast a request: after the loop the
        // same kind of delete works without a reset.
        db.Request().sqlCode = SqlCode::Error;
        table.SendInList(code);
        EXPECT_EQ(Outcome(db), outcome);
        EXPECT_THAT(db.TakeStatements(), IsEmpty());
    }

    // This request goes by newName, so the rows of 'old' are deleted and those of 't' stay.
    table.SendInList(Code::DeleteTableRowsByNewName);
    EXPECT_THAT(db.TakeStatements(), ElementsAre("delete from vqcattbl where vqt_tnam = 'old'",
                                                 "delete from vqcatcol where vqc_tnam = 'old'"));
}

TEST(CatalogWrites, EditStyleStatementsNameTheRowAsItWasRead) {
    ScriptedDb db(kOdbcEscape);
    // The row holds name, text, type, counter, second text, sequence and flag. The sequence 7
    // differs on purpose from the 1 that SaveEditStyle gives its first row.
    db.bridge.Answer(Slot::QueryRows, {SafeArray::Of({SafeArray::Of({u"s", u"x", 90, 4, u"10", 7, 32})}), 1});
    SaveEditStyle(db, CatalogCache(db, Code::ReadEditStyles), "s", {"a", ""});
    // Stored and new rows are paired by position. The condition names the counter 4 and sequence 7
    // as they were read, so a row changed since then is not matched, and the counter is set to 4 +
    // 1 = 5. The second text has no stored partner and is inserted with counter 0 and sequence 2.
    EXPECT_THAT(
        db.TakeStatements(),
        ElementsAre("update vqcatedt set vqe_edit = 'a', vqe_type = 85 , vqe_cntr = 5 , vqe_flag = -1 , "
                    "vqe_work = NULL where vqe_name = 's' and  vqe_cntr =  4  and  vqe_seqn =  7 ",
                    "insert into vqcatedt values('s', NULL, 85, 0, 2, -1, NULL  )"));
}

TEST(CatalogWrites, AnEditStyleIsSavedWholeOrWithAnErrorWhenMemoryRunsOut) {
    ScriptedDb db(kSqlServer);
    db.bridge.Answer(Slot::QueryRows, {SafeArray::Of({SafeArray::Of({u"s'", u"x", 90, 4, u"10", 1, 32}),
                                                      SafeArray::Of({u"s'", u"y", 90, 4, u"10", 2, 32})}),
                                       2});
    const CatalogCache stored(db, Code::ReadEditStyles);
    PoolList<CatalogRow> rows(db.GetPool());
    rows.Append() = {.name = db.Keep("s'"), .text = db.Keep("it's"), .type = 85, .sequence = 1};

    ExpectFailureForEachAllocation([&] {
        // Each attempt has to start from the same record, so the counter is put back to 0.
        FirstItemOf<CatalogRow>(rows.Get())->counter = 0;
        db.Request().argument = rows.Get();
        db.Request().catalogCache = stored.Get();
        const bool saved = db.Send(Code::SaveEditStyle) == ReturnCode::Success;
        const Rows statements = db.TakeStatements();
        // The statements are compared only after success. After a failure the returned error is
        // what counts, and whatever was generated has been taken off the list above.
        if (saved) {
            // One new row stands against two stored ones, so the first is updated and the one with
            // sequence 2 deleted. The name s' is written as 's''', its quote doubled within the
            // literal.
            EXPECT_THAT(statements, ElementsAre(StartsWith("update dbo.vqcatedt set vqe_edit = 'it''s'"),
                                                EndsWith("where vqe_name = 's''' and  vqe_cntr =  4  and  "
                                                         "vqe_seqn =  2 ")));
        }
        return saved;
    });
}

TEST(CatalogReads, MalformedRowsFailAndLeaveNothingBehind) {
    ScriptedDb db(kOdbcEscape);
    const Variant good = SafeArray::Of({u"t", u"", u"c", u"first"});
    // The bad rows are, in turn, no array at all, an array that is too short, a blank table name
    // and a null column name. A name of one blank counts as missing.
    const std::pair<Variant, std::string> cases[] = {
        {7, "999 Failed to retrieve vq catalog information."},
        {SafeArray::Of({u"t"}), "999 Failed to get safearray element."},
        {SafeArray::Of({u" ", u"", u"c", u""}), "999 failed to get table name."},
        {SafeArray::Of({u"t", u"", Variant::Null(), u""}), "999 failed to get column name."},
    };
    ColumnRecord column{.name = db.Keep("c")};
    for (const auto& [bad, outcome] : cases) {
        // The bad row comes after two good ones, so the failure strikes when records have already
        // been built and must be given up.
        db.bridge.Answer(Slot::QueryRows, {SafeArray::Of({good, good, bad}), 3});
        db.Request().argument = &column;
        db.Send(Code::GetColumnAttributes, "t");
        EXPECT_EQ(Outcome(db), outcome);
        EXPECT_EQ(+db.Request().result, 0U);
    }

    // A handler answers however many queries the attempts make, where a queued answer would serve
    // just one.
    db.bridge.Handle(Slot::QueryRows, [&](const BridgeCall&) {
        return BridgeReply{{SafeArray::Of({good, good}), 2}};
    });
    ExpectFailureForEachAllocation(
        [&] { return CatalogCache(db, Code::ReadDisplayFormats).Get() != nullptr; });
}

// Of vqcatcol, with a label, a mask and the bitmap flag off.
Variant StoredColumn(const char16_t* name, const std::u16string& label) {
    // The table is stored as "T" and without an owner, while the test asks for "t" of another
    // owner. The lookup entries hold only table and column names, so the owner matters in the
    // query but not in matching its rows.
    return Row({u"T", u"", name, label, 0, {}, 0, 0, u"mask", 0, 0, 0, {}, u"N", {}, {}, {}});
}

TEST(CatalogReads, FindAColumnInAnyLetterCaseAndChangeOnlyWhatIsStored) {
    ScriptedDb db(kOdbcEscape);
    // No rows are scripted for this read, so the cache is empty and the mask of the stored columns
    // names no style in it.
    const CatalogCache noStyles(db, Code::ReadEditStyles);
    db.Request().editStyleCache = noStyles.Get();
    db.bridge.TakeLog();
    // Two of the rows differ from the asked name only in letter case, the accented letter
    // included, and the later one wins. The row of a column nobody asked for is passed over.
    db.bridge.Answer(Slot::QueryRows,
                     {Row({StoredColumn(u"caf\u00E9", u"earlier"), StoredColumn(u"unasked", u"other"),
                           StoredColumn(u"Caf\u00E9", std::u16string(600, u'x'))}),
                      3});
    ColumnRecord column{.displayFormat = db.Keep("unresolved"), .bitmap = 1};
    EXPECT_EQ(ReadForTables(db, u"o'", u"t", u"CAF\u00C9", column), ReturnCode::Success);

    // The label of 600 characters is cut to 511. The earlier display format is gone, as no style
    // called "mask" was found, and the stored "N" leaves the record's bitmap at 1.
    EXPECT_EQ(TakeAttributes(db, column), std::string(511, 'x') + "|-|-|-|-|-|-|0000001");
    // The emptied log shows a single query for both tables, with the owner o' written as 'o'''.
    EXPECT_THAT(TextsSentTo(db, Slot::QueryRows),
                ElementsAre(EndsWith("  from vqcatcol where  (vqc_tnam = 'other' and vqc_ownr = '') or  "
                                     "(vqc_tnam = 't' and vqc_ownr = 'o''')")));
}

TEST(CatalogReads, NoTablesMeansNoQuery) {
    ScriptedDb db(kOdbcEscape);
    ColumnRecord column{};
    // An empty table name makes ReadForTables pass an empty list. The request must stop there,
    // since a query built from no tables would have no condition after its "where".
    EXPECT_EQ(ReadForTables(db, u"", u"", u"c", column), ReturnCode::Success);
    EXPECT_THAT(db.bridge.TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace vq::test
