// No request asks for a grant by itself, so these call the builder.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/connection.h"
#include "platform/text.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {
namespace {

using Texts = std::vector<std::u16string_view>;

struct Grant {
    GrantKind kind;
    std::u16string_view owner;
    Texts privileges;
    Texts updateColumns;
    Texts grantees;
};

// The texts are copied into the pool, so the list does not depend on the views once it is built.
// Their order is kept, and no texts give an empty list.
PoolList<char16_t> ListOf(Pool pool, const Texts& texts) {
    PoolList<char16_t> list(pool);
    for (const std::u16string_view text : texts) list.Append(pool.Own(pool.Copy(text).release()));
    return list;
}

std::string Build(const ScriptedServer& server, std::string_view dbParm, const Grant& grant) {
    ScriptedDb db(server, dbParm);
    const auto privileges = ListOf(db.GetPool(), grant.privileges);
    const auto columns = ListOf(db.GetPool(), grant.updateColumns);
    const auto grantees = ListOf(db.GetPool(), grant.grantees);
    // The fields go in by position, with the grantees before the privileges and the columns,
    // unlike in Grant. The table is t in each case, and the owner is filled in below.
    GrantRecord record{u"t", {}, grantees.Get(), privileges.Get(), columns.Get(), {}, grant.kind};
    platform::CopyTruncated(record.tableOwner, grant.owner);

    ado::CatalogManager catalog(*ado::Connection::Of(db.Request()));
    return Failed(catalog.BuildGrantRevoke(record)) ? Outcome(db) : db.TakeStatements().at(0);
}

TEST(Grant, IsTheSameOnEveryServerThatHasOne) {
    // The columns belong to the update privilege alone, in whatever case it is written: SELECT
    // stays bare and update gets (a, b).
    const Grant grant{GrantKind::Grant, u"dbo", {u"SELECT", u"update"}, {u"a", u"b"}, {u"u1", u"u2"}};
    const Grant revoke{GrantKind::Revoke, u"", {u"UPDATE"}, {}, {u"PUBLIC"}};
    for (const ScriptedServer& server : {kOrv, kSqlPellora, kSqlServer, kOracle, kInformix, kDb2}) {
        EXPECT_EQ(Build(server, "DelimitIdentifier=0", grant),
                  "GRANT SELECT, update (a, b) ON dbo.t TO u1,u2");
        EXPECT_EQ(Build(server, "DelimitIdentifier=1", grant),
                  "GRANT SELECT, update (a, b) ON \"dbo\".t TO u1,u2");
        // An empty owner takes its dot with it, and an empty column list its parentheses.
        EXPECT_EQ(Build(server, "DelimitIdentifier=1", revoke), "REVOKE UPDATE ON t FROM PUBLIC");
    }
    EXPECT_EQ(Build(kOdbcEscape, "", grant), "999 No Grant/Revoke syntax.");
    EXPECT_EQ(Build(kGeneric, "", revoke), "999 No Grant/Revoke syntax.");
}

}  // namespace
}  // namespace vq::test
