// Rows about tables, procedures and keys that only some providers send, and rows that none should.

#include "tests/adonet/dialect/scripted_rows.h"
#include "tests/support/schema_records.h"

namespace vq::test {
namespace {

TEST(TableRows, TheTypeSetsTheMarks) {
    ScriptedDb db(kOracle);
    AnswerSchema(db, {Row({u"A", u"T", u"SYSTEM TABLE"}), Row({u"A", u"V", u"SYSTEM VIEW"}),
                      Row({u"A", u"S", u"SYNONYM"})});
    db.Send(FunctionCode::GetAllTables);
    EXPECT_EQ(TakeTables(db), (Rows{"A.T system", "A.V view system", "A.S synonym"}));
}

TEST(ProcedureRows, TheFourthElementIsTheProvidersOwn) {
    for (const auto& [server, owner, number, isSystem] :
         {std::tuple(kInformix, u"o", 1, 0), std::tuple(kOrv, u"o", 0, 1), std::tuple(kDb2, u"o", 0, 0),
          std::tuple(kDb2, u"SYSIBM", 0, 1)}) {
        ScriptedDb db(server);
        AnswerSchema(db, {Row({owner, u"p", 1, 1})});
        db.Send(FunctionCode::GetProcedureList);
        const auto* procedure = FirstItemOf<ProcedureRecord>(db.Request().ResultAs<HostList>());
        EXPECT_EQ(std::pair(+procedure->number, +procedure->isSystem), std::pair(number, isSystem));
        TakeProcedures(db);
    }
}

TEST(KeyRows, AnInformixPrimaryKeyIsOneRowOfUpToEightColumns) {
    ScriptedDb db(kInformix);
    AnswerSchema(db, {Row({u"pk", 1, -2, 3, 4, 5, 6, 7, 8, 9})});
    TableSketch table(db, "o", "t");
    table.Ask(FunctionCode::GetPrimaryKey);
    EXPECT_EQ(TakePrimaryKey(db), Rows{"o.pk (1,2,3,4,5,6,7,8)"});
}

TEST(KeyRows, AColumnThatTheRecordHasNoPlaceForFails) {
    const Rows refused = {
        "error: 999 The position of a key column is not valid. A key has at most 32 columns."};
    const auto indexRow = [](std::int32_t position) {
        return Row({u"t", 1, u"o", u"ix", 3, position, u"a", u"A", false});
    };
    const auto foreignKeyRow = [](std::int32_t position) {
        return Row({u"o", u"r", u"a", position, 0, u"fk"});
    };
    ScriptedDb db(kSqlServer);
    db.Request().managedHost = 1;  // the index then owns the names of its columns
    TableSketch table(db, "o", "t", {{"a"}});

    for (const auto& [first, second] : {std::pair(1, 33), std::pair(1, -1), std::pair(2, 3)}) {
        AnswerSchema(db, {indexRow(first), indexRow(second)});
        table.Ask(FunctionCode::GetIndexes);
        EXPECT_EQ(TakeIndexes(db), refused);
        AnswerSchema(db, {foreignKeyRow(first), foreignKeyRow(second)});
        table.Ask(FunctionCode::GetForeignKeys);
        EXPECT_EQ(TakeForeignKeys(db), refused);
    }

    std::vector<Variant> repeated(33, indexRow(32));
    repeated[0] = indexRow(1);
    AnswerSchema(db, repeated);
    table.Ask(FunctionCode::GetIndexes);
    EXPECT_EQ(TakeIndexes(db), refused);

    for (const std::size_t columns : {32, 33}) {
        AnswerSchema(db, std::vector<Variant>(columns, Row({u"a", u"pk"})));
        table.Ask(FunctionCode::GetPrimaryKey);
        EXPECT_EQ(TakePrimaryKey(db) == refused, columns == 33);
    }
}

}  // namespace
}  // namespace vq::test
