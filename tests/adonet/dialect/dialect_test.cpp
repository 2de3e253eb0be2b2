// Literals, word lists and the case of names.

#include "tests/adonet/dialect/scripted_rows.h"

namespace vq::test {
namespace {

constexpr HostDateTime kMoment{
    .microsecond = 7000, .year = 124, .month = 2, .day = 5, .hour = 9, .minute = 2, .second = 3};
constexpr HostDateTime kDate{.year = 124, .month = 2, .day = 5, .hour = HostDateTime::kNoTime};
constexpr HostDateTime kTime{.year = HostDateTime::kNoDate, .hour = 9, .minute = 2, .second = 3};
constexpr HostDateTime kNeither{.year = HostDateTime::kNoDate, .hour = HostDateTime::kNoTime};

std::string Literal(const ScriptedServer& server, std::string_view dbParm, HostDateTime value) {
    ScriptedDb db(server, dbParm);
    db.Request().argument = &value;
    if (db.Send(FunctionCode::FormatDateTimeLiteral) == ReturnCode::Success)
        return Narrow(db.Request().ResultAs<char16_t>());
    EXPECT_FALSE(db.Request().result);
    return db.Message().empty() ? "failed without a message" : "failed";
}

TEST(DateTimeLiterals, TakeTheConnectionsFormatOrElseTheServers) {
    const std::tuple<ScriptedServer, const char*, HostDateTime, const char*> kCases[] = {
        {kSqlServer, "", kMoment, "'2024-03-05 09:02:03.007'"},
        {kSqlServer, "TimeFormat='hh:mm'", kDate, "'2024-03-05'"},
        {kSqlServer, "TimeFormat='hh:mm'", kTime, "09:02"},
        {kInformix, "", kDate, "DATETIME (2024-03-05) YEAR TO DAY"},
        {kInformix, "", kTime, "'09:02:03'"},
        {kOracle, "", kMoment, "TO_TIMESTAMP('2024-03-5 9:2:3.007000', 'YYYY-MM-DD HH24:MI:SS.FF')"},
        {kOracle, "", kDate, "TO_DATE('2024-03-5', 'YYYY-MM-DD')"},
        {kOracle, "", kTime, "TO_TIMESTAMP('9:2:3.000000', 'HH24:MI:SS.FF')"},
        {kOracle, "DateTimeFormat='dd/mm/yy'", kMoment, "05/03/24"},
        {kOracle, "", kNeither, "failed"},
        {kSqlServer, "DateFormat=\"'unclosed\"", kDate, "failed"},
    };
    for (const auto& [server, dbParm, value, expected] : kCases)
        EXPECT_EQ(Literal(server, dbParm, value), expected);
}

Rows Functions(DbTransaction& db, FunctionCode code) {
    db.Send(code);
    Rows names;
    for (const auto* entry = db.Request().ResultAs<const char16_t*>(); **entry; ++entry)
        names.push_back(Narrow(*entry));
    return names;
}

TEST(WordLists, FunctionsEndWithAnEmptyNameAndStayWhereTheyAre) {
    ScriptedDb db(kOracle);
    const Rows aggregates = Functions(db, FunctionCode::GetAggregateFunctions);
    const std::uintptr_t first = db.Request().result;
    EXPECT_EQ(Rows(aggregates.begin(), aggregates.begin() + 2), (Rows{"AVG(X)", "AVG(DISTINCT X)"}));

    const Rows scalars = Functions(db, FunctionCode::GetScalarFunctions);
    EXPECT_EQ(scalars.front(), "CHR(X)");
    EXPECT_EQ(std::ranges::count(scalars, "CHARTOROWID(X)"), 1) << "the first of the continuation";

    EXPECT_EQ(Functions(db, FunctionCode::GetAggregateFunctions), aggregates);
    EXPECT_EQ(+db.Request().result, first);
}

TEST(WordLists, DefaultKeywordsBecomeTheRuntimes) {
    ScriptedDb db(kOracle);
    db.Send(FunctionCode::GetDefaultKeywords);
    auto* const list = db.Request().ResultAs<HostList>();
    Rows keywords;
    for (const char16_t* keyword : ItemsOf<char16_t>(list)) keywords.push_back(Narrow(keyword));
    HostListDestroyAll(list);
    EXPECT_EQ(keywords, (Rows{"SYSDATE", "USER"}));
}

TEST(CaseOfNames, SqlPelloraIsAskedOnceAndOffFoldsResultColumns) {
    for (const auto& [answer, sensitive, name] :
         {std::tuple(u"OFF", 0, "total"), std::tuple(u"On", 1, "Total")}) {
        ScriptedDb db(kSqlPellora);
        db.bridge.Answer(Slot::ExecuteScalar, {answer});
        EXPECT_EQ(db.Ask(FunctionCode::IsCaseSensitive), sensitive);
        EXPECT_EQ(db.Ask(FunctionCode::IsCaseSensitive), sensitive);
        EXPECT_EQ(db.bridge.TakeLog(), Rows{"ExecuteScalar('select db_property('casesensitive')')"});

        db.bridge.Answer(Slot::Execute, {1, Row({SparseRow(8, {{0, u"Total"}})})});
        RunSql(db, "select Total from t");
        db.Send(FunctionCode::Describe);
        EXPECT_EQ(Narrow(FirstItemOf<ColumnRecord>(db.Request().describeList)->name), name);
    }
}

}  // namespace
}  // namespace vq::test
