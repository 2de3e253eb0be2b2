// The runtime's questions about the server, the settings, types and names.

#include <array>

#include "platform/text.h"
#include "sdk/db_schema_records.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {
namespace {

using Code = FunctionCode;

// By number: these are what the runtime sends.
std::int32_t Answer(ScriptedDb& db, int code) {
    // The cast lets the tables try any number, -1 included.
    return db.Ask(static_cast<Code>(code));
}

// The answers of a row stand in the order of `servers`, and all the codes of the row share them.
// Code 101, for instance, is 0 for `kOracle`, `kDb2` and `kOdbcEscape`, at places 3, 5 and 6.
// Reordering the servers means reordering every row.
TEST(Capabilities, DependOnTheServer) {
    constexpr ScriptedServer servers[] = {kOrv,      kSqlPellora, kSqlServer,  kOracle,
                                          kInformix, kDb2,        kOdbcEscape, kGeneric};
    const struct {
        std::vector<int> codes;
        // The size follows `servers`, but a row that is too short still compiles and is filled
        // with zeros, so a new server needs a value in each row.
        std::array<int, std::size(servers)> answers;
    } table[] = {
        {{77, 78, 105, 109, 112, 135, 203, 204, 240}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {{95, 181, 194, 219, 500, -1}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{81, 383, 391}, {0, 0, 1, 0, 0, 0, 0, 0}},
        {{101}, {1, 1, 1, 0, 1, 0, 0, 1}},
        {{103}, {1, 0, 1, 0, 1, 0, 0, 0}},
        {{104, 130}, {0, 1, 0, 1, 0, 0, 0, 0}},
        {{122, 123}, {128, 128, 128, 30, 128, 128, 64, 128}},
        {{124}, {39, 0, 39, 21, 0, 0, 0, 0}},
        {{125}, {18, 18, 18, 18, 18, 18, 18, 18}},
        {{126}, {254, 254, 254, 254, 254, 254, 254, 254}},
        {{127}, {1, 1, 1, 1, 0, 0, 0, 0}},
        {{129}, {0, 1, 0, 0, 1, 0, 1, 0}},
        {{133, 136, 195, 196, 197, 198}, {1, 1, 1, 1, 1, 1, 0, 1}},
        {{173, 280, 282}, {1, 1, 1, 1, 1, 1, 0, 0}},
        {{183, 207}, {0, 1, 0, 0, 1, 1, 1, 1}},
        {{192, 193}, {1, 1, 1, 1, 0, 1, 1, 1}},
        {{212}, {1, 0, 1, 1, 1, 1, 0, 1}},
        {{213, 214}, {0, 0, 0, 0, 0, 0, 1, 0}},
        {{223, 242, 253}, {3, 2, 3, 1, 2, 2, 2, 2}},
        {{232, 281}, {0, 1, 0, 0, 0, 0, 0, 0}},
        {{279}, {1, 1, 1, 0, 0, 0, 0, 0}},
        {{297}, {2, 2, 2, 2, 0, 2, 2, 2}},
        {{316}, {0, 0, 0, 1, 0, 0, 0, 0}},
        {{347}, {1, 0, 1, 1, 0, 0, 1, 1}},
        {{382}, {1, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (std::size_t i = 0; i < std::size(servers); ++i) {
        // The settings are fixed for the whole table because some answers depend on them.
        ScriptedDb db(servers[i], "OJSyntax='vq',DisableBind=0,BindSPInput=1");
        for (const auto& [codes, answers] : table) {
            for (const int code : codes) {
                EXPECT_EQ(Answer(db, code), answers[i]) << "code " << code << ", server " << i;
                // Tells a real answer of 0 from a failed question, also for codes such as 500 and
                // -1.
                EXPECT_EQ(Outcome(db), "0");
            }
        }
    }
}

// Compare the `kOrv` column above: here 183 changes from 0 to 1, 223 from 3 to 0, 297 from 2 to 0
// and 382 from 1 to 0.
TEST(Capabilities, DependOnTheSettingsAndTheVersion) {
    ScriptedDb db({"Tolvarn.Data.OrvClient", ServerKind::Orv, 1});
    for (const auto& [code, answer] : {std::pair{183, 1}, {223, 0}, {275, 1}, {297, 0}, {382, 0}}) {
        EXPECT_EQ(Answer(db, code), answer) << code;
    }
    // Changed on the open connection, so the answer to 275 has to follow the current setting and
    // not the one at connecting.
    db.ChangeDbParm("StaticBind=0");
    EXPECT_EQ(Answer(db, 275), 0);
}

// Code 106 gives its argument back, 77 for 77. Code 376 judges the argument by server: `kOracle`
// accepts 25 and refuses 24, `kSqlServer` does the opposite, and 35 is accepted by `kSqlServer`
// but not by `kOleDbSqlServer`.
TEST(Capabilities, MayTakeAnArgument) {
    const struct {
        ScriptedServer server;
        int code;
        std::uintptr_t argument;
        int answer;
    } cases[] = {
        {kOracle, 106, 77, 77},        {kOracle, 376, 25, 1},    {kOracle, 376, 24, 0},
        {kSqlServer, 376, 24, 1},      {kSqlServer, 376, 35, 1}, {kSqlServer, 376, 25, 0},
        {kOleDbSqlServer, 376, 35, 0}, {kOdbcEscape, 249, 0, 0},
    };
    for (const auto& [server, code, argument, answer] : cases) {
        ScriptedDb db(server);
        // The number itself travels in the pointer field; it is not an address to be read.
        db.Request().argument = reinterpret_cast<void*>(argument);
        EXPECT_EQ(Answer(db, code), answer) << code << " for " << argument;
    }

    ScriptedDb db(kGeneric);
    std::array<std::int16_t, 12> limits{};
    // Filling with -1 makes an element that is not written stand out; in the expected array that
    // value remains at index 7.
    limits.fill(-1);
    db.Request().argument = limits.data();
    EXPECT_EQ(Answer(db, 249), 1);
    EXPECT_EQ(limits, (std::array<std::int16_t, 12>{1, 1, 1, 1, 1, 0, 0, -1, 32767, 32767, 2, 2}));

    db.Request().argument = nullptr;
    EXPECT_EQ(Answer(db, 249), 0);
    // The answer 0 alone would look like a plain "no", so the missing array is told by the error.
    EXPECT_EQ(Outcome(db), "999 The request has no limit array record.");
}

TEST(ProviderTypes, AreListedAndLookedUpById) {
    ScriptedDb db(kOracle);
    db.Send(Code::GetTypeList);
    auto* const list = db.Request().ResultAs<HostList>();
    const std::vector<DataTypeEntry*> entries = ItemsOf<DataTypeEntry>(list);
    // Stops the test here if the count differs, since `entries[4]` below relies on it.
    ASSERT_EQ(entries.size(), 21U);
    const DataTypeEntry& number = *entries[4];
    EXPECT_EQ(platform::Utf16ToUtf8(number.typeName), "NUMBER");
    // The unary plus promotes the fields to int, so that both arrays have one element type and can
    // be compared.
    EXPECT_EQ((std::array{+number.typeId, +number.hostType, +number.hasParams, +number.takesScale}),
              (std::array{8, 4, 1, 1}));
    // The test owns the returned list. `number` and the other entries point into it and must not
    // be used after this.
    HostListDestroyAll(list);

    // Type 8 has size 38 and table value 5. Type 28 shows that a size can be -1, which differs
    // from the 0 given for the id 999.
    for (const auto& [typeId, size, value] : {std::array{8, 38, 5}, {28, -1, 0}, {999, 0, 0}}) {
        db.Request().argumentA = typeId;
        EXPECT_EQ(db.Ask(Code::GetTypeColumnSize), size);
        EXPECT_EQ(db.Ask(Code::GetTypeTableValue), value);
    }
}

// A name that is not plain is answered with `NoData`. Digits, spaces and "$" are accepted later in
// a name but not at its start, a hyphen is refused even inside, and accented letters count as
// letters.
TEST(Identifiers, ArePlainOrNot) {
    ScriptedDb db(kSqlServer);
    const auto validate = [&db](const char* name) {
        db.Request().argument = db.Keep(name);
        return db.Send(Code::ValidateIdentifier);
    };
    for (const char* name : {"a", "_a$1#", "two words", "\u00e9t\u00e9"})
        EXPECT_EQ(validate(name), ReturnCode::Success) << name;
    for (const char* name : {"", "1a", " a", "$a", "a-b"})
        EXPECT_EQ(validate(name), ReturnCode::NoData) << name;
}

// Only the first dot separates, so "a.b.c" becomes two quoted parts. `kOracle` also raises the
// name to upper case, quote characters inside are doubled, and `kSqlServer` leaves the buffer
// alone.
TEST(Identifiers, AreQuotedInTheRuntimesBuffer) {
    const struct {
        ScriptedServer server;
        std::string name;
        std::string quoted;
    } cases[] = {
        {kSqlPellora, "a.b.c", R"("a"."b.c")"},
        {kOracle, "emp", R"("EMP")"},
        {kSqlPellora, R"(a"b)", R"("a""b")"},
        {kSqlServer, "t", "untouched"},
    };
    for (const auto& [server, name, quoted] : cases) {
        ScriptedDb db(server);
        // Ten characters with the terminator, just enough for the longest result: "a.b.c" grows
        // from 5 to 9 characters. A longer case needs a larger buffer.
        char16_t buffer[] = u"untouched";
        db.Request().argument = buffer;
        db.Send(Code::QuoteIdentifier, name);
        EXPECT_EQ(platform::Utf16ToUtf8(buffer), quoted);
    }

    ScriptedDb db(kSqlPellora);
    db.Send(Code::QuoteIdentifier, "t");
    EXPECT_EQ(Outcome(db), "999 The request has no name buffer record.");
}

// The runtime makes room for the name and four quote characters. Doubled quote characters that need more
// are refused, and the buffer stays as it was.
TEST(Identifiers, AreQuotedOnlyWithinTheRoomOfFourQuoteCharacters) {
    const struct {
        std::string name;
        // Empty where the name is expected to be refused.
        std::string quoted;
    } cases[] = {
        {R"(a"b"c)", R"("a""b""c")"},
        {R"(o.a"b)", ""},
        {R"(a"b"c"d)", ""},
        {R"(""""")", ""},
    };
    for (const auto& [name, quoted] : cases) {
        ScriptedDb db(kSqlPellora);
        // Exactly the promised room, filled with a marker so that a write before the refusal would
        // be seen. The terminator of a result that fills it falls on the string's own.
        std::u16string buffer(name.size() + 4, u'x');
        db.Request().argument = buffer.data();
        db.Send(Code::QuoteIdentifier, name);
        if (quoted.empty()) {
            EXPECT_EQ(Outcome(db), "999 The name holds too many quote characters to be quoted.") << name;
            EXPECT_EQ(buffer, std::u16string(name.size() + 4, u'x')) << name;
        } else {
            EXPECT_EQ(Outcome(db), "0") << name;
            EXPECT_EQ(platform::Utf16ToUtf8(buffer.c_str()), quoted);
        }
    }
}

TEST(OuterJoins, OfAStandardFormAreLeftToTheRuntime) {
    const struct {
        ScriptedServer server;
        std::string dbParm;
        std::pair<int, int> syntaxAndMode;
    } cases[] = {{kOracle, "OJSyntax='ansi'", {1, 2}}, {kSqlServer, "OJSyntax='other'", {2, 0}}};
    for (const auto& [server, dbParm, syntaxAndMode] : cases) {
        ScriptedDb db(server, dbParm);
        db.Send(Code::SetOuterJoinSyntax);
        // `value` throws when no syntax was handed over, so a request that does nothing fails the
        // test too.
        const OuterJoinSyntax given = standin::TakeOuterJoinSyntax().value();
        // "ansi" on `kOracle` gives syntax 1 with mode 2, and "other" on `kSqlServer` gives syntax
        // 2 with mode 0.
        EXPECT_EQ(std::pair(given.syntax, given.mode), syntaxAndMode);
    }
}

}  // namespace
}  // namespace vq::test
