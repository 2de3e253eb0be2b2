// Every kind of generated statement, written out for each of the eight kinds of server.

#include <functional>

#include "platform/text.h"
#include "tests/support/schema_records.h"

namespace vq::test {
namespace {

using Code = FunctionCode;

// The statements of a request with "; " between them, or how it failed.
std::string Generated(DbTransaction& db) {
    // The statements are taken even when the request failed, because a failure must leave none
    // behind.
    const Rows statements = db.TakeStatements();
    if (db.Request().returnCode != ReturnCode::Success) {
        EXPECT_EQ(statements, Rows{});
        return Outcome(db);
    }
    // On success the request's result is the number of statements. The plus makes a plain value of
    // the field, so EXPECT_EQ binds its reference to a copy.
    EXPECT_EQ(+db.Request().result, statements.size());
    std::string joined;
    for (const std::string& statement : statements) joined += (joined.empty() ? "" : "; ") + statement;
    return joined;
}

// One table with an index and two keys, built anew for each connection. The members are
// initialized in the order they are declared, so db and table must stay ahead of the references
// that are taken from them. A test case changes the records through these references before it
// sends its request.
struct Scene {
    ScriptedDb& db;
    TableSketch table{db, "Hr", "Emp", {{"Id"}, TextColumn("Name", 20, "'x'")}};
    IndexRecord& index = table.AddIndex("Ix");
    // {2, 1} makes the key ("Name","Id"), the reverse of the table's column order, so a builder
    // that ignored the key's own order would be noticed.
    PrimaryKeyRecord& primaryKey = table.PrimaryKey("Pk", {2, 1});
    ForeignKeyRecord& foreignKey = table.ForeignKey("Fk", {1}, "Hr", "Dept");

    std::string Send(Code code) {
        table.SendInList(code);
        return Generated(db);
    }

    // What a key request adds to a table of no columns.
    std::string Extend(const std::function<void()>& sendKeys) {
        // The table has neither owner nor columns, so the key clause comes right after the
        // parenthesis with its comma: CREATE TABLE "T" (, CONSTRAINT ... The statements are taken
        // only after the keys were sent, since these extend the CREATE TABLE that is still being
        // built.
        TableSketch(db, "", "T").SendInList(Code::CreateTable);
        sendKeys();
        return Generated(db);
    }

    // Answers the query that the request hands to the bridge to read an object's source, not the
    // source itself. The name goes both into the record and along with the request.
    std::string SourceQuery(Code code, std::string_view name) {
        ProcedureRecord procedure{};
        platform::CopyTruncated(procedure.name, platform::Utf8ToUtf16(name));
        // The quote in the owner has to come out doubled, as 'O''Hr', wherever a server's query
        // names the owner. Record and request share the one kept text.
        procedure.owner = db.Request().ownerName = db.Keep("O'Hr");
        // Used only where the name brings no number of its own: on SqlServer p gives number=3, but
        // p'q;2 gives number=2 and the name p'q. A view's name is not split, so v';1 stays whole.
        procedure.groupNumber = 3;
        db.Request().argument = &procedure;
        db.Send(code, name);
        db.TakeResultText();
        const std::vector<BridgeCall> calls = db.bridge.CallsTo(Slot::GetObjectText);
        // A request that is refused never gets as far as the bridge, as with the name p;1 or 1=1,
        // and then its error is the answer.
        return calls.empty() ? Outcome(db) : platform::Utf16ToUtf8(calls[0].arguments[0].Text());
    }

    std::string OuterJoins() {
        std::string joined;
        // The outer column is in turn the left one, the right one and neither of the two. The last
        // case must give a plain a.x = b.y.
        for (const char16_t* outer : {u"a.x", u"b.y", u"c.z"}) {
            // The old text must be overwritten. The longest result, a.x (+) = b.y, takes 13
            // characters and its terminator, so it fits in 16.
            char16_t output[16] = u"old";
            OuterJoinRequest join{u"a.x", u"b.y", u"=", outer, output, std::size(output)};
            // This request carries its structure in the field for the SQL text, hence the cast.
            // The structure and its output buffer are locals, so they must be read and filled
            // before Send returns.
            db.Request().sqlText = reinterpret_cast<char16_t*>(&join);
            if (db.Send(Code::SetOuterJoinSyntax) != ReturnCode::Success) return Outcome(db);
            joined += (joined.empty() ? "" : "; ") + platform::Utf16ToUtf8(output);
        }
        return joined;
    }
};

// The values are indexes into kServers, so the two lists must keep the same order.
enum Server { Orv, Pellora, SqlServer, Oracle, Informix, Db2, Escape, Generic };

constexpr ScriptedServer kServers[] = {kOrv,      kSqlPellora, kSqlServer,  kOracle,
                                       kInformix, kDb2,        kOdbcEscape, kGeneric};

// One text and the servers that share it. A server that appears in none of a statement's
// expectations is not tested for it, as with PackageSource, which names Oracle alone.
struct Expectation {
    std::vector<Server> servers;
    std::string_view text;  // with names delimited; without the double quotes when they are not
};

// The name becomes part of the test's name, so it must be unique and consist of letters, digits
// and underscores.
struct Statement {
    std::string name;
    std::function<std::string(Scene&)> generate;
    std::vector<Expectation> expectations;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName uses it to name the tests.
// Without it a statement would have no usable name.
void PrintTo(const Statement& statement, std::ostream* out) {
    *out << statement.name;
}

// Deleting columns reports the same pattern as modifying them, so both tables of expectations use
// this text.
constexpr std::string_view kNoAlterTemplate = "999 Fail to get element pattern: AddColumn/ModifyColumn.";

// The spacing and the case of names are part of what is expected. Oracle and Db2, for instance,
// put the table's name in capitals in CREATE TABLE and DROP TABLE but leave it as "Hr"."Emp" in
// ALTER TABLE. Texts that begin with 999 are errors, in the form that Outcome gives them.
const Statement kStatements[] = {
    {"CreateTable",
     [](Scene& s) { return s.Send(Code::CreateTable); },
     {{{Orv}, R"(CREATE TABLE "Hr"."Emp" ("Id" int NOT NULL,"Name" varchar(20) DEFAULT 'x' NULL ))"},
      {{Pellora, SqlServer},
       R"(CREATE TABLE "Hr"."Emp" ("Id" int NOT NULL ,"Name" varchar(20) NULL DEFAULT 'x'))"},
      {{Oracle}, R"(CREATE TABLE "HR"."EMP" ("ID" ????? NOT NULL,"NAME" VARCHAR2(20) DEFAULT 'x' NULL ))"},
      {{Informix}, R"(CREATE TABLE "Hr"."Emp" ("Id" int NOT NULL,"Name" varchar(20) DEFAULT 'x' ))"},
      {{Db2}, R"(CREATE TABLE "HR"."EMP" ("ID" int NOT NULL ,"NAME" varchar(20) DEFAULT 'x'))"},
      {{Escape}, R"(CREATE TABLE "emp" ("Id" int NOT NULL,"Name" varchar(20) ))"},
      {{Generic}, R"(CREATE TABLE "Hr"."Emp" ("Id" int NOT NULL,"Name" varchar(20) NULL ))"}}},
    {"CreateIndex",
     [](Scene& s) { return s.Send(Code::CreateIndex); },
     {{{Orv, Pellora, SqlServer, Informix, Generic}, R"(CREATE INDEX "Ix" ON "Hr"."Emp" ("Id" ,"Name" ))"},
      {{Oracle}, R"(CREATE INDEX "IX" ON "Hr"."Emp" ("Id" ASC,"Name" ASC))"},
      {{Db2}, R"(CREATE INDEX "Hr"."IX" ON "Hr"."Emp" ("Id" ,"Name" ))"},
      {{Escape}, R"(CREATE INDEX "Ix" ON "Emp" ("Id","Name"))"}}},
    {"CreateUniqueClusteredDescendingIndex",
     [](Scene& s) {
         // Of these servers only SqlServer writes CLUSTERED for an index. Escape writes neither
         // that nor DESC, and keeps just UNIQUE.
         s.index.unique = s.index.clustered = 1;
         s.index.ascending = 0;
         return s.Send(Code::CreateIndex);
     },
     {{{Orv, Pellora, Informix, Generic},
       R"(CREATE UNIQUE INDEX "Ix" ON "Hr"."Emp" ("Id" DESC,"Name" DESC))"},
      {{SqlServer}, R"(CREATE UNIQUE CLUSTERED INDEX "Ix" ON "Hr"."Emp" ("Id" DESC,"Name" DESC))"},
      {{Oracle}, R"(CREATE UNIQUE INDEX "IX" ON "Hr"."Emp" ("Id" DESC ,"Name" DESC ))"},
      {{Db2}, R"(CREATE UNIQUE INDEX "Hr"."IX" ON "Hr"."Emp" ("Id" DESC,"Name" DESC))"},
      {{Escape}, R"(CREATE UNIQUE INDEX "Ix" ON "Emp" ("Id","Name"))"}}},
    {"AddColumns",
     [](Scene& s) { return s.Send(Code::AddColumns); },
     {{{Orv}, R"(ALTER TABLE "Hr"."Emp" ADD "Id" int NOT NULL,"Name" varchar(20) DEFAULT 'x' NULL)"},
      {{Pellora}, R"(ALTER TABLE "Hr"."Emp" ADD "Id" int NOT NULL ,ADD "Name" varchar(20) NULL DEFAULT 'x')"},
      {{SqlServer}, R"(ALTER TABLE "Hr"."Emp" ADD "Id" int NOT NULL ,"Name" varchar(20) NULL DEFAULT 'x')"},
      {{Oracle}, R"(ALTER TABLE "Hr"."Emp" ADD ("ID" ????? NOT NULL,"NAME" VARCHAR2(20) DEFAULT 'x' NULL ))"},
      {{Informix}, R"(ALTER TABLE "Hr"."Emp" ADD ("Id" int NOT NULL,"Name" varchar(20) DEFAULT 'x' ))"},
      {{Db2},
       R"(ALTER TABLE "Hr"."Emp" ADD COLUMN "ID" int NOT NULL ADD COLUMN "NAME" varchar(20) DEFAULT 'x')"},
      {{Escape}, R"(ALTER TABLE "Emp" ADD COLUMN "Id" int NOT NULL ADD COLUMN "Name" varchar(20))"},
      {{Generic}, R"(ALTER TABLE "Hr"."Emp" ADD "Id" int NOT NULL,"Name" varchar(20) NULL)"}}},
    {"ModifyColumns",
     [](Scene& s) { return s.Send(Code::ModifyColumns); },
     {{{Pellora}, R"(ALTER TABLE "Hr"."Emp" MODIFY "Id" int ,MODIFY "Name" varchar(20) DEFAULT 'x')"},
      {{Oracle}, R"(ALTER TABLE "Hr"."Emp" MODIFY ("ID" ?????,"NAME" VARCHAR2(20)))"},
      {{Orv, SqlServer, Informix, Db2, Escape, Generic}, kNoAlterTemplate}}},
    {"DeleteColumns",
     [](Scene& s) { return s.Send(Code::DeleteColumns); },
     {{{Pellora}, R"(ALTER TABLE "Hr"."Emp" DELETE "Id",DELETE "Name")"},
      {{Informix}, R"(ALTER TABLE "Hr"."Emp" DROP "Id",DROP "Name")"},
      {{Escape}, R"(ALTER TABLE "Emp" DROP COLUMN "Id"; ALTER TABLE "Emp" DROP COLUMN "Name")"},
      {{Orv, SqlServer, Oracle, Db2, Generic}, kNoAlterTemplate}}},
    {"DropTable",
     [](Scene& s) { return s.Send(Code::DropTable); },
     {{{Orv, Pellora, SqlServer, Informix, Generic}, R"(DROP TABLE "Hr"."Emp")"},
      {{Oracle, Db2}, R"(DROP TABLE "HR"."EMP")"},
      {{Escape}, R"(DROP TABLE "Emp")"}}},
    {"DropView",
     [](Scene& s) {
         // Views are dropped with the same function code as tables, and this flag alone decides
         // between them. Escape can drop a table but not a view, and its error still speaks of
         // DropTable.
         s.table.Record().isView = 1;
         return s.Send(Code::DropTable);
     },
     {{{Orv, Pellora, SqlServer, Informix, Generic}, R"(DROP VIEW "Hr"."Emp")"},
      {{Oracle, Db2}, R"(DROP VIEW "HR"."EMP")"},
      {{Escape}, "999 Fail to get element pattern: DropTable."}}},
    {"DropIndex",
     [](Scene& s) { return s.Send(Code::DropIndex); },
     {{{Orv, SqlServer, Escape, Generic}, R"(DROP INDEX "Emp"."Ix")"},
      {{Pellora, Oracle, Informix}, R"(DROP INDEX "Ix")"},
      {{Db2}, R"(DROP INDEX "Hr"."Ix")"}}},
    {"PrimaryKeyElement",
     [](Scene& s) { return s.Extend([&] { SendKey(s.db, Code::BuildPrimaryKeyElement, &s.primaryKey); }); },
     {{{Orv, SqlServer}, R"(CREATE TABLE "T" (, CONSTRAINT "Pk" PRIMARY KEY NONCLUSTERED ("Name","Id")))"},
      {{Pellora}, R"(CREATE TABLE "T" (, PRIMARY KEY ("Name","Id")))"},
      {{Oracle, Db2, Generic}, R"(CREATE TABLE "T" (, CONSTRAINT "Pk" PRIMARY KEY ("Name","Id")))"},
      {{Informix}, R"(CREATE TABLE "T" (, PRIMARY KEY ("Name","Id") CONSTRAINT "Pk"))"},
      {{Escape}, "999 Fail to get element pattern: ."}}},
    {"ForeignKeyElement",
     [](Scene& s) {
         // A foreign key names no columns of the other table here, so REFERENCES ends with the
         // table's name. The delete rule is left unset, which Pellora and Db2 write as RESTRICT
         // and the others leave out.
         return s.Extend([&] { SendKeys(s.db, Code::BuildForeignKeyElements, {s.foreignKey}); });
     },
     {{{Orv, SqlServer, Oracle, Generic},
       R"(CREATE TABLE "T" (, CONSTRAINT "Fk" FOREIGN KEY ("Id") REFERENCES "Hr"."Dept"))"},
      {{Pellora},
       R"(CREATE TABLE "T" (, FOREIGN KEY "Fk" ("Id") REFERENCES "Hr"."Dept" ON DELETE RESTRICT ))"},
      {{Informix}, R"(CREATE TABLE "T" (, FOREIGN KEY ("Id") REFERENCES "Hr"."Dept" CONSTRAINT "Fk"))"},
      {{Db2},
       R"(CREATE TABLE "T" (, CONSTRAINT "Fk" FOREIGN KEY ("Id") REFERENCES "Hr"."Dept" )"
       R"(ON DELETE RESTRICT ))"},
      {{Escape}, "999 Fail to get element pattern: ."}}},
    {"AddPrimaryKey",
     [](Scene& s) {
         // Orv, Pellora and SqlServer write this as CLUSTERED. Left unset, as in
         // PrimaryKeyElement, it gives NONCLUSTERED on Orv and SqlServer and no word at all on
         // Pellora.
         s.primaryKey.clustered = 1;
         SendKey(s.db, Code::ChangePrimaryKey, &s.primaryKey);
         return Generated(s.db);
     },
     {{{Orv, SqlServer}, R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT "Pk" PRIMARY KEY CLUSTERED ("Name","Id"))"},
      {{Pellora}, R"(ALTER TABLE "Hr"."Emp" ADD PRIMARY KEY CLUSTERED ("Name","Id"))"},
      {{Oracle}, R"(ALTER TABLE "Hr"."Emp" ADD (CONSTRAINT "PK" PRIMARY KEY ("Name","Id")))"},
      {{Informix}, R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT (PRIMARY KEY ("Name","Id") CONSTRAINT "Pk"))"},
      {{Db2}, R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT "PK" PRIMARY KEY ("Name","Id"))"},
      {{Generic}, R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT "Pk" PRIMARY KEY ("Name","Id"))"},
      {{Escape}, "999 Fail to get element pattern: AlterPrimaryKey."}}},
    {"DropPrimaryKey",
     [](Scene& s) {
         // The new key comes first and the old one second. A new key without name or columns means
         // that the table is to have none, so only the drop is generated.
         PrimaryKeyRecord& none = s.table.PrimaryKey("", {});
         SendKey(s.db, Code::ChangePrimaryKey, &none, &s.primaryKey);
         return Generated(s.db);
     },
     {{{Orv, SqlServer, Informix, Generic}, R"(ALTER TABLE "Hr"."Emp" DROP CONSTRAINT "Pk")"},
      {{Pellora}, R"(ALTER TABLE "Hr"."Emp" DELETE PRIMARY KEY)"},
      {{Oracle, Db2}, R"(ALTER TABLE "Hr"."Emp" DROP PRIMARY KEY)"},
      {{Escape}, "999 Fail to get element pattern: DropPrimaryKey."}}},
    {"AddForeignKey",
     [](Scene& s) {
         // Turns the rule from RESTRICT into CASCADE on Pellora and Db2, while the other servers'
         // statements do not change.
         s.foreignKey.deleteRule2 = 1;
         SendKeys(s.db, Code::ChangeForeignKeys, {s.foreignKey});
         return Generated(s.db);
     },
     {{{Orv, SqlServer, Generic},
       R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT "Fk" FOREIGN KEY ("Id") REFERENCES "Hr"."Dept")"},
      {{Pellora},
       R"(ALTER TABLE "Hr"."Emp" ADD FOREIGN KEY "Fk" ("Id") REFERENCES "Hr"."Dept" ON DELETE CASCADE)"},
      {{Oracle}, R"(ALTER TABLE "Hr"."Emp" ADD (CONSTRAINT "FK" FOREIGN KEY ("Id") REFERENCES "Hr"."Dept"))"},
      {{Informix},
       R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT (FOREIGN KEY ("Id") REFERENCES "Hr"."Dept" )"
       R"(CONSTRAINT "Fk"))"},
      {{Db2},
       R"(ALTER TABLE "Hr"."Emp" ADD CONSTRAINT "FK" FOREIGN KEY ("Id") REFERENCES "Hr"."Dept" )"
       R"(ON DELETE CASCADE)"},
      {{Escape}, "999 Fail to get element pattern: AlterForeignKey."}}},
    {"DropForeignKey",
     [](Scene& s) {
         // The first list holds the new keys and the second the old ones, so an empty first list
         // leaves only the key to drop.
         SendKeys(s.db, Code::ChangeForeignKeys, {}, {s.foreignKey});
         return Generated(s.db);
     },
     {{{Orv, SqlServer, Oracle, Informix, Generic}, R"(ALTER TABLE "Hr"."Emp" DROP CONSTRAINT "Fk")"},
      {{Pellora}, R"(ALTER TABLE "Hr"."Emp" DELETE FOREIGN KEY "Fk")"},
      {{Db2}, R"(ALTER TABLE "Hr"."Emp" DROP FOREIGN KEY "Fk")"},
      {{Escape}, "999 Fail to get element pattern: DropForeignKey."}}},
    {"ProcedureSource",
     [](Scene& s) { return s.SourceQuery(Code::GetProcedureText, "p'q;2"); },
     {{{Orv, SqlServer}, "select text from dbo.syscomments where id = object_id('O''Hr.p''q') and number=2"},
      {{Pellora},
       "select proc_defn from SYS.SYSPROCEDURE JOIN SYS.SYSUSERPERMS where proc_name = 'p''q' "
       "and user_name = 'O''Hr'"},
      {{Oracle},
       "SELECT TEXT FROM SYS.ALL_SOURCE WHERE NAME = 'p''q' and OWNER = 'O''Hr' "
       "ORDER BY SYS.ALL_SOURCE.LINE"},
      {{Informix},
       "select data from informix.sysprocbody WHERE datakey = 'T' AND procid = (SELECT procid FROM "
       "informix.sysprocedures WHERE informix.sysprocedures.procname = 'p''q')"},
      {{Db2}, "SELECT TEXT FROM SYSCAT.PROCEDURES WHERE PROCNAME = 'p''q' and PROCSCHEMA = 'O''Hr'"},
      {{Escape, Generic}, "999 Fail to get element pattern: VQSelectProcSyntax."}}},
    {"ViewSource",
     [](Scene& s) { return s.SourceQuery(Code::GetViewText, "v';1"); },
     {{{Orv, SqlServer}, "select text from dbo.syscomments where id = object_id('O''Hr.v'';1')"},
      {{Pellora}, "select view_def from SYS.SYSTABLE where table_name = 'v'';1' and table_type = 'VIEW'"},
      {{Oracle}, "SELECT TEXT FROM SYS.ALL_VIEWS WHERE VIEW_NAME = 'v'';1'"},
      {{Informix},
       "select viewtext from sysviews where tabid = (select tabid from systables where tabname = 'v'';1')"},
      {{Db2}, "SELECT TEXT from SYSIBM.SYSVIEWS WHERE NAME = 'v'';1' AND CREATOR = 'O''Hr'"},
      {{Escape, Generic}, "999 Fail to get element pattern: VQSelectViewSyntax."}}},
    {"PackageSource",
     [](Scene& s) { return s.SourceQuery(Code::GetProcedureText, "PK1.P"); },
     {{{Oracle},
       "SELECT TEXT FROM SYS.ALL_SOURCE WHERE NAME = 'PK1' and OWNER = 'O''Hr' and "
       "TYPE = 'PACKAGE BODY' ORDER BY SYS.ALL_SOURCE.LINE"}}},
    {"GroupNumberFromTheRecord",
     [](Scene& s) { return s.SourceQuery(Code::GetProcedureText, "p"); },
     {{{Orv, SqlServer}, "select text from dbo.syscomments where id = object_id('O''Hr.p') and number=3"}}},
    {"GroupNumberThatIsSql",
     [](Scene& s) { return s.SourceQuery(Code::GetProcedureText, "p;1 or 1=1"); },
     {{{Orv, SqlServer}, "999 The group number of procedure p;1 or 1=1 is not a number."}}},
    {"OuterJoins",
     [](Scene& s) { return s.OuterJoins(); },
     {{{Orv, SqlServer}, "a.x *= b.y; a.x =* b.y; a.x = b.y"},
      {{Oracle}, "a.x = b.y (+); a.x (+) = b.y; a.x = b.y"},
      {{Pellora, Informix, Db2, Escape, Generic},
       "999 Cannot identify how to generate native Outer Join Syntax."}}},
};

// A row of the provider's type list, whose values are told apart by their place, so the empty ones
// must stay. The parameters decide whether a length is written: "length" leads to varchar(20), and
// an empty text to plain int.
Variant DataType(const char16_t* name, ProviderCode code, const char16_t* parameters) {
    return Row({name, code, 4000, {}, parameters, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
}

class GeneratedSql : public testing::TestWithParam<Statement> {
    platform::Library module_{"vqado.dll"};  // stays loaded between the many connections
};

// Each server is tried twice, with delimited names and without, and each time on a new connection,
// so that nothing a case changed or left behind reaches the next.
TEST_P(GeneratedSql, IsAsEachServerSpeaksIt) {
    for (const auto& [servers, text] : GetParam().expectations) {
        for (const Server server : servers) {
            for (const bool delimited : {true, false}) {
                ScriptedDb db;
                // The type list is scripted before the connection is made, so it is ready whenever
                // it is asked for.
                db.bridge.Answer(Slot::GetSchema,
                                 {2, Row({DataType(u"int", ProviderCode::Int32, u""),
                                          DataType(u"varchar", ProviderCode::VarChar, u"length")})});
                // The bool is promoted to int, so the setting reads 1 or 0 and not true or false.
                db.ConnectTo(kServers[server],
                             "OJSyntax='VQ',DelimitIdentifier=" + std::to_string(delimited));

                // One text serves both settings, because the expectations use double quotes for
                // nothing but delimiting names. "Hr"."Emp" becomes Hr.Emp, with its case
                // unchanged. A text that needed a double quote of its own would break this.
                std::string expected(text);
                if (!delimited) std::erase(expected, '"');
                Scene scene{db};
                // The server is shown as its number in the enumeration, so 3 is Oracle.
                EXPECT_EQ(GetParam().generate(scene), expected) << "server " << server;
            }
        }
    }
}

// With the empty prefix a test is called GeneratedSql.IsAsEachServerSpeaksIt/CreateTable, so one
// kind of statement can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(, GeneratedSql, testing::ValuesIn(kStatements), testing::PrintToStringParamName());

}  // namespace
}  // namespace vq::test
