// What the builders do beyond filling in a template: key changes, odd names, limits and failures.

#include "platform/text.h"
#include "tests/support/schema_records.h"

namespace vq::test {
namespace {

using Code = FunctionCode;

// The quote character is doubled inside a name and then put around it, so o` becomes `o```. The
// double quote in the column name is an ordinary character here and stays single.
TEST(Ddl, DoublesTheQuoteCharacterInsideNames) {
    ScriptedDb db(kSqlServer, "DelimitIdentifier=1,IdentifierQuoteChar='`'");
    TableSketch table(db, "o`", "a`b", {{"`c\""}});
    table.SendInList(Code::CreateTable);
    // The key goes into the CREATE TABLE statement that is still waiting, ahead of its closing
    // bracket. That is why one statement comes out instead of two.
    SendKeys(db, Code::BuildForeignKeyElements, {table.ForeignKey("k`", {1}, "", "r`")});

    EXPECT_EQ(db.TakeStatements(), Rows{"CREATE TABLE `o```.`a``b` (```c\"` int NOT NULL , CONSTRAINT `k``` "
                                        "FOREIGN KEY (```c\"`) REFERENCES `r```)"});
}

// An identity column loses its default on all three servers, a timestamp column on the first two
// but not on Oracle. The type name is used here to decide about the default, not as the written
// type: column b has the name Timestamp and still reads int.
TEST(Ddl, GivesNoDefaultToAColumnThatTheServerFills) {
    const auto withDefault = [](std::string_view name, std::string_view typeName) {
        return ColumnSketch{.name = name, .nullCode = {}, .defaultValue = "1", .typeName = typeName};
    };
    const std::pair<ScriptedServer, std::string> cases[] = {
        {kSqlServer, "CREATE TABLE t (a int ,b int ,c int DEFAULT 1)"},
        {kOrv, "CREATE TABLE t (a int ,b int ,c int DEFAULT 1 )"},
        {kOracle, "CREATE TABLE T (A ????? ,B ????? DEFAULT 1 ,C ????? DEFAULT 1 )"},
    };
    for (const auto& [server, expected] : cases) {
        ScriptedDb db(server, "DelimitIdentifier=0");
        TableSketch(
            db, "", "t",
            {withDefault("a", "int IDENTITY"), withDefault("b", "Timestamp"), withDefault("c", "int")})
            .SendInList(Code::CreateTable);
        EXPECT_EQ(db.TakeStatements(), Rows{expected});
    }
}

// Creating a table changes the names inside the caller's record, not just in the statement. The
// drop has to be tried first, because after the create the record holds EMP and no longer shows
// what the drop would have left.
TEST(Ddl, FoldsNamesInTheRuntimesRecordsExceptWhenDropping) {
    ScriptedDb db(kOracle);
    TableSketch table(db, "hr", "emp", {{"id"}});
    table.SendInList(Code::DropTable);
    EXPECT_EQ(platform::ViewOf(table.Record().name), u"emp");

    table.SendInList(Code::CreateTable);
    EXPECT_EQ(platform::ViewOf(table.Record().owner), u"HR");
    EXPECT_EQ(platform::ViewOf(table.Record().name), u"EMP");
    EXPECT_EQ(platform::ViewOf(table.Column(0).name), u"ID");
}

TEST(Ddl, KeepsALongStatementWholeWhileKeysAreAddedToIt) {
    const std::string longDefault = "'" + std::string(9000, 'x') + "'";
    // The same statements must come out with the option off and on.
    for (const bool ddlOption : {false, true}) {
        ScriptedDb db(kSqlServer);
        db.Request().ddlOption = ddlOption;
        // A finished statement waits in front of the long one. The keys added later must go to the
        // CREATE TABLE and leave this one untouched.
        TableSketch(db, "", "earlier").SendInList(Code::DropTable);
        TableSketch table(db, "", "t", {{"a"}, TextColumn("b", 9, longDefault)});
        // The value given with the create comes back with the key: argumentA is set to 0 before
        // the key is sent, and the request must put 77 there again.
        db.Request().argumentA = 77;
        table.SendInList(Code::CreateTable);

        db.Request().argumentA = 0;
        PrimaryKeyRecord& key = table.PrimaryKey("pk", {1});
        SendKey(db, Code::BuildPrimaryKeyElement, &key);
        EXPECT_EQ(+db.Request().argumentA, 77U);
        EXPECT_EQ(+db.Request().countArgument, 1);
        // An empty list of keys is no error. It adds nothing and leaves the statement open for the
        // two keys that follow.
        SendKeys(db, Code::BuildForeignKeyElements, {});
        // Both keys land before the closing bracket, in the order given. An empty owner leaves the
        // bare name u, while the owner "o" gives o.v.
        SendKeys(db, Code::BuildForeignKeyElements,
                 {table.ForeignKey("f", {1}, "", "u"), table.ForeignKey("g", {2}, "o", "v")});

        EXPECT_EQ(
            db.TakeStatements(),
            (Rows{
                "DROP TABLE earlier",
                "CREATE TABLE t (a int NOT NULL ,b varchar(9) NULL DEFAULT " + longDefault +
                    ", CONSTRAINT pk PRIMARY KEY NONCLUSTERED (a), CONSTRAINT f FOREIGN KEY (a) REFERENCES u"
                    ", CONSTRAINT g FOREIGN KEY (b) REFERENCES o.v)"}));
    }
}

TEST(Keys, ReplacesAPrimaryKeyWhoseOldRecordHasNoTable) {
    ScriptedDb db(kSqlServer);
    TableSketch table(db, "dbo", "emp", {{"id"}});
    PrimaryKeyRecord& key = table.PrimaryKey("pk_emp", {1});
    // Dropping a constraint takes just its name, so column 7, which the table does not have, does
    // no harm in the old record. In a new key a missing column is an error.
    PrimaryKeyRecord& old = table.PrimaryKey("pk_old", {7});  // on a column that is gone
    // Without a table of its own the old key is dropped from the table of the new key, here
    // dbo.emp.
    old.table = nullptr;
    SendKey(db, Code::ChangePrimaryKey, &key, &old);

    // The result is the number of statements made, one to drop and one to add.
    EXPECT_EQ(+db.Request().result, 2U);
    EXPECT_EQ(db.TakeStatements(),
              (Rows{"ALTER TABLE dbo.emp DROP CONSTRAINT pk_old",
                    "ALTER TABLE dbo.emp ADD CONSTRAINT pk_emp PRIMARY KEY NONCLUSTERED (id)"}));
}

// Keys are paired by name without regard to case. "gone" has no new partner and is dropped first.
// The rest follows the order of the new list: "new" is added, "same" yields nothing, and "MOVED"
// goes from column 1 to column 2, so the old spelling is dropped and the new one added.
TEST(Keys, ChangesOnlyTheForeignKeysThatDiffer) {
    ScriptedDb db(kSqlServer);
    TableSketch table(db, "", "t", {{"a"}, {"b"}});
    TableSketch before(db, "", "t");
    ForeignKeyRecord& marked = table.ForeignKey("marked", {1}, "", "u");
    // The mark alone forces a drop and an add. The same record is passed as old and new key, so a
    // comparison of the two would find no difference.
    marked.changed = 1;
    SendKeys(db, Code::ChangeForeignKeys,
             {table.ForeignKey("new", {1}, "", "u"), table.ForeignKey("same", {1}, "", "u"),
              table.ForeignKey("MOVED", {2}, "", "u"), marked},
             {before.ForeignKey("same", {1}, "", "u"), before.ForeignKey("moved", {1}, "", "u"), marked,
              before.ForeignKey("gone", {1}, "", "u")});

    EXPECT_EQ(db.TakeStatements(), (Rows{
                                       "ALTER TABLE t DROP CONSTRAINT gone",
                                       "ALTER TABLE t ADD CONSTRAINT new FOREIGN KEY (a) REFERENCES u",
                                       "ALTER TABLE t DROP CONSTRAINT moved",
                                       "ALTER TABLE t ADD CONSTRAINT MOVED FOREIGN KEY (b) REFERENCES u",
                                       "ALTER TABLE t DROP CONSTRAINT marked",
                                       "ALTER TABLE t ADD CONSTRAINT marked FOREIGN KEY (a) REFERENCES u",
                                   }));
}

TEST(Keys, AlwaysHaveADeleteRuleAfterOnDelete) {
    struct Case {
        std::uint8_t first, second, third;
        std::string rule;
    };
    ScriptedDb db(kDb2, "DelimitIdentifier=0");
    TableSketch table(db, "", "T", {{"A"}});
    // The flags are looked at in order and the first one set wins: 1, 1, 1 gives RESTRICT, 0, 1, 1
    // gives CASCADE and 0, 0, 1 gives SET NULL. With no flag set the rule is RESTRICT too, so ON
    // DELETE is not left without a word after it.
    for (const Case& c :
         {Case{0, 0, 0, "RESTRICT"}, {1, 1, 1, "RESTRICT"}, {0, 1, 1, "CASCADE"}, {0, 0, 1, "SET NULL"}}) {
        ForeignKeyRecord& key = table.ForeignKey("F", {1}, "", "U");
        key.deleteRule1 = c.first;
        key.deleteRule2 = c.second;
        key.deleteRule3 = c.third;
        // No old keys are passed, so the request yields a plain ADD with no DROP before it.
        SendKeys(db, Code::ChangeForeignKeys, {key});
        EXPECT_EQ(db.TakeStatements(),
                  Rows{"ALTER TABLE T ADD CONSTRAINT F FOREIGN KEY (A) REFERENCES U ON DELETE " + c.rule});
    }
}

// The title and the display texts.
Rows DeleteRulesOf(const ScriptedServer& server) {
    ScriptedDb db(server);
    DeleteRuleList list{};
    db.Request().argument = &list;
    db.Send(Code::ListDeleteRules);
    // The pointer is kept from the first answer and read after the second request. If that request
    // freed or reused the texts, the rows below would come out wrong.
    const char16_t* text = list.displayTexts;
    db.Send(Code::ListDeleteRules);  // leaves the first answer valid

    Rows rows{platform::Utf16ToUtf8(platform::ViewOf(list.title))};
    // The texts lie one behind the other, each closed by a null character. A text of 4 characters
    // therefore moves the pointer on by 5, and the count ends the loop.
    for (int i = 0; i < list.count; ++i, text += platform::ViewOf(text).size() + 1)
        rows.push_back(platform::Utf16ToUtf8(text));
    return rows;
}

TEST(Keys, ListsTheServersDeleteRules) {
    EXPECT_EQ(DeleteRulesOf(kDb2),
              (Rows{"On Delete of Primary Table Row", "Disallow if Dependent Rows Exist (RESTRICT)",
                    "Delete any Dependent Rows (CASCADE)", "Set Dependent Columns to NULL (SET NULL)"}));
    // This server has no SET NULL entry, and its word for refusing the delete is NO ACTION instead
    // of RESTRICT.
    EXPECT_EQ(DeleteRulesOf(kSqlServer),
              (Rows{"On Delete of Primary Table Row", "Disallow if Dependent Rows Exist (NO ACTION)",
                    "Delete any Dependent Rows (CASCADE)"}));
    // A server without a list of rules gives an empty title and a count of 0, so the single row
    // here is the title.
    EXPECT_EQ(DeleteRulesOf(kOdbcEscape), Rows{""});
}

TEST(Ddl, RefusesAnIncompleteRequestAndLeavesNoStatement) {
    ScriptedDb db(kSqlServer);
    TableSketch table(db, "", "t", {{"a"}});
    PrimaryKeyRecord& key = table.PrimaryKey("k", {1});
    // Column numbers in a key count from 1. Both 0 and, in a table with one column, 2 are refused
    // with the name of the key and the number.
    PrimaryKeyRecord& zero = table.PrimaryKey("k", {0});
    PrimaryKeyRecord& overfull = table.PrimaryKey("k", {1});
    overfull.keyCount = 33;
    PrimaryKeyRecord& tableless = table.PrimaryKey("k", {1});
    tableless.table = nullptr;

    // The requests are wrapped in functions so that each runs in the loop below, after a fresh
    // DROP TABLE, and not while this table is built. In the case with a faulty new key and a valid
    // old one, not even the DROP CONSTRAINT may remain.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { SendKey(db, Code::CreateTable, nullptr); }, "The request has no table record."},
        {[&] { SendKeys(db, Code::AddColumns, {}); }, "The request has no table record."},
        {[&] { table.SendInList(Code::CreateIndex); }, "The request has no index record."},
        {[&] { table.SendInList(Code::DropIndex); }, "The request has no index record."},
        {[&] { SendKey(db, Code::ChangePrimaryKey, nullptr); }, "The request has no primary key record."},
        {[&] { SendKey(db, Code::ChangePrimaryKey, &tableless); }, "The request has no table record."},
        {[&] { SendKey(db, Code::ChangePrimaryKey, &overfull); }, "Key k has an invalid number of columns."},
        {[&] { SendKey(db, Code::ChangePrimaryKey, &zero, &key); },
         "Key k names column 0, which its table does not have."},
        {[&] {
             SendKeys(db, Code::ChangeForeignKeys, {table.ForeignKey("f", {1, 2}, "", "u")});
         },
         "Key f names column 2, which its table does not have."},
        {[&] { SendKey(db, Code::BuildPrimaryKeyElement, &key); },
         "No CREATE TABLE statement to add the key to."},
    };
    for (const auto& [send, message] : cases) {
        // This puts a good statement in place first. The empty list afterwards shows that a
        // refused request also discards what was waiting. For the last case it supplies a waiting
        // statement that is not a CREATE TABLE.
        table.SendInList(Code::DropTable);
        send();
        EXPECT_EQ(Outcome(db), "999 " + message);
        EXPECT_EQ(db.TakeStatements(), Rows{}) << message;
    }
}

// Where a test puts the name that it tries.
enum class Place {
    Table,
    Owner,
    Column,
    Index,
    Key,
    ReferencedOwner,
    ReferencedTable,
    // These two names go into the getIdentity template, not into a DDL statement.
    IdentityTable,
    IdentityColumn
};

// The statements that a request writes or sends with the name in that place, and then its outcome unless it
// succeeds.
Rows StatementsWithNameAt(Place place, const std::string& name) {
    // The settings do not turn quoting on, so names reach the statement as they are given.
    ScriptedDb db(kSqlServer, "getIdentity='select max(&ColumnName) from &TableName'");
    // Gives the tried name for the place under test and the usual one everywhere else, so a
    // refusal can be traced to a single name.
    const auto at = [&](Place where, std::string_view usual) {
        return where == place ? name : std::string(usual);
    };
    const std::string owner = at(Place::Owner, "dbo");
    const std::string column = at(Place::Column, "a");
    TableSketch table(db, owner, at(Place::Table, "t"), {{column}});
    Rows statements;
    switch (place) {
    case Place::Index:
        table.AddIndex(name);
        table.SendInList(Code::CreateIndex);
        break;
    case Place::Key: SendKey(db, Code::ChangePrimaryKey, &table.PrimaryKey(name, {1})); break;
    case Place::ReferencedOwner:
    case Place::ReferencedTable:
        SendKeys(
            db, Code::ChangeForeignKeys,
            {table.ForeignKey("f", {1}, at(Place::ReferencedOwner, "dbo"), at(Place::ReferencedTable, "r"))});
        break;
    case Place::IdentityTable:
    case Place::IdentityColumn: {
        std::int32_t value = 0;
        db.Request().argument = &value;
        db.Request().textArgument1 = db.Keep(at(Place::IdentityTable, "t"));
        db.Request().textArgument2 = db.Keep(at(Place::IdentityColumn, "id"));
        db.Send(Code::GetIdentityValue);
        // The identity query goes straight to the bridge and not into the list of statements, so
        // its text is taken from the recorded calls.
        for (const BridgeCall& call : db.bridge.CallsTo(Slot::ExecuteScalar))
            statements.push_back(platform::Utf16ToUtf8(call.arguments.at(0).Text()));
        // The request still points to the local value, which ends with this block, while db is
        // used further below.
        db.Request().argument = nullptr;
        break;
    }
    default: table.SendInList(Code::CreateTable);
    }
    for (const std::string& statement : db.TakeStatements()) statements.push_back(statement);
    // A refused name gives exactly one row, its message. A statement left behind would add a
    // second row and make the comparison fail.
    if (db.Request().returnCode != ReturnCode::Success) statements.push_back(Outcome(db));
    return statements;
}

// With quoting off a name stands in the statement as the request gives it, so one that the server would not
// read as that name alone could run other SQL. Such a request is refused, and nothing is generated or sent.
// A name is made of parts joined by dots, each of them one identifier: bare, or delimited by the caller. An
// owner may have two parts, a table that carries its owner three, and any other name one.
TEST(Ddl, TakesOnlyNamesMadeOfWholeIdentifiersWhileQuotingIsOff) {
    // The same text is tried bare and in double quotes. Delimited, it is one odd but whole
    // identifier and is accepted. Bare, its blanks, brackets and semicolons get it refused.
    const std::string injection = "t (x int); create table injected (y int); create table u";
    const std::string refused = "refused";
    // A delimiter inside a delimited name must be doubled: [a]]b] is one name, whereas [a]b] ends
    // at its first closing bracket and has text left over, and [a]] is not closed at all. The
    // number of parts depends on the place: "dbo.t" passes as an identity table but not as a
    // referenced table, whose owner is given separately.
    const struct {
        Place place;
        std::string name, statement;
    } cases[] = {
        {Place::Table, "#t$1", "CREATE TABLE dbo.#t$1 (a int NOT NULL )"},
        {Place::Table, "a@b", "CREATE TABLE dbo.a@b (a int NOT NULL )"},
        {Place::Table, "\"a b\"", "CREATE TABLE dbo.\"a b\" (a int NOT NULL )"},
        {Place::Table, "[a b]", "CREATE TABLE dbo.[a b] (a int NOT NULL )"},
        {Place::Table, "\"a\"\"b\"", "CREATE TABLE dbo.\"a\"\"b\" (a int NOT NULL )"},
        {Place::Table, "[a]]b]", "CREATE TABLE dbo.[a]]b] (a int NOT NULL )"},
        {Place::Table, "[a\"b]", "CREATE TABLE dbo.[a\"b] (a int NOT NULL )"},
        {Place::Table, "\"" + injection + "\"", "CREATE TABLE dbo.\"" + injection + "\" (a int NOT NULL )"},
        {Place::Table, injection, refused},
        {Place::Table, "a b", refused},
        {Place::Table, "t;", refused},
        {Place::Table, "(t)", refused},
        {Place::Table, "a,b", refused},
        {Place::Table, "t--", refused},
        {Place::Table, "t/*", refused},
        {Place::Table, "@a", refused},
        {Place::Table, "db.t", refused},
        {Place::Table, "\"db\".\"t\"", refused},
        {Place::Table, "\"\"", refused},
        {Place::Table, "[]", refused},
        {Place::Table, "\"a", refused},
        {Place::Table, "\"a\"\"", refused},
        {Place::Table, "\"a\"b\"", refused},
        {Place::Table, "[a]]", refused},
        {Place::Table, "[a]b]", refused},
        {Place::Table, "\"a\" ", refused},
        {Place::Table, " a", refused},
        {Place::Owner, "db.dbo", "CREATE TABLE db.dbo.t (a int NOT NULL )"},
        {Place::Owner, "\"my db\".[dbo]", "CREATE TABLE \"my db\".[dbo].t (a int NOT NULL )"},
        {Place::Owner, "db.dbo.x", refused},
        {Place::Owner, "db..dbo", refused},
        {Place::Owner, "db.", refused},
        {Place::Owner, ".dbo", refused},
        {Place::Owner, "db. dbo", refused},
        {Place::Owner, "o'k", refused},
        {Place::Column, "[a b]", "CREATE TABLE dbo.t ([a b] int NOT NULL )"},
        {Place::Column, "a@b", "CREATE TABLE dbo.t (a@b int NOT NULL )"},
        {Place::Column, "a b", refused},
        {Place::Column, "t.a", refused},
        {Place::Index, "\"i-x\"", "CREATE INDEX \"i-x\" ON dbo.t (a )"},
        {Place::Index, "i-x", refused},
        {Place::Key, "[k;]", "ALTER TABLE dbo.t ADD CONSTRAINT [k;] PRIMARY KEY NONCLUSTERED (a)"},
        {Place::Key, "k;", refused},
        {Place::ReferencedOwner, "db.dbo",
         "ALTER TABLE dbo.t ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES db.dbo.r"},
        {Place::ReferencedOwner, "db.dbo.x", refused},
        {Place::ReferencedTable, "\"r)\"",
         "ALTER TABLE dbo.t ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES dbo.\"r)\""},
        {Place::ReferencedTable, "r)", refused},
        {Place::ReferencedTable, "dbo.r", refused},
        {Place::IdentityTable, "\"Order Details\"", "select max(id) from \"Order Details\""},
        {Place::IdentityTable, "dbo.t", "select max(id) from dbo.t"},
        {Place::IdentityTable, "db.dbo.[t 1]", "select max(id) from db.dbo.[t 1]"},
        {Place::IdentityTable, "\"main\".\"t\"", "select max(id) from \"main\".\"t\""},
        {Place::IdentityTable, "a.db.dbo.t", refused},
        {Place::IdentityTable, "t; drop table x", refused},
        {Place::IdentityColumn, "\"id\"", "select max(\"id\") from t"},
        {Place::IdentityColumn, "i.d", refused},
    };
    for (const auto& [place, name, statement] : cases) {
        // The message repeats the name exactly as given, without doubling quotes inside it. A case
        // marked as refused expects this text and no statement.
        const std::string expected =
            statement != refused
                ? statement
                : "999 The name \"" + name +
                      "\" cannot stand in a statement without quote characters, and quoting is off.";
        EXPECT_EQ(StatementsWithNameAt(place, name), Rows{expected}) << name;
    }
}

TEST(Ddl, LeavesNoStatementWhenTheRuntimeRunsOutOfMemory) {
    ScriptedDb db(kSqlServer);
    TableSketch table(db, "", "t", {TextColumn("a", 9, std::string(3000, '1'))});
    PrimaryKeyRecord& key = table.PrimaryKey("k", {1});
    ExpectFailureForEachAllocation([&] {
        // The three requests form one attempt, and && ends it at the first failure. Success leaves
        // three statements: the CREATE TABLE with its key, and a DROP and an ADD for the changed
        // key. A failure in the last request must also take away the CREATE TABLE that was already
        // complete.
        const bool built = table.SendInList(Code::CreateTable) == ReturnCode::Success &&
                           SendKey(db, Code::BuildPrimaryKeyElement, &key) == ReturnCode::Success &&
                           SendKey(db, Code::ChangePrimaryKey, &key, &key) == ReturnCode::Success;
        EXPECT_EQ(db.TakeStatements().size(), built ? 3U : 0U);
        return built;
    });
}

TEST(OuterJoin, IsRefusedRatherThanCut) {
    ScriptedDb db(kSqlServer, "OJSyntax='VQ'");
    // The buffer really has room for 7 characters, so the capacity given in the request decides
    // the outcome, not the memory behind it.
    char16_t output[7] = u"old";
    OuterJoinRequest join{u"a", u"b", u"=", u"a", output, 6};
    // The request carries the address of the join record in its text field, hence the cast.
    db.Request().sqlText = reinterpret_cast<char16_t*>(&join);
    db.Send(Code::SetOuterJoinSyntax);
    EXPECT_EQ(Outcome(db), "999 The outer join condition does not fit into its buffer.");
    EXPECT_EQ(platform::ViewOf(output), u"old");

    // The capacity includes the closing null: "a *= b" has 6 characters and needs 7. With 6 the
    // request is refused and the old content stays whole.
    join.capacity = 7;
    db.Send(Code::SetOuterJoinSyntax);
    EXPECT_EQ(platform::ViewOf(output), u"a *= b");
}

TEST(IdentityTemplate, IsFilledInWithDelimitedAndEscapedNames) {
    struct Case {
        std::string setting, table, expected;
    };
    // Placeholders match in any case, and an unknown one such as &128 stays in the text. Inside a
    // string literal the apostrophe of a name is doubled, but an apostrophe in a comment does not
    // open a literal, so "i'd" after it is unchanged. A name that is already delimited is not
    // quoted again, and "::c" disappears together with its blank.
    const Case cases[] = {
        {"select max(&TableName.&columnname) from &TableName", "t", R"(select max("t"."i'd") from "t")"},
        {"select &TableName", R"(a"b)", R"(select "a""b")"},
        {"select &TableName", R"("dbo"."t")", R"(select "dbo"."t")"},
        {"select f(''&TableName'') /* ' */, &ColumnName", "t');--",
         R"(select f('"t'');--"') /* ' */, "i'd")"},
        {"select a &128, b ::c from t", "t", "select a &128, b from t"},
        {"select &TableName[", "t", ""},
    };
    for (const Case& c : cases) {
        ScriptedDb db(kSqlServer, "DelimitIdentifier=1,getIdentity=\"" + c.setting + "\"");
        std::int32_t value = 0;
        db.Request().argument = &value;
        db.Request().textArgument1 = db.Keep(c.table);
        db.Request().textArgument2 = db.Keep("i'd");
        db.Send(Code::GetIdentityValue);

        const std::vector<BridgeCall> calls = db.bridge.CallsTo(Slot::ExecuteScalar);
        // A template that yields no query makes no bridge call, so the empty text stands for that
        // and the arguments are not touched. The request still succeeds, as the next check shows.
        EXPECT_EQ(calls.empty() ? "" : platform::Utf16ToUtf8(calls[0].arguments[0].Text()), c.expected);
        EXPECT_EQ(Outcome(db), "0");
    }
}

std::string CatalogOwnerOf(DbTransaction& db) {
    db.Send(Code::GetCatalogOwner);
    const auto* owner = db.Request().ResultAs<const char16_t>();
    // A null result means that the server has no catalog owner, which is different from an empty
    // name.
    return owner ? platform::Utf16ToUtf8(owner) : "none";
}

TEST(CatalogOwner, IsTheSettingOrTheServersDefaultOrTheUser) {
    struct Case {
        ScriptedServer server;
        std::string dbParm, expected;
    };
    // The setting goes before the default dbo, and Oracle folds it to upper case. The ODBC escape
    // server has no owner even when one is set. The generic server falls back to the user ann, and
    // an unknown server kind gets none.
    const Case cases[] = {
        {kSqlServer, "", "dbo"},
        {kSqlServer, "VQCatalogOwner='Sales'", "Sales"},
        {kOracle, "VQCatalogOwner='scott'", "SCOTT"},
        {kOdbcEscape, "VQCatalogOwner='dbo'", "none"},
        {kGeneric, "", "ann"},
        {{kGeneric.providerNamespace, ServerKind{42}, 0, u""}, "", "none"},
    };
    for (const Case& c : cases) {
        ScriptedDb db(c.server, c.dbParm);
        EXPECT_EQ(CatalogOwnerOf(db), c.expected);

        DbTransaction further;
        // The further transaction gets a default owner of its own before it shares the connection.
        // Its answer must still match the first one, so for the generic server it is ann and not
        // bob.
        further.Request().defaultOwner = further.GetPool().Copy(u"bob").release();
        further.ShareConnectionOf(db);
        EXPECT_EQ(CatalogOwnerOf(further), c.expected);
    }
}

TEST(CatalogOwner, ThatCannotStandBareRefusesCatalogStatementsWhileQuotingIsOff) {
    // The doubled apostrophe in the setting stands for one, so the owner is o'k.
    ScriptedDb db(kSqlServer, "VQCatalogOwner='o''k'");
    TableSketch table(db, "ann", "t", {{"a"}});
    const std::string refused =
        "999 The name \"o'k\" cannot stand in a statement without quote characters, and quoting is off.";
    table.Ask(Code::GetTableAttributes);
    EXPECT_EQ(Outcome(db), refused);
    table.SendInList(Code::SaveTableAttributes);
    EXPECT_EQ(Outcome(db), refused);
    EXPECT_EQ(db.TakeStatements(), Rows{});
    // Reading the attributes is refused as well as saving them, and it is refused before any query
    // reaches the bridge.
    EXPECT_EQ(db.bridge.CallsTo(Slot::QueryRows).size() + db.bridge.CallsTo(Slot::QueryExists).size(), 0U);

    // This turns quoting on and does not repeat the owner, yet o'k stays in force: the same
    // request now succeeds and writes it in double quotes.
    db.ChangeDbParm("DelimitIdentifier=1");
    table.SendInList(Code::SaveTableAttributes);
    EXPECT_EQ(Outcome(db), "0");
    const Rows statements = db.TakeStatements();
    EXPECT_EQ(statements.size(), 2U);
    for (const std::string& statement : statements)
        EXPECT_NE(statement.find("\"o'k\".vqcat"), std::string::npos) << statement;
}

TEST(CatalogOwner, MayHaveTwoPartsOrBeDelimitedWhileQuotingIsOff) {
    // The catalog owner follows the rule for owners, so two parts are allowed, bare or delimited.
    for (const std::string owner : {"db.dbo", "\"my db\".[dbo]"}) {
        ScriptedDb db(kSqlServer, "VQCatalogOwner='" + owner + "'");
        TableSketch table(db, "ann", "t", {{"a"}});
        table.SendInList(Code::SaveTableAttributes);
        EXPECT_EQ(Outcome(db), "0");
        const Rows statements = db.TakeStatements();
        EXPECT_EQ(statements.size(), 2U);
        // The owner must appear in both statements exactly as set, with no further quotes,
        // directly in front of the catalog table's name.
        for (const std::string& statement : statements)
            EXPECT_NE(statement.find(owner + ".vqcat"), std::string::npos) << statement;
    }
}

}  // namespace
}  // namespace vq::test
