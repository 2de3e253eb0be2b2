// Generated DDL runs on a real database, and the schema queries read back what it made.

#include "platform/text.h"
#include "tests/support/schema_records.h"

namespace vq::test {
namespace {

using Code = FunctionCode;

// Requests sent through a TableSketch leave generated statements in db_. RunGenerated takes and
// executes them, and Ask then queries the schema, so each test compares what was described with
// what the database reports.
class RealSchema : public testing::Test {
protected:
    // The tables have names with quotes and spaces, such as Emp's, which the statements can carry
    // only as delimited identifiers.
    explicit RealSchema(Backend backend) : db_(backend, "DelimitIdentifier=1") {}

    void RunGenerated() {
        // Generating must have succeeded before its statements are run. A failed ASSERT leaves
        // just this function, so the calling test goes on.
        ASSERT_EQ(Outcome(db_), "0");
        for (const std::string& statement : db_.TakeStatements()) RunSql(db_, statement);
    }

    void Run(TableSketch& table, Code code) {
        table.SendInList(code);
        RunGenerated();
    }

    void Create(TableSketch& table, PrimaryKeyRecord& key,
                const std::vector<ForeignKeyRecord>& references = {}) {
        // The table, its primary key and its foreign keys are three requests, and nothing runs
        // until all have been sent. With no references the last one gets an empty list.
        table.SendInList(Code::CreateTable);
        SendKey(db_, Code::BuildPrimaryKeyElement, &key);
        SendKeys(db_, Code::BuildForeignKeyElements, references);
        RunGenerated();
    }

    // The function take turns the answer that the request left in db_ into lines of text that can
    // be compared.
    Rows Ask(TableSketch& table, Code code, Rows (*take)(DbTransaction&)) {
        table.Ask(code);
        return take(db_);
    }

    // A table with a key of two columns, and one with awkward names that refers to it and has an index.
    void CreateBoth() {
        // Keys name their columns by position, counted from 1. In dept, 1 is site and 2 is id, so
        // {2, 1} is the key (id, site), not in table order.
        Create(dept_, dept_.PrimaryKey("dept_pk", {2, 1}));
        // Columns 4 and 3 are dept and site, matching the key (id, site) of the other table in
        // that order. The referenced table has to exist first.
        Create(emp_, emp_.PrimaryKey("emp_pk", {1}), {emp_.ForeignKey("emp_fk", {4, 3}, owner_, "dept")});

        // This sketch lists the columns of the index alone, in index order. They are columns 4 and
        // 2 of the real table, which is how the index reads back.
        TableSketch indexed(db_, owner_, "Emp's", {{"dept"}, {"Full \"Name\""}});
        indexed.AddIndex("by name").unique = 1;
        Run(indexed, Code::CreateIndex);
    }

    RealDb db_;
    // Taken from the login, so db_ must be declared before it, and both before the sketches that
    // use them. It is empty where tables have no owner.
    std::string owner_ = db_.Login().user;
    TableSketch dept_{db_, owner_, "dept", {{"site"}, {"id"}}};
    TableSketch emp_{db_, owner_, "Emp's", {{"id"}, TextColumn("Full \"Name\"", 20), {"site"}, {"dept"}}};
};

class SqliteSchema : public RealSchema {
protected:
    SqliteSchema() : RealSchema(Backend::Sqlite) {}
};

class PostgresSchema : public RealSchema {
protected:
    PostgresSchema() : RealSchema(Backend::Postgres) {}
};

// SQLite gives no owners, and the names emp_pk, dept_pk and emp_fk do not come back: the keys read
// as PrimaryKey and ForeignKey1. The column positions still show that each was made as described.
TEST_F(SqliteSchema, ReadsBackWhatGeneratedDdlHasMade) {
    CreateBoth();
    EXPECT_EQ(Ask(emp_, Code::GetTables, TakeTables), Rows{"Emp's"});
    EXPECT_EQ(Ask(emp_, Code::GetColumns, TakeColumns),
              (Rows{"1 id integer", "2 Full \"Name\" varchar(20) null", "3 site integer", "4 dept integer"}));
    EXPECT_EQ(Ask(emp_, Code::GetIndexes, TakeIndexes),
              (Rows{"sqlite_autoindex_0 (1) unique primary", "by name (4,2) unique"}));
    EXPECT_EQ(Ask(dept_, Code::GetPrimaryKey, TakePrimaryKey), Rows{"PrimaryKey (2,1)"});
    EXPECT_EQ(Ask(dept_, Code::GetKeyColumns, TakeKeyColumns), (Rows{"id", "site"}));
    EXPECT_EQ(Ask(emp_, Code::GetForeignKeys, TakeForeignKeys), Rows{"ForeignKey1 (4,3) -> dept rule1"});
    EXPECT_EQ(Ask(dept_, Code::GetReferencingTables, TakeTables), Rows{"Emp's"});
}

// Here the names given to keys and indexes do come back, with their owner, and the integer columns
// read as int4.
TEST_F(PostgresSchema, ReadsBackWhatGeneratedDdlHasMade) {
    CreateBoth();
    EXPECT_EQ(Ask(emp_, Code::GetTables, TakeTables), Rows{"alice.Emp's"});
    EXPECT_EQ(Ask(emp_, Code::GetColumns, TakeColumns),
              (Rows{"1 id int4", "2 Full \"Name\" varchar(20) null", "3 site int4", "4 dept int4"}));
    EXPECT_EQ(Ask(emp_, Code::GetIndexes, TakeIndexes),
              (Rows{"alice.emp_pk (1) unique primary", "alice.by name (4,2) unique"}));
    EXPECT_EQ(Ask(dept_, Code::GetPrimaryKey, TakePrimaryKey), Rows{"alice.dept_pk (2,1)"});
    EXPECT_EQ(Ask(dept_, Code::GetKeyColumns, TakeKeyColumns), (Rows{"id", "site"}));
    EXPECT_EQ(Ask(emp_, Code::GetForeignKeys, TakeForeignKeys),
              Rows{"alice.emp_fk (4,3) -> alice.dept rule1"});
    EXPECT_EQ(Ask(dept_, Code::GetReferencingTables, TakeTables), Rows{"alice.Emp's"});
}

TEST_F(PostgresSchema, ChangesTheKeysOfATable) {
    CreateBoth();
    // The wanted keys come first and the existing ones second. Reading back other_fk alone shows
    // that emp_fk was dropped and not just joined by another.
    SendKeys(db_, Code::ChangeForeignKeys, {emp_.ForeignKey("other_fk", {1, 3}, owner_, "dept")},
             {emp_.ForeignKey("emp_fk", {4, 3}, owner_, "dept")});
    RunGenerated();
    // Both records come from the same sketch and are in use together, the new key and the old one
    // that it replaces.
    PrimaryKeyRecord& key = emp_.PrimaryKey("wider_pk", {3, 1});
    PrimaryKeyRecord& old = emp_.PrimaryKey("emp_pk", {1});
    SendKey(db_, Code::ChangePrimaryKey, &key, &old);
    RunGenerated();

    EXPECT_EQ(Ask(emp_, Code::GetForeignKeys, TakeForeignKeys),
              Rows{"alice.other_fk (1,3) -> alice.dept rule1"});
    EXPECT_EQ(Ask(emp_, Code::GetPrimaryKey, TakePrimaryKey), Rows{"alice.wider_pk (3,1)"});
}

TEST_F(PostgresSchema, ListsAndDescribesProcedures) {
    RunSql(db_, "create function twice(n int, out doubled int) as 'select 2 * n' language sql");
    TableSketch none(db_, "", "");
    const Rows listed = Ask(none, Code::GetProcedureList, TakeProcedures);
    // The entry is counted and the list not compared as a whole, so other functions in the
    // database do not matter.
    EXPECT_EQ(std::ranges::count(listed, "alice.twice function"), 1);

    ProcedureRecord procedure{};
    platform::CopyTruncated(procedure.name, u"twice");
    procedure.owner = db_.Keep(owner_);
    db_.Request().argument = &procedure;
    db_.Request().describeProcedureFlag = 1;
    db_.Send(Code::DescribeProcedure);
    EXPECT_EQ(TakeParameters(db_), (Rows{"1 n", "2 doubled output"}));
}

class EitherSchema : public RealSchema, public testing::WithParamInterface<Backend> {
protected:
    // GetParam is a static function, so it can be called here before the WithParamInterface base
    // has been constructed.
    EitherSchema() : RealSchema(GetParam()) {}
};

TEST_P(EitherSchema, AddsAColumnAndDropsAViewAndATable) {
    Run(dept_, Code::CreateTable);
    // The sketch holds just the column to add. It reads back as number 3, after site and id.
    TableSketch added(db_, owner_, "dept", {TextColumn("note", 40)});
    Run(added, Code::AddColumns);
    EXPECT_EQ(Ask(dept_, Code::GetColumns, TakeColumns).back(), "3 note varchar(40) null");

    // An underscore matches any one character in a LIKE pattern, so d_pt taken as a pattern would
    // find dept as well. Both exist, and the query must return the view alone.
    RunSql(db_, "create view d_pt as select id from dept");
    TableSketch view(db_, owner_, "d_pt");
    view.Record().isView = 1;
    const std::string prefix = owner_.empty() ? "" : "alice.";
    EXPECT_EQ(Ask(view, Code::GetTables, TakeTables), Rows{prefix + "d_pt view"}) << "a name is no pattern";

    // With isView set this request has to drop the view and leave dept. The view goes first
    // because PostgreSQL refuses to drop a table that a view depends on.
    Run(view, Code::DropTable);
    EXPECT_EQ(Ask(view, Code::GetAllTables, TakeTables), Rows{prefix + "dept"});
    Run(dept_, Code::DropTable);
    EXPECT_EQ(Ask(dept_, Code::GetTables, TakeTables), Rows{});
}

TEST_P(EitherSchema, TakesAColumnOfEveryTypeThatItLists) {
    db_.Send(Code::GetTypeList);
    auto* list = db_.Request().ResultAs<HostList>();
    std::vector<DataTypeEntry> types;
    // The entries are copied because the list is destroyed before the loop below uses them.
    for (const DataTypeEntry& type : ListRange<DataTypeEntry>(list)) types.push_back(type);
    HostListDestroyAll(list);
    // Without this check a short or empty list would let the loop pass while testing next to
    // nothing.
    ASSERT_GT(types.size(), 10U);

    for (const DataTypeEntry& type : types) {
        SCOPED_TRACE(platform::Utf16ToUtf8(type.typeName));
        TableSketch table(db_, owner_, "t",
                          {{"c", static_cast<ProviderCode>(type.typeId), HostTypeOf(type.hostType), 9}});
        Run(table, Code::CreateTable);
        table.Ask(Code::GetColumns);
        // The record belongs to the list in the request, so it is examined before TakeColumns
        // takes that list.
        const auto* column = FirstItemOf<ColumnRecord>(db_.Request().ResultAs<HostList>());
        ASSERT_NE(column, nullptr) << Outcome(db_);
        EXPECT_EQ(+column->hostType, +type.hostType);
        TakeColumns(db_);
        Run(table, Code::DropTable);
    }
}

// The generic server's templates are not everybody's SQL. These are the limits that the README states.
TEST_P(EitherSchema, RefusesSomeGenericStatements) {
    CreateBoth();
    // Executes the first generated statement and tells whether the database accepted it, so that a
    // refusal can be an expected result.
    const auto runs = [this] { return db_.Execute(db_.TakeStatements().at(0)) == ReturnCode::Success; };

    // CreateBoth has made this index, so the refusal is not for want of an index of that name.
    emp_.AddIndex("by name");
    emp_.SendInList(Code::DropIndex);
    EXPECT_FALSE(runs());

    // One added column is accepted on both backends, as the earlier test shows. Two in one request
    // are not.
    TableSketch(db_, owner_, "dept", {TextColumn("a", 1), TextColumn("b", 1)}).SendInList(Code::AddColumns);
    EXPECT_FALSE(runs());

    SendKeys(db_, Code::ChangeForeignKeys, {emp_.ForeignKey("more", {1, 3}, owner_, "dept")});
    EXPECT_EQ(runs(), GetParam() == Backend::Postgres);
}

INSTANTIATE_TEST_SUITE_P(, EitherSchema, kEachBackend, testing::PrintToStringParamName());

}  // namespace
}  // namespace vq::test
