// The schema queries on the servers that cannot run here, and on a bridge that misbehaves.

#include <functional>

#include "platform/text.h"
#include "tests/support/schema_records.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using Log = ScriptedBridge::Log;

// The scripted reply has the number of rows first and then the array of rows.
void AnswerRows(ScriptedDb& db, std::initializer_list<Variant> rows) {
    db.bridge.Answer(Slot::GetSchema, {static_cast<std::int32_t>(rows.size()), Row(rows)});
}

// The fifth value tells whether the column may be null, the sixth is its default and the seventh
// its number. So this column is not nullable and has no default.
Variant ColumnRow(const char16_t* name, std::int32_t number) {
    return Row({name, u"int", 0, 0, 0, {}, number});
}

// The 1 in the second place makes the index not unique; a 0 there, as in the Informix row further
// down, makes it unique. An index of several columns takes one row for each, told apart by
// position.
Variant IndexRow(const char16_t* index, std::int32_t position, const char16_t* column) {
    return Row({u"T", 1, u"O", index, 3, position, column, u"A", false});
}

// The referenced owner and table come first, then the referring column and its position in the
// key. The key name may be empty, and the reader then has to make one up.
Variant ForeignKeyRow(const Variant& key, std::int32_t position, const char16_t* column) {
    return Row({u"RO", u"R", column, position, 0, key});
}

ProcedureRecord Procedure(DbTransaction& db, std::string_view owner, std::u16string_view name,
                          std::int32_t group = 0) {
    ProcedureRecord procedure{};
    platform::CopyTruncated(procedure.name, name);
    procedure.owner = db.Keep(owner);
    procedure.groupNumber = group;
    return procedure;
}

TEST(SchemaQueries, AskTheBridgeForTheRightCollection) {
    struct Case {
        ScriptedServer server;
        Code code;
        std::string owner, table, expected;
    };
    // The list of all tables is asked for without a filter, and so is GetTables with an empty
    // name. Oracle gets the table name in capitals, and kOdbcEscape gets no owner. Without an
    // owner, the foreign key, referencing table and key column requests fall back on 'ann', while
    // the primary key request leaves the place empty.
    const Case cases[] = {
        {kSqlServer, Code::GetAllTables, "o", "t", "GetSchema(7, [empty, empty, empty, empty], 0)"},
        {kSqlServer, Code::GetTables, "o", "", "GetSchema(7, [empty, empty, empty, empty], 0)"},
        {kOracle, Code::GetTables, "o", "emp", "GetSchema(7, [empty, 'o', 'EMP', empty], 0)"},
        {kOdbcEscape, Code::GetTables, "o", "t", "GetSchema(7, [empty, empty, 't', empty], 0)"},
        {kSqlServer, Code::GetColumns, "o", "t", "GetSchema(0, [empty, 'o', 't'], 0)"},
        {kSqlServer, Code::GetIndexes, "o", "t", "GetSchema(1, [empty, 'o', empty, empty, 't'], 0)"},
        {kSqlServer, Code::GetPrimaryKey, "", "t", "GetSchema(2, [empty, empty, 't'], 0)"},
        {kSqlServer, Code::GetForeignKeys, "", "t",
         "GetSchema(3, [empty, empty, empty, empty, 'ann', 't'], 0)"},
        {kSqlServer, Code::GetReferencingTables, "", "t", "GetSchema(4, [empty, 'ann', 't'], 0)"},
        {kSqlServer, Code::GetProcedureList, "o", "t", "GetSchema(5, null, 0)"},
        {kSqlServer, Code::GetKeyColumns, "", "t", "GetKeyColumns('ann', 't')"},
        {kSqlServer, Code::GetKeyColumns, "o", "t", "GetKeyColumns('o', 't')"},
    };
    for (const Case& c : cases) {
        ScriptedDb db(c.server);
        TableSketch(db, c.owner, c.table).Ask(c.code);
        EXPECT_EQ(db.bridge.TakeLog(), Log{c.expected});
        EXPECT_EQ(Outcome(db), "0");
        // The bridge has been given no rows, which must count as success with an empty result.
        EXPECT_EQ(+db.Request().result, 0U) << "nothing was found";
    }
}

TEST(SchemaQueries, AskNothingWithoutANameOrARecord) {
    ScriptedDb db(kSqlServer);
    // An empty table name is not an error: each of these succeeds without asking the bridge.
    for (const Code code : {Code::GetColumns, Code::GetIndexes, Code::GetPrimaryKey, Code::GetForeignKeys,
                            Code::GetReferencingTables, Code::GetKeyColumns}) {
        TableSketch(db, "o", "").Ask(code);
        EXPECT_EQ(Outcome(db), "0");
    }
    // A missing record, unlike an empty name, is reported as an error, and again before any call
    // to the bridge.
    db.Request().argument = nullptr;
    for (const Code code : {Code::GetColumns, Code::GetIndexes}) {
        db.Send(code);
        EXPECT_EQ(Outcome(db), "999 The request has no table record.");
    }
    db.Send(Code::DescribeProcedure);
    EXPECT_EQ(Outcome(db), "999 The request has no procedure record.");
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

TEST(SchemaQueries, MarkWhatBelongsToTheServerOrTheCatalog) {
    ScriptedDb db(kSqlServer);
    // The first row is marked for its catalog table name and the second for its owner, whatever
    // the case of the letters. "sys " with a trailing space is a different owner, and vqcatalog
    // merely begins like a catalog table, so neither is marked.
    AnswerRows(db, {Row({u"ann", u"VQCATTBL", u"TABLE"}), Row({u"Sys", u"t", u"TABLE"}),
                    Row({u"sys ", u"t", u"VIEW"}), Row({{}, u"vqcatalog", u"TABLE"})});
    db.Send(Code::GetAllTables);
    EXPECT_EQ(TakeTables(db), (Rows{"ann.VQCATTBL system", "Sys.t system", "sys .t view", "vqcatalog"}));

    const auto columnsOf = [&db](std::string_view name, bool isSystem) {
        TableSketch table(db, "", name);
        table.Record().isSystem = isSystem;
        AnswerRows(db, {ColumnRow(u"VQT_TNAM", 1), ColumnRow(u"vqc_tnam", 2)});
        table.Ask(Code::GetColumns);
        EXPECT_EQ(+table.Record().columnCount, 2);
        return TakeColumns(db);
    };
    // In the catalog table only the column with that table's own name is marked. In another system
    // table both are, and without isSystem neither is, even when the table has a catalog name.
    EXPECT_EQ(columnsOf("VqCatTbl", true), (Rows{"1 VQT_TNAM int system", "2 vqc_tnam int"}));
    EXPECT_EQ(columnsOf("sysobjects", true), (Rows{"1 VQT_TNAM int system", "2 vqc_tnam int system"}));
    EXPECT_EQ(columnsOf("vqcattbl", false), (Rows{"1 VQT_TNAM int", "2 vqc_tnam int"}));
}

// One request of each kind with an answer of several rows, on a server that reports its names in capitals.
struct Question {
    Code code;
    std::function<Rows(DbTransaction&)> take;
    std::vector<Variant> rows;
    // The expected lines once names have been put in lower case.
    Rows lowerCased;
};

std::vector<Question> Questions() {
    // The index row without a name is skipped. Rows of a nameless foreign key belong together
    // until the position returns to 1, and the made-up name has the place of the key in the list,
    // hence foreignkey1, fk, foreignkey3. A referring table with two rows is listed once. The
    // primary key keeps the capital O, which comes from the request and not from the server.
    return {
        {Code::GetTables,
         TakeTables,
         {Row({u"O", u"T", u"TABLE"}), Row({u"O", u"V", u"VIEW"})},
         {"o.t", "o.v view"}},
        {Code::GetColumns,
         TakeColumns,
         {Row({u"A", u"int", 0, 0, 1, u"X", 1}), ColumnRow(u"B", 2)},
         {"1 a int null default X", "2 b int"}},
        {Code::GetIndexes,
         TakeIndexes,
         {IndexRow(u"", 0, u""), IndexRow(u"IX", 1, u"B"), IndexRow(u"IX", 2, u"A"),
          IndexRow(u"IY", 1, u"A")},
         {"o.ix (2,1)", "o.iy (1)"}},
        {Code::GetPrimaryKey, TakePrimaryKey, {Row({u"B"}), Row({u"A"})}, {"O.PrimaryKey (2,1)"}},
        {Code::GetForeignKeys,
         TakeForeignKeys,
         {ForeignKeyRow({}, 1, u"B"), ForeignKeyRow({}, 2, u"A"), ForeignKeyRow(u"FK", 1, u"A"),
          ForeignKeyRow({}, 1, u"B")},
         {"o.foreignkey1 (2,1) -> ro.r rule2", "o.fk (1) -> ro.r rule2", "o.foreignkey3 (2) -> ro.r rule2"}},
        {Code::GetReferencingTables,
         TakeTables,
         {Row({u"O", u"U", 1}), Row({u"O", u"U", 2}), Row({u"O", u"W", 1})},
         {"o.u", "o.w"}},
        {Code::GetProcedureList,
         TakeProcedures,
         {Row({u"O", u"P;2", 1}), Row({u"O", u"F", 2})},
         {"o.p;2", "o.f function"}},
    };
}

class EachSchemaQuery : public testing::Test {
protected:
    EachSchemaQuery() {
        // This row, which ties the type name int to a provider code, is scripted before
        // connecting, so it is ready when the connection is made.
        AnswerRows(
            db_,
            {Row({u"int", ProviderCode::Int32, 10, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}})});
        db_.ConnectTo(kSqlPellora);
        db_.bridge.Answer(Slot::ExecuteScalar, {u"Off"});
        db_.Request().managedHost = 1;  // so that indexes get the names of their columns
    }

    // The rows come by value, so the question keeps its own for the next script. Braces evaluate
    // from left to right, so the count is read before Take receives the rows.
    void Script(std::vector<Variant> rows) {
        db_.bridge.Answer(Slot::GetSchema, {static_cast<std::int32_t>(rows.size()), SafeArray::Take(rows)});
    }

    Rows Ask(const Question& question) {
        table_.Ask(question.code);
        return question.take(db_);
    }

    ScriptedDb db_;
    // Indexes and keys are reported by column number, found through these names: a row for B
    // becomes 2 and one for A becomes 1.
    TableSketch table_{db_, "O", "T", {{"a"}, {"b"}}};
};

TEST_F(EachSchemaQuery, LowerCasesNamesOnAServerThatIgnoresCase) {
    for (const Question& question : Questions()) {
        Script(question.rows);
        EXPECT_EQ(Ask(question), question.lowerCased);
    }
    // The questions gave three different index names, one of them empty, and the empty one must
    // not be counted.
    EXPECT_EQ(+table_.Record().indexCount, 2);
}

TEST_F(EachSchemaQuery, AnswersNothingWhenTheBridgeOrALaterRowFails) {
    for (Question& question : Questions()) {
        db_.bridge.Fail(Slot::GetSchema, 208, u"Denied");
        EXPECT_EQ(Ask(question), Rows{"error: 208 Denied"});

        // The text stands where an array of fields belongs. It comes after good rows, so the rows
        // already read must be discarded too.
        question.rows.emplace_back(u"no row");
        Script(question.rows);
        EXPECT_EQ(Ask(question), Rows{"error: 999 Failed to retrieve schema data."});

        // This time the row is an array but has no fields, which fails at a later step and gives a
        // different message.
        question.rows.back() = Row({});
        Script(question.rows);
        EXPECT_EQ(Ask(question), Rows{"error: 999 Failed to get safearray element."});
        // No partial list may remain in the request after a failure.
        EXPECT_EQ(+db_.Request().result, 0U);
    }
}

TEST_F(EachSchemaQuery, LeaksNothingWhenTheRuntimeRunsOutOfMemory) {
    for (const Question& question : Questions()) {
        // A handler and not a single scripted answer, because the question is asked again for each
        // allocation that is made to fail. Each call copies the rows, so a failed attempt cannot
        // spoil the next one.
        db_.bridge.Handle(Slot::GetSchema, [&question](const BridgeCall&) {
            std::vector<Variant> rows = question.rows;
            BridgeReply reply;
            reply.outputs = {static_cast<std::int32_t>(rows.size()), SafeArray::Take(rows)};
            return reply;
        });
        // The function returns true only for the complete answer, so a list that lost a row for
        // want of memory does not pass as success.
        ExpectFailureForEachAllocation([&] { return Ask(question) == question.lowerCased; });
    }
}

TEST(Indexes, TellTheRuntimeWhatKindOfServerTheyAreFrom) {
    for (const auto& [server, expected] :
         {std::pair{kSqlServer, 1}, {kGeneric, 1}, {kSqlPellora, 0}, {kDb2, 0}, {kInformix, 0}}) {
        ScriptedDb db(server);
        // Neither expected value is 7, so both the 0 and the 1 must have been written by the
        // request.
        db.Request().countArgument = 7;
        TableSketch(db, "o", "t").Ask(Code::GetIndexes);
        EXPECT_EQ(+db.Request().countArgument, expected);
    }
}

TEST(Indexes, AndForeignKeysOfInformixComeInOneRowEach) {
    ScriptedDb db(kInformix);
    TableSketch table(db, "o", "t");
    // Informix puts the column numbers of an index in one row. Here 3, -1, 0 stands for column 3,
    // then column 1 descending, and the 0 ends the list.
    AnswerRows(db, {Row({u"t", 0, u"o", u"ix", 1, 1, {}, u"D", true, 3, -1, 0})});
    table.Ask(Code::GetIndexes);
    EXPECT_EQ(TakeIndexes(db), Rows{"o.ix (3,1) unique descending clustered primary"});

    // The columns are again numbers ended by 0, so this key has columns 2 and 4. It has no name
    // and is called ForeignKey1.
    AnswerRows(db, {Row({u"o", u"r", {}, 1, 1, {}, 2, 4, 0})});
    table.Ask(Code::GetForeignKeys);
    EXPECT_EQ(TakeForeignKeys(db), Rows{"o.ForeignKey1 (2,4) -> o.r rule1"});
}

TEST(KeyColumns, AreAllThereHoweverManyTheyAre) {
    ScriptedDb db(kSqlServer);
    // The last of the lists below is 8317 characters long, two names of 4158 and a comma, and has
    // to arrive uncut.
    const std::string longName(4158, 'x');
    for (const Rows& names : {Rows{"a", "b"}, Rows{longName, "b"}, Rows{longName, longName}}) {
        // The bridge answers with a single text in which commas separate the names.
        db.bridge.Answer(Slot::GetKeyColumns, {platform::Utf8ToUtf16(names[0] + "," + names[1])});
        db.Send(Code::GetKeyColumns, "t");
        EXPECT_EQ(TakeKeyColumns(db), names);
    }
}

TEST(ColumnDefaults, AreAskedOfTheServerBehindOleDb) {
    ScriptedDb db(kOleDbSqlServer);
    const auto answerColumns = [&db] {
        // These rows have another layout than ColumnRow: the name is fourth and the number
        // seventh. There is no type name, just a provider code, which is why the expected lines
        // have a gap after the column name.
        const auto row = [](const char16_t* name, std::int32_t number) {
            return Row({{},
                        {},
                        {},
                        name,
                        {},
                        {},
                        number,
                        {},
                        {},
                        4,
                        false,
                        ProviderCode::Int32,
                        {},
                        {},
                        {},
                        {},
                        {},
                        {}});
        };
        AnswerRows(db, {row(u"a", 1), row(u"b", 2), row(u"c", 3)});
    };
    TableSketch table(db, "o'", "t'");

    answerColumns();
    // Names and defaults alternate in one row. The default of A must not end up at column a, the
    // entry for other belongs to no column, and the empty one leaves b without a default.
    // (getdate()) is translated to CURRENT_TIMESTAMP, while (3) stays as it is.
    db.bridge.Answer(Slot::GetColumnDefaults,
                     {Row({u"A", u"(1)", u"a", u"(getdate())", u"other", u"2", u"b", {}, u"c", u"(3)"})});
    table.Ask(Code::GetColumns);
    EXPECT_EQ(TakeColumns(db), (Rows{"1 a  default CURRENT_TIMESTAMP", "2 b ", "3 c  default (3)"}));
    // Owner and table stand together inside one quoted text, so the quote in each of them is
    // doubled.
    EXPECT_EQ(db.bridge.CallsTo(Slot::GetColumnDefaults).at(0).arguments[0].Text(),
              u"select y.name, x.text from syscomments x, syscolumns y where x.id = y.cdefault and "
              u"y.id = OBJECT_ID('o''.t''')");

    answerColumns();
    // The columns themselves were read, but failing to get their defaults fails the whole request.
    db.bridge.Fail(Slot::GetColumnDefaults, 229, u"Denied");
    table.Ask(Code::GetColumns);
    EXPECT_EQ(TakeColumns(db), Rows{"error: 229 Denied"});
}

TEST(Synonyms, AreResolvedOnceAndTheirTableIsAskedFor) {
    ScriptedDb db(kOracle);
    TableSketch synonym(db, "PUBLIC", "S'");
    synonym.Record().isSynonym = 1;
    // The synonym leads to SCOTT.EMP, so the schema query must ask for that table and not for S'.
    db.bridge.Answer(Slot::QueryRows, {Row({Row({u"SCOTT", u"EMP"})}), 1});
    synonym.Ask(Code::GetColumns);
    EXPECT_EQ(db.bridge.CallsTo(Slot::QueryRows).at(0).arguments[0].Text(),
              u"SELECT TABLE_OWNER,TABLE_NAME FROM SYS.ALL_SYNONYMS WHERE OWNER = 'PUBLIC' AND "
              u"SYNONYM_NAME = 'S''' AND (DB_LINK IS NULL OR DB_LINK = '')");
    EXPECT_EQ(db.bridge.TakeLog().back(), "GetSchema(0, [empty, 'SCOTT', 'EMP'], 0)");

    // The record now knows its table, so these requests go straight to GetSchema. The log has no
    // second lookup.
    synonym.Ask(Code::GetIndexes);
    synonym.Ask(Code::GetPrimaryKey);
    synonym.Ask(Code::GetForeignKeys);
    // A request for a different name is not redirected to the synonym's table.
    db.Send(Code::GetPrimaryKey, "OTHER");
    EXPECT_EQ(db.bridge.TakeLog(), (Log{"GetSchema(1, [empty, 'SCOTT', empty, empty, 'EMP'], 0)",
                                        "GetSchema(2, [empty, 'SCOTT', 'EMP'], 0)",
                                        "GetSchema(3, [empty, empty, empty, empty, 'SCOTT', 'EMP'], 0)",
                                        "GetSchema(2, [empty, 'PUBLIC', 'OTHER'], 0)"}));
}

TEST(Synonyms, ThatCannotBeResolvedEndTheQuery) {
    ScriptedDb db(kOracle);
    TableSketch synonym(db, "PUBLIC", "S");
    synonym.Record().isSynonym = 1;
    // No row at all, and a row whose table name is not a text, both end the query quietly. A row
    // that is no array is reported as an error.
    const std::pair<Variant, std::string> cases[] = {
        {Row({}), "0"},
        {Row({Row({u"SCOTT", 1})}), "0"},
        {Row({u"no row"}), "999 Failed to retrieve synonym information."},
    };
    for (const auto& [rows, outcome] : cases) {
        db.bridge.Answer(Slot::QueryRows, {rows, 1});
        synonym.Ask(Code::GetColumns);
        EXPECT_EQ(Outcome(db), outcome);
    }
    // The log has not been taken since the start, so this covers each case above: none went on to
    // ask for the columns.
    EXPECT_TRUE(db.bridge.CallsTo(Slot::GetSchema).empty());
}

TEST(Procedures, AreListedByGroupOnSqlServer) {
    ScriptedDb db(kSqlServer);
    // The number after the semicolon is the group, so p;12 is procedure p in group 12. A name
    // without one is in group 1.
    AnswerRows(db, {Row({u"dbo", u"p;12", 1}), Row({u"dbo", u"q", 1})});
    db.Send(Code::GetProcedureList);
    // Looked at before TakeProcedures takes the list, because the printed line cannot show that
    // the stored name has lost its ";12".
    const auto* first = FirstItemOf<ProcedureRecord>(db.Request().ResultAs<HostList>());
    EXPECT_EQ(platform::ViewOf(first->name), u"p");
    EXPECT_EQ(TakeProcedures(db), (Rows{"dbo.p;12", "dbo.q;1"}));
}

TEST(Procedures, AreDescribedUnderTheNameThatTheServerKnows) {
    struct Case {
        ScriptedServer server;
        std::u16string name;
        std::int32_t group;
        std::string expected;
    };
    // SQL Server gets the group appended, and a dot stays part of the name. A name that has a
    // group already keeps it, so p;2 with group 3 stays p;2, and group 0 adds nothing. Oracle
    // splits PKG.P into package and procedure. kOdbcEscape gets neither owner nor group.
    const Case cases[] = {
        {kSqlServer, u"a.p", 1, "GetSchema(6, [empty, 'o', 'a.p;1'], 0)"},
        {kOrv, u"p;2", 3, "GetSchema(6, [empty, 'o', 'p;2'], 0)"},
        {kOrv, u"p", 0, "GetSchema(6, [empty, 'o', 'p'], 0)"},
        {kOracle, u"PKG.P", 1, "GetSchema(6, ['PKG', 'o', 'P'], 0)"},
        {kOdbcEscape, u"p", 1, "GetSchema(6, [empty, empty, 'p'], 0)"},
    };
    for (const Case& c : cases) {
        ScriptedDb db(c.server);
        ProcedureRecord procedure = Procedure(db, "o", c.name, c.group);
        db.Request().argument = &procedure;
        db.Send(Code::DescribeProcedure);
        EXPECT_EQ(db.bridge.TakeLog(), Log{c.expected});
        EXPECT_TRUE(db.Request().describeList == nullptr);
    }
}

TEST(Procedures, HaveTheirParametersNumberedWithoutTheReturnValue) {
    ScriptedDb db(kSqlServer);
    ProcedureRecord procedure = Procedure(db, "dbo", u"p");
    db.Request().argument = &procedure;
    // With this flag the request asks for collection 11, where the test above, which leaves it
    // unset, gets 6.
    db.Request().describeProcedureFlag = 1;
    // Of the directions used below, 1 is input, 2 is output and 4 is the return value.
    const auto parameter = [](const char16_t* name, std::int32_t direction) {
        return Row({name, direction, u"int", 4, 4, 0});
    };

    // A first description leaves a list in the request. The second must replace it, so old may not
    // be among the parameters at the end.
    AnswerRows(db, {parameter(u"@old", 1)});
    db.Send(Code::DescribeProcedure);
    // The return value is left out before numbering, so @a becomes 1 and not 2. The names lose
    // their @.
    AnswerRows(db, {parameter(u"@RETURN_VALUE", 4), parameter(u"@a", 1), parameter(u"@b", 2)});
    db.Send(Code::DescribeProcedure);
    EXPECT_EQ(db.bridge.TakeLog().back(), "GetSchema(11, [empty, 'dbo', 'p'], 0)");
    EXPECT_EQ(TakeParameters(db), (Rows{"1 a", "2 b output"}));

    // The good first row must not survive the bad second one: the list ends up null.
    AnswerRows(db, {parameter(u"@a", 1), u"no row"});
    db.Send(Code::DescribeProcedure);
    EXPECT_EQ(Outcome(db), "999 Failed to retrieve schema data.");
    EXPECT_TRUE(db.Request().describeList == nullptr);
}

}  // namespace
}  // namespace vq::test
