/*
 * Reads the catalog of a small database through the bridge and compares the answers, rendered as
 * text, with what SQLite and PostgreSQL should give. SetUp creates the tables before each test,
 * Read turns one GetSchema call into text, and ByEngine picks the expectation where the engines
 * differ. Restrictions are positional, so empty entries hold the places of filters that are not
 * used.
 */
#include <gmock/gmock.h>

#include "tests/standins/bridge_client.h"

namespace vq::test {
namespace {

using enum SchemaCollection;
using testing::HasSubstr;

class BridgeSchema : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // The name axb matches a_b if the underscore is read as a wildcard, and the primary key
        // lists y before x although the table declares x first. Tests below depend on both, so
        // keep them when changing the tables.
        bridge_.Setup(
            {u"create table a_b (x integer not null, y varchar(20) not null, z decimal(8,3) default 1.5, "
             u"at timestamp, constraint pk primary key (y, x))",
             u"create table axb (x1 integer, y1 varchar(20), x2 integer, y2 varchar(20), "
             u"constraint f1 foreign key (y1, x1) references a_b (y, x) on delete cascade, "
             u"constraint f2 foreign key (y2, x2) references a_b (y, x))",
             u"create index by_z on a_b (z)", u"create unique index by_two on axb (x2, y2)"});
    }

    std::string Read(SchemaCollection collection, std::initializer_list<Variant> restrictions) {
        SafeArray rows;
        std::int32_t count = 0;
        const HRESULT result = bridge_->GetSchema(collection, SafeArray::Of(restrictions), SchemaFlags::None,
                                                  &count, &rows, bridge_.Status());
        // The count arrives separately from the rows, so the two are compared before the rows are
        // moved away.
        EXPECT_EQ(static_cast<std::size_t>(count), rows.Size());
        return bridge_.Outcome(result, std::move(rows));
    }

    std::string KeyColumns(std::u16string_view table) {
        Bstr names;
        const HRESULT result = bridge_->GetKeyColumns({}, Bstr(table), &names, bridge_.Status());
        return bridge_.Outcome(result, names.Text());
    }

    std::string ByEngine(const char* sqlite, const char* postgres) const {
        return GetParam() == Backend::Sqlite ? sqlite : postgres;
    }

    // bridge_ is built from database_, so it must stay declared after it; destruction then runs in
    // the opposite order.
    TestDatabase database_{GetParam()};
    BridgeClient bridge_{database_};
};

INSTANTIATE_TEST_SUITE_P(, BridgeSchema, testing::Values(Backend::Sqlite, Backend::Postgres),
                         testing::PrintToStringParamName());

TEST_P(BridgeSchema, ANameIsNotAPattern) {
    EXPECT_EQ(Read(Tables, {{}, {}, u"a_b", {}}),
              ByEngine("[[null, 'a_b', 'TABLE']]", "[['alice', 'a_b', 'TABLE']]"));
    // A name without a match gives null. The percent sign and the quotes must be compared as plain
    // characters: as a pattern a% would match both tables, and pasted into SQL the last name would
    // make the condition true.
    EXPECT_EQ(Read(Tables, {{}, {}, u"a%", {}}), "null");
    EXPECT_EQ(Read(Tables, {{}, {}, u"x' or '1'='1", {}}), "null");
}

TEST_P(BridgeSchema, ColumnsHaveListedTypes) {
    // The fifth item tells whether the column accepts null: 0 for x and y, declared not null, and
    // 1 for z and at.
    EXPECT_EQ(Read(Columns, {{}, {}, u"a_b"}),
              ByEngine("[['x', 'integer', 9, 0, 0, null, 1], ['y', 'varchar', 20, 0, 0, null, 2], "
                       "['z', 'decimal', 8, 3, 1, '1.5', 3], ['at', 'timestamp', 3, 0, 1, null, 4]]",
                       "[['x', 'int4', 10, 0, 0, null, 1], ['y', 'varchar', 20, 0, 0, null, 2], "
                       "['z', 'numeric', 8, 3, 1, '1.5', 3], ['at', 'timestamp', 26, 0, 1, null, 4]]"));
    bridge_.Setup({u"create table odd (a char(2), b json)"});
    EXPECT_THAT(Read(Columns, {{}, {}, u"odd"}),
                testing::AllOf(HasSubstr("'a', 'char', 2"), HasSubstr("'b', 'varchar'")));
    EXPECT_THAT(Read(DataTypes, {}), HasSubstr("['timestamp', 25, "));
}

TEST_P(BridgeSchema, KeysAndIndexes) {
    EXPECT_EQ(Read(PrimaryKey, {{}, {}, u"a_b"}),
              ByEngine("[['y', null], ['x', null]]", "[['y', 'pk'], ['x', 'pk']]"));
    EXPECT_EQ(Read(Indexes, {{}, {}, {}, {}, u"a_b"}),
              ByEngine("[['a_b', 1, null, 'by_z', 3, 1, 'z', 'A', false], "
                       "['a_b', 0, null, 'sqlite_autoindex_a_b_1', 3, 1, 'y', 'A', true], "
                       "['a_b', 0, null, 'sqlite_autoindex_a_b_1', 3, 2, 'x', 'A', true]]",
                       "[['a_b', 0, 'alice', 'pk', 3, 1, 'y', 'A', true], ['a_b', 0, 'alice', 'pk', 3, 2, "
                       "'x', 'A', true], "
                       "['a_b', 1, 'alice', 'by_z', 3, 1, 'z', 'A', false]]"));
    // The key's own order counts, so y comes before x. axb has no primary key, and the columns of
    // its unique index by_two are given instead.
    EXPECT_EQ(KeyColumns(u"a_b"), "'y,x'");
    EXPECT_EQ(KeyColumns(u"axb"), "'x2,y2'");
}

TEST_P(BridgeSchema, TheRowsOfOneForeignKeyStayTogether) {
    // Both keys number their columns 1 and 2, so sorting by that number alone would mix f1 with
    // f2. The fifth item belongs to the key: 0 on the rows of f1, which has on delete cascade, and
    // 1 on those of f2.
    EXPECT_EQ(Read(ForeignKeys, {{}, {}, {}, {}, {}, u"axb"}),
              ByEngine("[[null, 'a_b', 'y2', 1, 1, null], [null, 'a_b', 'x2', 2, 1, null], "
                       "[null, 'a_b', 'y1', 1, 0, null], [null, 'a_b', 'x1', 2, 0, null]]",
                       "[['alice', 'a_b', 'y1', 1, 0, 'f1'], ['alice', 'a_b', 'x1', 2, 0, 'f1'], "
                       "['alice', 'a_b', 'y2', 1, 1, 'f2'], ['alice', 'a_b', 'x2', 2, 1, 'f2']]"));
    EXPECT_THAT(Read(ReferencingTables, {{}, {}, u"a_b"}), HasSubstr("'axb', 1]"));
}

}  // namespace
}  // namespace vq::test
