/*
 * Calls Postgres functions and procedures through the bridge and checks how their outputs, result
 * sets and errors come back. SetUp creates the routines in a test database, Call runs one and
 * writes its column count and outputs as text, and Fetch then reads a row of any result set. A
 * further connection is opened where a test must see what has really been committed.
 */
#include <gmock/gmock.h>

#include "tests/standins/bridge_client.h"

namespace vq::test {
namespace {

using enum ParameterDirection;
using testing::HasSubstr;

class BridgeProcedures : public testing::Test {
protected:
    void SetUp() override {
        // The routines differ in what they exercise: mix has an out and an inout parameter, add
        // has defaults that a call may leave out, pair returns a table, and twice has unnamed
        // parameters that can be given only by position.
        bridge_.Setup({
            u"create procedure mix(a int, out half numeric, inout b varchar) language plpgsql as "
            u"$$ begin half := a / 2.0; b := b || a; end $$",
            u"create function add(a int, b int default 10, c int default 100) returns int language sql as "
            u"'select a + b + c'",
            u"create function pair(n int) returns table (x int, y text) language sql as $$ select n, 'é' $$",
            u"create function twice(bytea, out bytea, out int) language sql as 'select $1 || $1, 2'",
        });
    }

    // The number of result columns, and the outputs.
    std::string Call(std::u16string_view name, std::initializer_list<Variant> parameters) {
        // The parameters come in groups of three: name, direction and value. Outputs are fetched
        // in a second step after the call, and an error returns before that step. The description
        // must hold two entries for each output, so both are empty when there are none.
        SafeArray description;
        SafeArray schema;
        std::int32_t columns = 0;
        HRESULT result = bridge_->ExecuteProcedure(Bstr(name), SafeArray::Of(parameters), 1, &description,
                                                   &columns, &schema, bridge_.Status());
        if (*bridge_.Status() != BridgeStatus::Ok) return bridge_.Outcome(result);
        SafeArray outputs;
        result = bridge_->GetOutputValues({}, &outputs, bridge_.Status());
        EXPECT_EQ(description.Size(), 2 * outputs.Size());
        return bridge_.Outcome(result, Row({columns, std::move(outputs)}));
    }

    // The database is declared ahead of the client because the client connects to it on
    // construction; members are destroyed in reverse, so the client also goes first.
    TestDatabase database_{Backend::Postgres};
    BridgeClient bridge_{database_};
};

TEST_F(BridgeProcedures, OutputsComeInTheOrderOfTheCall) {
    // With a = 5 and b = "n=", half is 5 / 2.0 and b becomes "n=5". The call names b before half,
    // the reverse of the declaration, and the outputs follow the call. Case and a leading "@" in
    // names do not matter, and b's value is sent although its direction is Output.
    EXPECT_EQ(Call(u"alice.MIX", {u"RETURN_VALUE",
                                  ReturnValue,
                                  {},
                                  u"@b",
                                  Output,
                                  u"n=",
                                  u"@half",
                                  Output,
                                  {},
                                  u"a",
                                  Input,
                                  u"5"}),
              "[0, [0, 'n=5', '2.5000000000000000']]");
    // b is left out and takes its default: 1 + 10 + 3 = 14.
    EXPECT_EQ(Call(u"add", {u"RETURN_VALUE", ReturnValue, {}, u"c", Input, u"3", u"a", Input, u"1"}),
              "[0, [14]]");
}

TEST_F(BridgeProcedures, WhatAFunctionReturnsIsOtherwiseAResultSet) {
    EXPECT_EQ(Call(u"pair", {{}, Input, u"4"}), "[2, null]");
    EXPECT_EQ(bridge_.Fetch(), "[4, 'é']");
    // Without a return value parameter the sum becomes a one-column result set. Unnamed arguments
    // fill a and b, and c keeps its default: 1 + 2 + 100 = 103.
    EXPECT_EQ(Call(u"add", {{}, Input, u"1", {}, Input, u"2"}), "[1, null]");
    EXPECT_EQ(bridge_.Fetch(), "[103]");
}

TEST_F(BridgeProcedures, AFunctionsChangesAreCommittedThoughAnotherReaderIsOpen) {
    bridge_.Setup({u"create table t (n int)",
                   u"create function note() returns void language sql as 'insert into t values (1)'"});
    // The rows are left unread, so this reader is still open when the function is called.
    bridge_.Execute(u"select generate_series(1, 1000)");
    bridge_->SetActiveTransaction(1, 1, bridge_.Status());
    EXPECT_EQ(Call(u"note", {}), "[0, null]");
    // A separate connection sees only committed rows, so finding the 1 proves the commit.
    EXPECT_EQ(BridgeClient(database_).Rows(u"select n from t"), "[[1]]");
}

TEST_F(BridgeProcedures, TheRowsOfAFunctionThatCannotWriteStream) {
    // The last row, i = n, divides by zero. Getting the first row, 1 / 4999 = 0, without an error
    // shows that the rows are not all computed before the first is handed out. The function is
    // declared stable, so Postgres does not let it write.
    bridge_.Setup(
        {u"create function late(n int) returns setof int stable language sql as "
         u"'select 1 / (n - i) from generate_series(1, n) i'"});
    EXPECT_EQ(Call(u"late", {{}, Input, u"5000"}), "[1, null]");
    EXPECT_EQ(bridge_.Fetch(), "[0]");
}

// Text that would end the call and start another statement is looked up as one whole name and not
// found, whether it stands for the procedure or for an argument. In a value it reaches the integer
// conversion and fails there. Asking for an output from a parameter that only takes input is
// refused as well.
TEST_F(BridgeProcedures, ANameIsNeverSql) {
    EXPECT_EQ(Call(u"add(1); drop function pair; --", {}),
              "error: Procedure add(1); drop function pair; -- does not exist.");
    EXPECT_EQ(Call(u"add", {u"a => 1); --", Input, u"1"}),
              "error: Procedure add does not take these arguments.");
    EXPECT_EQ(Call(u"add", {u"a", Output, u"1"}), "error: Procedure add does not take these arguments.");
    EXPECT_THAT(Call(u"add", {u"a", Input, u"1) + (1"}), HasSubstr("invalid input syntax"));
}

TEST_F(BridgeProcedures, ARemoteCallGoesByPosition) {
    // Here the groups of three are direction, provider code and value, without names. The outputs
    // take the requested types: the bytes 00 ff come back doubled, and the integer 2 arrives as a
    // double.
    const SafeArray arguments = SafeArray::Of({Input,
                                               ProviderCode::VarBinary,
                                               Bytes({0, 255}),
                                               Output,
                                               ProviderCode::VarBinary,
                                               {},
                                               Output,
                                               ProviderCode::Double,
                                               {}});
    SafeArray outputs;
    std::int32_t rows = 0;
    const HRESULT result = bridge_->ExecuteRpc(Bstr(u"twice"), arguments, &outputs, &rows, bridge_.Status());
    EXPECT_EQ(bridge_.Outcome(result, std::move(outputs)), "[0x00ff00ff, double(2)]");
}

TEST_F(BridgeProcedures, ParametersAreDescribed) {
    SafeArray rows;
    std::int32_t count = 0;
    const HRESULT result =
        bridge_->GetSchema(SchemaCollection::Parameters, SafeArray::Of({{}, u"alice", u"mix"}),
                           SchemaFlags::None, &count, &rows, bridge_.Status());
    // Rows follow the declaration of mix. The second field tells the direction: 1 for a, 3 for the
    // out parameter half, and 2 for the inout parameter b.
    EXPECT_EQ(bridge_.Outcome(result, std::move(rows)),
              "[['a', 1, 'int4', 10, empty, 0], ['half', 3, 'numeric', 28, empty, 6], ['b', 2, 'varchar', "
              "10485760, empty, 0]]");
}

}  // namespace
}  // namespace vq::test
