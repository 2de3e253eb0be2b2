// The types that dialects give to the columns of results and of tables, and to parameters.

#include "tests/adonet/command/scripted_results.h"
#include "tests/adonet/dialect/scripted_rows.h"

namespace vq::test {
namespace {

using Code = ProviderCode;

// One row as the bridge would answer it, with the text expected once it has been described.
struct RowCase {
    Variant row;
    std::string expected;
};

// Runs a fresh query for each case and describes it, so no case sees the columns of another. A
// failed ASSERT leaves this helper but not the test that called it.
void ExpectResultColumns(ScriptedDb& db, std::initializer_list<RowCase> cases) {
    for (const auto& [row, expected] : cases) {
        OpenResult(db, {row});
        ASSERT_EQ(db.Send(FunctionCode::Describe), ReturnCode::Success) << db.Message();
        EXPECT_EQ(ColumnText(*FirstItemOf<ColumnRecord>(db.Request().describeList)), expected);
    }
}

// Provider code, host type, length and scale.
void ExpectBindings(ScriptedDb& db, std::initializer_list<RowCase> cases) {
    for (const auto& [row, expected] : cases) {
        OpenResult(db, {row});
        // Reads the binding through a cursor, where lengths differ from those in the description:
        // they count the bytes of the buffer, two for each character of text.
        const NextResultColumn binding = DbCursor(db).Column(0);
        EXPECT_EQ(std::to_string(binding.providerCode) + " " + std::to_string(binding.hostType) + " " +
                      std::to_string(binding.length) + "," + std::to_string(binding.scale),
                  expected);
    }
}

// Compares either the first listed column or the outcome, so one table of cases can mix types that
// match with rows that are refused.
void ExpectTableColumns(ScriptedDb& db, std::initializer_list<RowCase> cases) {
    for (const auto& [row, expected] : cases) {
        TableRecord table{.name = u"t"};
        db.Request().argument = &table;
        AnswerSchema(db, {row});
        const bool listed = db.Send(FunctionCode::GetColumns) == ReturnCode::Success;
        db.Request().describeList = db.Request().ResultAs<HostList>();  // to be freed as one
        EXPECT_EQ(listed ? ColumnText(*FirstItemOf<ColumnRecord>(db.Request().describeList)) : Outcome(db),
                  expected);
        // Frees the list inside the loop, before the next case puts another one in its place.
        HostFreeDescribeList(&db.Request());
    }
}

// The description leaves room for a terminator, so a varchar of 20 gets 21. A length of -1 becomes
// 64000, and an Int32 without a length gets 80. Auto-increment selects the identity type. A code
// that no type has keeps its number as the id, with an empty name and host type 0, and isn't an
// error.
TEST(ResultColumns, AreMatchedByCodeAndGetABufferLength) {
    ScriptedDb db(kSqlServer);
    ExpectResultColumns(
        db, {
                {ResultColumn(Code::VarChar, 20), "varchar (id 1, host 2, code 2) 21,0"},
                {ResultColumn(Code::Text, 64000), "text (id 6, host 14, code 14) 64000,0"},
                {ResultColumn(Code::VarCharMax, -1), "varchar(max) (id 32, host 14, code 14) 64000,0"},
                {ResultColumn(Code::Int32, 0), "int (id 14, host 5, code 5) 80,0"},
                {ResultColumn(Code::Int32, 4, true), "int identity (id 114, host 5, code 5) 4,0 auto"},
                {ResultColumn(Code::Money, 8), "money (id 9, host 17, code 17) 8,4"},
                {ResultColumn(Code::Guid, 16), "uniqueidentifier (id 29, host 2, code 35) 40,0"},
                {ResultColumn(Code::RowVersion, 8), "timestamp (id 202, host 18, code 18) 64,0"},
                {ResultColumn(Code{999}, 7), " (id 999, host 0, code 0) 7,0"},
            });
    // Text buffers are (length + 1) * 2 bytes: 10 gives 22 and a row ID of 18 gives 38. An NText
    // without a length takes 64000, so 128002. The last row has a length and no type code, and is
    // bound as character data of code 2.
    ExpectBindings(db, {
                           {ResultColumn(Code::VarChar, 10), "1 2 22,0"},
                           {ResultColumn(Code::NText, 0), "7 14 128002,0"},
                           {ResultColumn(Code::Image, 64001), "28 15 64004,0"},
                           {ResultColumn(Code::Money, 8), "9 17 80,4"},
                           {ResultColumn(Code::RowId, 18), "212 2 38,0"},
                           {SparseRow(7, {{2, 1}}), "2 1 4,0"},
                       });
}

TEST(ResultColumns, CarryTheirNameAndNullability) {
    ScriptedDb db(kOrv);
    // The second row gives nothing but a name. Missing nullability then reads as 21, where a
    // nullable column has 20, and a missing precision as 0.
    db.bridge.Answer(
        Slot::Execute,
        {2, Row({Row({u"a b", {}, 9, 7, 2, true, Code::VarChar, {}}), SparseRow(8, {{0, u"count(*)"}})})});
    RunSql(db, "select");
    db.Send(FunctionCode::Describe);
    const auto columns = ItemsOf<ColumnRecord>(db.Request().describeList);
    const auto traits = [](ColumnRecord c) {
        return std::tuple(Narrow(c.name), +c.needsQuoting, static_cast<int>(c.nullCode), +c.precision,
                          +c.describeMarkA, +c.describeMarkB);
    };
    EXPECT_EQ(traits(*columns.at(0)), std::tuple("a b", 0, 20, 7U, 4, 5));
    EXPECT_EQ(traits(*columns.at(1)), std::tuple("count(*)", 1, 21, 0U, 4, 5));
    EXPECT_EQ(Narrow(columns.at(0)->typeName), "varchar") << "sysname has the same code";
}

// The type has the id of a boolean but the host type of a text, so the buffer holds one letter and
// a terminator: length 2 in the description and 4 bytes in the binding.
TEST(ResultColumns, AnInformixBooleanIsALetter) {
    ScriptedDb db;
    // The types have to be scripted before ConnectTo, because they are read while connecting.
    AnswerSchema(db, {SparseRow(17, {{0, u"boolean"}, {1, Code::Boolean}})});
    db.ConnectTo(kInformix);
    ExpectResultColumns(db, {{ResultColumn(Code::Boolean, 1), "boolean (id 5, host 2, code 16) 2,0"}});
    ExpectBindings(db, {{ResultColumn(Code::Boolean, 1), "5 2 4,0"}});
}

// Names match regardless of case and keep the server's spelling. On Oracle the numbers in
// parentheses and the doubled blank are dropped before the comparison. A GetDate() default is
// rewritten as CURRENT_TIMESTAMP, while other defaults stay as they are. A type given as a code
// also matches. An unknown name is an error here, unlike an unknown code in a result, and so is a
// row that is too short.
TEST(TableColumns, AreMatchedByName) {
    const auto column = [](Variant type, std::int32_t length, Variant defaultValue = {}) {
        return Row({u"c", std::move(type), length, 2, 1, std::move(defaultValue), 1});
    };
    {
        ScriptedDb db(kSqlServer);
        ExpectTableColumns(
            db, {
                    {column(u"NVARCHAR", 30, u"('x')"), "NVARCHAR (id 4, host 2, code 27) 30,2 = ('x')"},
                    {column(u"datetime", 8, u"(GetDate())"),
                     "datetime (id 25, host 9, code 9) 0,2 = CURRENT_TIMESTAMP"},
                    {column(Code::Numeric, 9), "numeric (id 10, host 4, code 4) 9,2"},
                    {column(u"geography", 8, u"x"), "999 Failed to match a datatype when describing."},
                    {Row({u"c", u"int"}), "999 Failed to get safearray element."},
                });
    }
    ScriptedDb db(kOracle);
    ExpectTableColumns(
        db, {
                {column(u"INTERVAL DAY(2)  TO SECOND(6)", 11),
                 "INTERVAL DAY TO SECOND (id 216, host 2, code 37) 0,2"},
                {column(u"TIMESTAMP(6)", 11, u"(null)"), "TIMESTAMP (id 25, host 9, code 9) 11,2 = (null)"},
            });
}

// Several types share one provider code on purpose: char, text and varchar are all Char, and
// timestamp and binary are both Binary. The code alone can't pick one, so the flags, sizes and the
// auto-increment mark have to decide.
void ConnectOleDbSqlServer(ScriptedDb& db) {
    ConnectOleDb(db, ServerKind::SqlServer,
                 {
                     {u"char", Code::Char, 8000, u"length"},
                     {u"text", Code::Char, 2'000'000},
                     {u"varchar", Code::Char, 8000, u"max length"},
                     {u"timestamp", Code::Binary, 8},
                     {u"binary", Code::Binary, 8000, u"length"},
                     {u"money", Code::Money, 19},
                     {u"smallmoney", Code::Money, 10},
                     {u"datetime", Code::DateTime},
                     {u"smalldatetime", Code::DateTime},
                     {u"int", Code::Int32, 10, u"", true},
                     {u"decimal", Code::Decimal, 38, u"precision,scale"},
                 });
}

// With 0x10 a Char column is a char, but only up to that type's 8000, so 9000 gives varchar. With
// 0x80 it is text. A scale of 3 separates datetime from smalldatetime, and an Int32 without the
// writable flag is taken for an identity. Numeric finds the decimal type. Xml isn't among the
// scripted types and comes back without a name.
TEST(OleDbColumns, OfATableAreMatchedByTheirFlags) {
    constexpr std::int32_t kWritable = 0x4;
    // The element says where the value goes in the row. Here 13 and 15 feed the length of the
    // types that have one, and 17 feeds the scale.
    const auto column = [](Code code, std::int32_t flags, std::size_t element, std::int32_t value) {
        return SparseRow(18, {{3, u"c"}, {9, flags}, {11, code}, {element, value}});
    };
    ScriptedDb db;
    ConnectOleDbSqlServer(db);
    ExpectTableColumns(
        db, {
                {column(Code::Char, kWritable | 0x10, 13, 5), "char (id 2, host 1, code 1) 5,0"},
                {column(Code::Char, kWritable, 13, 5), "varchar (id 1, host 2, code 2) 5,0"},
                {column(Code::Char, kWritable | 0x80, 13, 90000), "text (id 6, host 14, code 14) 0,0"},
                {column(Code::Char, kWritable | 0x10, 13, 9000), "varchar (id 1, host 2, code 2) 9000,0"},
                {column(Code::Binary, 0x210, 13, 8), "timestamp (id 202, host 18, code 18) 0,0"},
                {column(Code::Binary, kWritable | 0x10, 13, 8), "binary (id 26, host 15, code 32) 8,0"},
                {column(Code::Money, kWritable, 15, 19), "money (id 9, host 17, code 17) 0,0"},
                {column(Code::DateTime, kWritable, 17, 3), "datetime (id 25, host 9, code 9) 0,3"},
                {column(Code::DateTime, kWritable, 17, 0), "smalldatetime (id 201, host 9, code 30) 0,0"},
                {column(Code::Int32, 0, 15, 10), "int identity (id 114, host 5, code 5) 0,0 auto"},
                {column(Code::Int32, kWritable, 15, 10), "int (id 14, host 5, code 5) 0,0"},
                {column(Code::Numeric, kWritable, 15, 12), "decimal (id 8, host 4, code 4) 12,0"},
                {column(Code::Xml, kWritable, 13, 0), " (id 31, host 1, code 0) 0,0"},
            });
}

// Result rows tell Char, VarChar and Text apart by code, so no flags are needed for those. The
// extra flag at 10 turns a Binary into a timestamp, and the one at 9 turns an Int32 into an
// identity. Money with a size of 10 is smallmoney, and with 8 it is money. A long text is cut to
// 32767.
TEST(OleDbColumns, OfAResultAreMatchedByTheirFinerCode) {
    const auto column = [](Code code, std::int32_t size, std::size_t flag = 8) {
        return SparseRow(14, {{0, u"c"}, {2, size}, {3, 255}, {4, 255}, {6, code}, {flag, true}});
    };
    ScriptedDb db;
    ConnectOleDbSqlServer(db);
    ExpectResultColumns(db, {
                                {column(Code::Char, 5), "char (id 2, host 1, code 1) 6,0"},
                                {column(Code::VarChar, 5), "varchar (id 1, host 2, code 2) 6,0"},
                                {column(Code::Text, 90000), "text (id 6, host 14, code 14) 32767,0"},
                                {column(Code::Binary, 8, 10), "timestamp (id 202, host 18, code 18) 64,0"},
                                {column(Code::Money, 10), "smallmoney (id 200, host 17, code 31) 10,4"},
                                {column(Code::Int32, 4, 9), "int identity (id 114, host 5, code 5) 4,0 auto"},
                            });
    ExpectBindings(db, {{column(Code::Binary, 8, 10), "202 18 64,0"}, {column(Code::Money, 8), "9 17 80,0"}});
}

// Name, host type and length of each, or the outcome of a failure.
Rows Parameters(ScriptedDb& db, ProcedureRecord& procedure, bool forCall, std::vector<Variant> rows) {
    AnswerSchema(db, std::move(rows));
    db.Request().argument = &procedure;
    db.Request().describeProcedureFlag = forCall;
    // A failure becomes the single entry of the list, so it can be compared in the same way as the
    // parameters.
    if (db.Send(FunctionCode::DescribeProcedure) != ReturnCode::Success) return {Outcome(db)};
    Rows texts;
    for (const ColumnRecord& parameter : ListRange<ColumnRecord>(db.Request().describeList)) {
        texts.push_back(Narrow(parameter.name) + " " + std::to_string(parameter.hostType) + " " +
                        std::to_string(parameter.length) + (parameter.isOutput ? " out" : ""));
    }
    return texts;
}

// The second element is the direction. A listing keeps directions 1 and 2 and marks nothing as
// output. A call drops the "@" from the name, adds direction 3 and marks 2 and 3 as output, but
// leaves out the REF CURSOR. Direction 4 is the return value, which never appears as a parameter.
// The length of 70000 is capped at 64000.
TEST(ProcedureParameters, AreDescribedForAListingOrForACall) {
    const std::vector<Variant> rows = {
        Row({u"", 4, u"NUMBER", {}, {}, {}, {}, 6}),         Row({u"@id", 1, u"NUMBER", {}, {}, {}, {}, 1}),
        Row({u"note", 2, u"VARCHAR2", 0, 70000, {}, {}, 2}), Row({u"total", 3, u"MY_TYPE", 7, {}, {}, {}, 3}),
        Row({u"rows", 3, u"REF CURSOR", {}, {}, {}, {}, 4}),
    };
    ScriptedDb db(kOracle);
    ProcedureRecord procedure{.name = u"P"};
    EXPECT_EQ(Parameters(db, procedure, false, rows), (Rows{"@id 4 80", "note 2 64000"}));
    // The listing skips the return value without recording it. The call that follows stores it in
    // the same record, with NUMBER as host type 4 and the row's last element, 6, as its position.
    EXPECT_FALSE(procedure.isFunction);
    EXPECT_EQ(Parameters(db, procedure, true, rows), (Rows{"id 4 80", "note 2 64000 out", "total 2 7 out"}));
    EXPECT_EQ(std::tuple(+procedure.isFunction, +procedure.returnHostType, +procedure.returnPosition),
              std::tuple(1, 4, 6));
    // The second row stops after six elements, without the position. One such row fails the whole
    // description, so the complete parameter before it isn't returned either.
    EXPECT_EQ(Parameters(db, procedure, true, {rows[1], Row({u"short", 1, u"NUMBER", {}, {}, {}})}),
              Rows{"999 Failed to get safearray element."});
}

}  // namespace
}  // namespace vq::test
