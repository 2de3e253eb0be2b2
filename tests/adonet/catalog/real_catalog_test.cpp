/*
 * Runs the catalog requests against real databases and checks what is then stored there, with
 * plain SQL or by reading it back through further requests. A save or delete of table and column
 * attributes only generates statements, so a test has to run them before it looks at the tables;
 * deleting an edit style needs no such step. The fixture's connect has already created the
 * catalog, so the expected counts start from the 20 formats and 21 edit style rows that creation
 * puts in. The last two tests use PostgreSQL alone, since they depend on a guest login with fewer
 * rights than the owner.
 */
#include <gmock/gmock.h>

#include "tests/adonet/catalog/catalog_records.h"
#include "tests/support/desktop.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using testing::ElementsAre;

// The checked connect happens in a member initializer, so the catalog exists before a test body
// starts.
class RealCatalog : public testing::TestWithParam<Backend> {
protected:
    // Runs what the last request has generated, and answers the first word of each statement.
    Rows RunStatements() {
        EXPECT_EQ(Outcome(db_), "0");
        Rows verbs;
        for (const std::string& statement : db_.TakeStatements()) {
            RunSql(db_, statement);
            // The verb keeps the letter case in which it was generated, so "delete" and "Delete"
            // tell two generators apart. A statement without a blank would come back whole,
            // because find then answers npos.
            verbs.push_back(statement.substr(0, statement.find(' ')));
        }
        return verbs;
    }

    // The return code is dropped here because RunStatements checks the outcome before it runs
    // anything.
    Rows Save(TableSketch& table, Code code = Code::SaveTableAttributes) {
        table.SendInList(code);
        return RunStatements();
    }

    // Gives one row of five counts: tables, columns, formats, validation rules and edit styles.
    // "1|1|20|0|21" thus means one table row and one column row beside the created contents.
    Rows RowCounts() {
        return Query(db_,
                     "select (select count(*) from vqcattbl), (select count(*) from vqcatcol), "
                     "(select count(*) from vqcatfmt), (select count(*) from vqcatvld), "
                     "(select count(*) from vqcatedt)");
    }

    // Both names hold a quote character, so a statement that fails to double it breaks on the
    // server.
    TableSketch NewTable() { return {db_, owner_, "o'rder", {{"id"}, {"it's"}}}; }

    // GetParam may be used in these initializers, as GoogleTest sets the parameter before it
    // constructs the fixture.
    RealDb db_{GetParam(), {}, Code::ConnectChecked};
    const std::string owner_ = GetParam() == Backend::Postgres ? "alice" : "";
};

TEST_P(RealCatalog, FirstConnectCreatesItAndTheSecondChangesNothing) {
    EXPECT_EQ(db_.Request().catalogUnavailable, 0);
    EXPECT_THAT(RowCounts(), ElementsAre("0|0|20|0|21"));
    EXPECT_THAT(CatalogCache(db_, Code::ReadDisplayFormats).Named(u"h:mm AM/PM"),
                ElementsAre("h:mm AM/PM|84|0|0|0|-"));
    EXPECT_THAT(CatalogCache(db_, Code::ReadEditStyles).Named(u"###-##-####"),
                ElementsAre("###-##-####|90|1|1|32|00"));
    // The style '#####' already has a row with sequence 1, and the unique index on name and
    // sequence must turn the second one away.
    EXPECT_NE(db_.Execute("insert into vqcatedt (vqe_name, vqe_seqn) values ('#####', 1)"),
              ReturnCode::Success);

    // The rule goes in between the two connects: had the second one created the table again, the
    // count of 1 below would be 0. The blanks around the message are trimmed when it is read.
    // These five values include no sequence or flag, so both read as 0.
    RunSql(db_, "insert into vqcatvld values ('positive', '@col > 0', 81, 3, ' Too small ')");
    DbTransaction second;
    db_.ConnectAlso(second, {}, Code::ConnectChecked);
    EXPECT_THAT(RowCounts(), ElementsAre("0|0|20|1|21"));
    EXPECT_THAT(CatalogCache(second, Code::ReadValidationRules).Named(u"positive"),
                ElementsAre("@col > 0|81|3|0|0|Too small"));
}

TEST_P(RealCatalog, AttributesAreSavedUpdatedReadAndDeleted) {
    TableSketch saved = NewTable();
    saved.Record().comment = db_.Keep("Ann's");
    // The weight of 700 matters, because a save writes a font only if it has a weight.
    saved.Record().headingFont = {.lfHeight = -10, .lfWeight = 700, .lfItalic = 1, .lfFaceName = u"Serif"};
    Decorate(db_, saved.Column(0));
    EXPECT_THAT(Save(saved), ElementsAre("insert", "insert", "insert"));

    // Without weights the fonts stay as they are stored.
    TableSketch changed = NewTable();
    changed.Record().comment = db_.Keep("Bob's");
    Decorate(db_, changed.Column(1));
    // The rows exist by now, so the same three rows are updated: one for the table and one for
    // each column.
    EXPECT_THAT(Save(changed), ElementsAre("update", "update", "update"));

    TableSketch read = NewTable();
    ASSERT_EQ(read.Ask(Code::GetTableAttributes), ReturnCode::Success);
    const FontRecord heading = read.Record().headingFont;
    EXPECT_EQ(TakeText(db_, read.Record().comment), "Bob's");
    EXPECT_THAT((std::vector<std::int64_t>{heading.lfHeight, heading.lfWeight, heading.lfItalic,
                                           heading.lfUnderline}),
                ElementsAre(-10, 700, 1, 0));
    EXPECT_EQ(TextOrDash(heading.lfFaceName), "Serif");
    EXPECT_EQ(TextOrDash(read.Record().dataFont.lfFaceName), "Tahoma");
    // The second save left column 0 undecorated, and this has emptied what the first save stored
    // for it. Columns are replaced whole, unlike the fonts.
    EXPECT_EQ(TakeAttributes(db_, read.Column(0)), "-|-|-|-|-|-|-|0000000");
    // The digits are the label position 2, heading position 3, justification 4, letter case 5,
    // height 6, width 7 and bitmap 1, as Decorate sets them.
    EXPECT_EQ(TakeAttributes(db_, read.Column(1)), "It's:|Head|#####|rule|0|note|style|2345671");

    TableSketch dropped(db_, owner_, "o'rder", {{"it's"}});
    EXPECT_THAT(Save(dropped, Code::DeleteColumnRows), ElementsAre("delete"));
    EXPECT_THAT(RowCounts(), ElementsAre("1|1|20|0|21"));
    // The sketch lists only "it's", yet the row of "id" goes too: one statement deletes the
    // table's row and the other all of its column rows.
    EXPECT_THAT(Save(dropped, Code::DeleteTableRows), ElementsAre("delete", "delete"));
    EXPECT_THAT(RowCounts(), ElementsAre("0|0|20|0|21"));
}

TEST_P(RealCatalog, TablesAndSingleColumnsComeWithTheirAttributes) {
    // The table has no column "it's", so what is answered for that column further down comes from
    // the catalog rows alone.
    RunSql(db_, R"(create table "o'rder" (id integer))");
    TableSketch saved = NewTable();
    saved.Record().comment = db_.Keep("Orders");
    Decorate(db_, saved.Column(1));
    Save(saved);

    ExpectFailureForEachAllocation([&] {
        // False marks a failed attempt. An attempt that succeeds must free its whole answer, first
        // the comment through the record and then the list.
        if (saved.Ask(Code::GetTablesWithAttributes) != ReturnCode::Success) return false;
        EXPECT_EQ(TakeText(db_, FirstItemOf<TableRecord>(db_.Request().ResultAs<HostList>())->comment),
                  "Orders");
        EXPECT_EQ(TakeTables(db_).size(), 1U);
        return true;
    });

    ColumnRecord asked{.name = db_.Keep("it's")};
    ExpectFailureForEachAllocation([&] {
        db_.Request().argument = &asked;
        if (db_.Send(Code::GetColumnAttributes, "o'rder") != ReturnCode::Success) return false;
        // The list takes over the answered records but not their texts, which TakeText and
        // TakeAttributes free while the list still lives.
        const PoolList<ColumnRecord> answer(db_.GetPool(), nullptr, db_.Request().ResultAs<HostList>());
        const ColumnRecord& column = *FirstItemOf<ColumnRecord>(answer.Get());
        EXPECT_EQ(TakeText(db_, column.name) + TakeAttributes(db_, column),
                  "it'sIt's:|Head|#####|rule|0|note|style|2345671");
        return true;
    });

    // For a report, the mask is that of the edit style which the column names.
    RunSql(db_, "update vqcatedt set vqe_edit = '00000' where vqe_name = '#####'");
    // Read after the update, so that it holds the new mask. The request keeps a plain pointer to
    // this cache, which therefore has to outlive the read below.
    const CatalogCache styles(db_, Code::ReadEditStyles);
    db_.Request().editStyleCache = styles.Get();
    ASSERT_EQ(ReadForTables(db_, platform::Utf8ToUtf16(owner_), u"o'rder", u"it's", asked),
              ReturnCode::Success);
    EXPECT_EQ(TextOrDash(asked.tableName), "o'rder");
    // The stored mask "#####" is also the name of an edit style, whose text is now "00000".
    EXPECT_EQ(TakeAttributes(db_, asked), "It's:|Head|00000|rule|0|note|style|2345671");
}

TEST_P(RealCatalog, EditStyleGrowsShrinksAndGoes) {
    const auto save = [this](const std::vector<std::string>& texts) {
        // The stored rows are read anew for each save, since the save decides by them between
        // update, insert and delete. The temporary cache lives until the request has returned.
        SaveEditStyle(db_, CatalogCache(db_, Code::ReadEditStyles), "Ann's", texts);
        return RunStatements();
    };
    const auto stored = [this] { return CatalogCache(db_, Code::ReadEditStyles).Named(u"Ann's"); };

    EXPECT_THAT(save({"a"}), ElementsAre("insert"));
    EXPECT_THAT(save({"it's", "", "c"}), ElementsAre("update", "insert", "insert"));
    // The updated row has its counter raised from 0 to 1, while new rows start at 0. The empty
    // text is stored as null and reads as "-".
    EXPECT_THAT(stored(), ElementsAre("it's|85|1|1|-1|-", "-|85|0|2|-1|-", "c|85|0|3|-1|-"));
    // One text against three stored rows gives an update of the first and a deletion of each of
    // the other two.
    EXPECT_THAT(save({"d"}), ElementsAre("update", "Delete", "Delete"));
    EXPECT_THAT(stored(), ElementsAre("d|85|2|1|-1|-"));

    EXPECT_EQ(db_.Send(Code::DeleteEditStyle, "Ann's"), ReturnCode::Success);
    EXPECT_THAT(RowCounts(), ElementsAre("0|0|20|0|21"));
}

TEST_P(RealCatalog, ATableNameThatWouldRunMoreSqlIsRefused) {
    TableSketch odd(db_, owner_, "t (x int); create table injected (y int); create table u", {{"id"}});
    odd.SendInList(Code::CreateTable);
    EXPECT_THAT(db_.Message(), testing::HasSubstr("cannot stand in a statement without quote characters"));
    EXPECT_THAT(db_.TakeStatements(), testing::IsEmpty());

    // A plain name still passes with the same settings, so the refusal above comes from the name.
    TableSketch plain(db_, owner_, "plain_1", {{"id"}});
    plain.SendInList(Code::CreateTable);
    EXPECT_THAT(RunStatements(), ElementsAre("CREATE"));
    EXPECT_THAT(Query(db_, "select count(*) from plain_1"), ElementsAre("0"));
}

// With quoting off, a name that the runtime sends delimited stands as it comes, and the server reads it as
// that one name, whatever it holds. PostgreSQL has no brackets: it refuses the statement whole.
TEST_P(RealCatalog, ATableNameThatComesDelimitedIsThatOneName) {
    const bool sqlite = GetParam() == Backend::Sqlite;
    const std::string injection = "t (x int); create table injected (y int); create table u";
    // The empty std::string makes the first element a std::string like the others, without which
    // the list has no single element type. The 2 keeps the bracketed name apart from the quoted
    // one, which SQLite has created by then.
    for (const std::string& name :
         {"\"a b\"" + std::string(), "\"" + injection + "\"", "[" + injection + "2]"}) {
        TableSketch table(db_, owner_, name, {{"\"c d\""}});
        table.SendInList(Code::CreateTable);
        const Rows statements = db_.TakeStatements();
        ASSERT_EQ(statements.size(), 1U) << Outcome(db_);
        // For the bracketed name this expects success on SQLite and failure on PostgreSQL; the two
        // quoted names must work on both.
        EXPECT_EQ(db_.Execute(statements[0]) == ReturnCode::Success, sqlite || name.starts_with('"'))
            << statements[0] << ": " << Outcome(db_);
    }
    EXPECT_THAT(Query(db_, "select \"c d\" from \"a b\""), testing::IsEmpty());
    // Asks the server's own list of tables, where "injected" would show up if any of the names had
    // been run as SQL.
    EXPECT_THAT(Query(db_, sqlite ? "select count(*) from sqlite_master where name = 'injected'"
                                  : "select count(*) from pg_tables where tablename = 'injected'"),
                ElementsAre("0"));
}

INSTANTIATE_TEST_SUITE_P(, RealCatalog, kEachBackend, testing::PrintToStringParamName());

TEST(CatalogOnPostgres, UserWhoMayNotCreateTablesIsWarnedAndWorksWithoutIt) {
    const RealDb owner(Backend::Postgres);
    DbTransaction guest;
    // The box is captured, and the connect goes on after it: the outcome is "0" and queries work,
    // with only the catalog marked as unavailable.
    const std::string boxes = WarningBoxesDuring(
        [&] { guest.Connect(owner.DbParm(), owner.Login(TestDatabase::kGuest), Code::ConnectChecked); });

    EXPECT_THAT(
        boxes, testing::AllOf(testing::StartsWith("Database: "), testing::HasSubstr("permission denied"),
                              testing::EndsWith(
                                  "\nCatalog tables could not be created and are not available for use.\n")));
    EXPECT_EQ(Outcome(guest), "0");
    EXPECT_EQ(guest.Request().catalogUnavailable, 1);
    EXPECT_THAT(Query(guest, "select 1"), ElementsAre("1"));
}

TEST(CatalogOnPostgres, AnEditStyleThatTheServerWillNotDeleteAnswersTheServersMessage) {
    RealDb owner(Backend::Postgres, {}, Code::ConnectChecked);
    DbTransaction guest;
    // Connects without the catalog check, so nothing is created. VQCatalogOwner points the guest
    // at the tables that the owner's connect has made.
    guest.Connect(owner.DbParm() + ",VQCatalogOwner='alice'", owner.Login(TestDatabase::kGuest));
    ASSERT_EQ(Outcome(guest), "0");

    guest.Send(Code::DeleteEditStyle, "###-##-####");
    EXPECT_THAT(Outcome(guest), testing::StartsWith("999 "));
    EXPECT_THAT(guest.Message(), testing::HasSubstr("permission denied"));
    EXPECT_EQ(guest.Request().sqlCode, SqlCode::Error);
    EXPECT_THAT(guest.TakeStatements(), testing::IsEmpty());
    // Counted through the owner's connection, to show that the refused delete left the row in
    // place.
    EXPECT_THAT(Query(owner, "select count(*) from vqcatedt where vqe_name = '###-##-####'"),
                ElementsAre("1"));
}

}  // namespace
}  // namespace vq::test
