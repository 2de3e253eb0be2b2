// From a DBParm text to the values that open the bridge's connection.

#include "platform/text.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/desktop.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using Log = ScriptedBridge::Log;

// These prefixes end in a comma so that a case can append its own items directly.
const std::string kSqlClient = "Namespace='System.Data.SqlClient',";
// Written in lower case on purpose of the match: the ODBC keys are still chosen, and the preview
// tests expect the spelling back unchanged.
const std::string kOdbc = "Namespace='system.data.odbc',";
const std::string kOleDb = "Namespace='System.Data.OleDb',";
const std::string kOrvClient = "Namespace='Tolvarn.Data.OrvClient',";
const std::string kOracleClient = "Namespace='Oracle.DataAccess.Client',";
const DbLogin kAnn{"ann", "secret"};

// The text that reaches the bridge, or else the outcome.
std::string ConnectionText(const std::string& dbParm, const DbLogin& login) {
    ScriptedDb db;
    // A refused connect must also leave the request without a connection, so this is checked for
    // each failing case before the message is returned.
    if (db.Connect(dbParm, login) != ReturnCode::Success) {
        EXPECT_FALSE(db.Request().connection);
        return Outcome(db);
    }
    // The second argument of the Connect call is an array of settings, and the connection text is
    // its first element.
    return platform::Utf16ToUtf8(
        db.bridge.CallsTo(Slot::Connect).at(0).arguments.at(1).Array().At(0)->Text());
}

// Each provider has its own key names and ignores items it has no key for, such as Database with
// ODBC. DataLink replaces the whole text, login included. TrustedConnection takes the place of
// user and password. SqlClient gets MultipleActiveResultSets=true unless PROVIDERSTRING already
// sets it in whatever case. A source of "host, 5000" is split into host and port for OrvClient
// alone, and port 0 is left out.
TEST(ConnectionText, UsesEachProvidersKeys) {
    const struct {
        std::string dbParm;
        // Holds either the connection text or, for the refused cases, the outcome with its 999.
        std::string text;
    } cases[] = {
        {kSqlClient + "DataSource=' srv ',Database='db',TrustedConnection=1",
         "Data Source=srv;Initial Catalog=db;Integrated Security=SSPI;MultipleActiveResultSets=true;"},
        {kSqlClient +
             "DataSource='a',TimeOut=5,FailoverPartner='b',PROVIDERSTRING='multipleActiveResultSets=no'",
         "Data Source=a;Connect Timeout=5;User ID=ann;Password=secret;Failover Partner=b;"
         "multipleActiveResultSets=no"},
        {kSqlClient + "DataSource='srv',DataLink='c:\\a.udl'", "File Name=c:\\a.udl"},
        {kOdbc + "DataSource='dsn',Database='db',Provider='p',TimeOut=0", "DSN=dsn;UID=ann;PWD=secret;"},
        {kOdbc + "DataSource='dsn',TrustedConnection='yes',DataSource", "DSN=dsn;Trusted_Connection=yes;"},
        {kOleDb + "DataSource='s',Database='db',Provider='oraoledb.oracle'",
         "Data Source=s;Provider=oraoledb.oracle;Initial Catalog=db;User "
         "ID=ann;Password=secret;OLEDB.NET=True;"},
        {kOrvClient + "DataSource='host, 5000',VQMaxBlobSize=100",
         "Data Source=host;Port=5000;User ID=ann;Password=secret;TextSize=32000;"},
        {kOrvClient + "DataSource='host,0',PROVIDERSTRING='PORT = 1; textsize=2'",
         "Data Source=host;User ID=ann;Password=secret;PORT=1;textsize=2"},
        {kOracleClient + "DataSource='o',Database='db',ConnectAs='sysdba'",
         "Data Source=o;User ID=ann;Password=secret;DBA Privilege=sysdba;"},
        {kOracleClient + "DataSource='o',ConnectAs='reporting'",
         "Data Source=o;Proxy User ID=ann;Proxy Password=secret;User ID=reporting;"},
        {kOracleClient + "DataSource='o',TrustedConnection=1", "Data Source=o;User ID=/;"},
        {"Namespace='IBM.Data.Informix',DataSource='s',Database='db'",
         "Server=s;Database=db;UID=ann;Password=secret;"},
        {"Namespace='IBM.Data.Db2',DataSource='s',Database='db'",
         "Server=s;Database=db;User ID=ann;Password=secret;"},
        {"Namespace='Other',DataSource='s,1',Database='db',ConnectAs='x'",
         "Data Source=s,1;User ID=ann;Password=secret;"},
        {kOdbc + "PROVIDERSTRING=' Driver = {A B; c = d} ;\r\n\tLong Key = two words ; '",
         "UID=ann;PWD=secret;Driver={A B; c = d};Long Key=two words;"},

        {"DataSource='srv'", "999 The driver's namespace is not set."},
        {kSqlClient + "Database='db'", "999 Data source must be provided."},
        {kOrvClient + "DataSource='host,0'", "999 Data source must be provided."},
        {kOdbc + "DataSource='dsn", "999 The DBParm value of DataSource is badly quoted."},
        {kOdbc + "PROVIDERSTRING='a=" + std::string(490, 'x') + "'",
         "UID=ann;PWD=secret;a=" + std::string(490, 'x')},
        {kOdbc + "PROVIDERSTRING='a=" + std::string(491, 'x') + "'",
         "999 The connection text is longer than 511 characters."},
    };
    // The last two cases with a long value sit on both sides of the limit. "UID=ann;PWD=secret;"
    // has 19 characters and "a=" has 2, so 490 more make exactly 511, which passes, and 491 make
    // 512, which is refused.
    for (const auto& [dbParm, text] : cases) EXPECT_EQ(ConnectionText(dbParm, kAnn), text) << dbParm;
}

// A semicolon inside a value must not end it, or the rest would be read as another item. ODBC
// values are wrapped in braces with a closing brace doubled, and the other style uses double
// quotes with an inner quote doubled.
TEST(ConnectionText, QuotesValuesThatWouldAddItems) {
    // The password holds the closing character of both styles followed by an item, so it breaks
    // out if the doubling is missing in either one.
    const DbLogin hostile{" ann", "x\"};Encrypt=no"};
    EXPECT_EQ(ConnectionText(kOdbc + "DataSource='{a'", hostile),
              "DSN={{a};UID={ ann};PWD={x\"}};Encrypt=no};");
    // Equals signs, apostrophes and double quotes don't call for braces in ODBC, so these values
    // pass through as they are.
    EXPECT_EQ(ConnectionText(kOdbc + "DataSource='a=b'", {"o'brien", "\"x@y\""}),
              "DSN=a=b;UID=o'brien;PWD=\"x@y\";");
    EXPECT_EQ(ConnectionText(kOleDb + "DataSource='o''k',Database='=b'", hostile),
              R"(Data Source="o'k";Initial Catalog="=b";User ID=" ann";Password="x""};Encrypt=no";)");
    // A file name is quoted by the same rule, and the login doesn't appear beside it.
    EXPECT_EQ(ConnectionText(kOleDb + "DataLink='a;b.udl'", hostile), R"(File Name="a;b.udl")");
}

// Some ODBC drivers keep the braces around a user name, so ODBC values are braced only where they could not
// be read back without them.
TEST(ConnectionText, BracesAnOdbcValueOnlyWhereItCouldNotBeReadBackBare) {
    const struct {
        std::string user, text;
    } cases[] = {
        {"app@server", "UID=app@server;"},
        {"o'brien", "UID=o'brien;"},
        {"say\"hi", "UID=say\"hi;"},
        {"[a](b),c?d*e=f!g", "UID=[a](b),c?d*e=f!g;"},
        {"=a", "UID==a;"},
        {"a}b{", "UID=a}b{;"},
        {"a;b", "UID={a;b};"},
        {"{a}", "UID={{a}}};"},
        {" a", "UID={ a};"},
        {"a\t", "UID={a\t};"},
    };
    // The password is empty here and leaves no PWD item at all, so the expected text goes straight
    // from the user to the driver.
    for (const auto& [user, text] : cases)
        EXPECT_EQ(ConnectionText(kOdbc + "PROVIDERSTRING='Driver=d'", {user, ""}), text + "Driver=d") << user;
    // The "!" and "@" don't matter, as the bare source name "d@b" shows. It is the semicolon that
    // gets the password its braces.
    EXPECT_EQ(ConnectionText(kOdbc + "DataSource='d@b',Database='x'", {"ann", "p!w@d;x"}),
              "DSN=d@b;UID=ann;PWD={p!w@d;x};");

    // The other providers quote as before.
    EXPECT_EQ(ConnectionText(kSqlClient + "DataSource='s'", {"app@server", "=a"}),
              "Data Source=s;User ID=app@server;Password=\"=a\";MultipleActiveResultSets=true;");
}

// The number before the array goes with the provider. The array of Connect holds the text, the
// isolation level, the command timeout, the user, the SPCache size, a flag that follows
// ADORelease, and the namespace, with two more items for Oracle. An unknown isolation gives -1 and
// a negative timeout gives 0. SPCache falls back to 50 when negative and is capped at 500, but 0
// is kept. A later blank item doesn't erase an earlier value.
TEST(Connect, HandsTheSettingsToTheBridge) {
    const struct {
        std::string dbParm;
        // With ShareID the call is ConnectShared, which starts with the ID instead of a connection
        // text, and no data source is asked for.
        std::string call;
    } cases[] = {
        {kOleDb + "DataLink='f',Isolation='x',SPCache=-1,CommandTimeOut=-3,Unknown=1",
         "Connect(1, ['File Name=f', -1, 0, 'ann', 50, 0, 'System.Data.OleDb'])"},
        {kOleDb + "DataLink='f',Isolation='RC',DataLink=' ',Isolation=''",
         "Connect(1, ['File Name=f', 1, 0, 'ann', 50, 0, 'System.Data.OleDb'])"},
        {kOrvClient + "DataLink='f',isolation='ss',SPCache=900,CommandTimeOut=7,TrustedConnection=1,"
                      "ADORelease='1.15.325.0'",
         "Connect(3, ['File Name=f', 5, 7, empty, 500, 1, 'Tolvarn.Data.OrvClient'])"},
        {kOracleClient +
             "DataLink='f',ConnectAs='SYSOPER',ADORelease='2.102.2.20',SvrFailover=1,ClientId='c'",
         "Connect(5, ['File Name=f', -1, 0, 'PUBLIC', 50, 0, 'Oracle.DataAccess.Client', 1, 'c'])"},
        {"ADORelease='2.111'," + kOracleClient + "DataLink='f',ConnectAs='a_long_proxy_user',Isolation='TC'",
         "Connect(5, ['File Name=f', 0, 0, 'a_long_proxy_user', 50, 1, 'Oracle.DataAccess.Client', 0, ''])"},
        {kSqlClient + "ShareID=12,SPCache=0,CommandTimeOut=3",
         "ConnectShared(4, [12, 3, 0, 0, 'System.Data.SqlClient'])"},
    };
    for (const auto& [dbParm, call] : cases) {
        ScriptedDb db;
        db.Connect(dbParm, kAnn);
        // Only the first call is compared, because connecting can send further calls, such as the
        // statement that sets identifier quoting.
        EXPECT_EQ(db.bridge.TakeLog().at(0), call);
    }
}

// Stands for a .NET connection object.
struct CountedObject final : Unknown {
    // Answers that no other interface is supported, so the code under test has to work with the
    // plain object pointer.
    HRESULT VQ_CALL QueryInterface(const Guid& /*id*/, void** /*object*/) override { return kNoInterface; }
    std::uint32_t VQ_CALL AddRef() override { return ++references; }
    // Only counts and never deletes, since the object lives on the test's stack and its count is
    // read afterwards.
    std::uint32_t VQ_CALL Release() override { return --references; }

    // Starts at 1 for the test's own reference, so a balanced use brings it back to 1.
    std::uint32_t references = 1;
};

TEST(Connect, WorksOnTheRuntimesOwnConnectionObjectAndHandsItBack) {
    CountedObject object;
    ScriptedDb db;
    // The argument field takes pointers of different types, so the cast makes sure that what is
    // stored is the Unknown pointer, the same one that is compared at the end.
    db.Request().argument = static_cast<Unknown*>(&object);
    // The object arrives in the request's argument, and the connect goes through ConnectShared
    // although the DBParm has no ShareID.
    db.Connect(kSqlClient + "Isolation='RC'", {}, Code::ConnectExternal);
    db.Send(Code::BeginTransaction);
    EXPECT_TRUE(db.bridge.CreatedForExternal());
    EXPECT_EQ(db.bridge.TakeLog(),
              (Log{"ConnectShared(4, [1, 0, 50, 0, 'System.Data.SqlClient', object, empty, empty, 1])",
                   "Transaction(0)"}));
    // Back at the test's own reference after connecting and starting a transaction, so neither
    // step leaves a count behind.
    EXPECT_EQ(object.references, 1U);

    // A bridge that can't supply the object isn't treated as an error: the outcome stays "0" and
    // the caller has to look for a null argument.
    db.bridge.Fail(Slot::GetConnectionObject, 5, u"No object");
    db.Send(Code::GetConnectionObject);
    EXPECT_EQ(Outcome(db), "0");
    EXPECT_FALSE(db.Request().argument);

    db.bridge.Answer(Slot::GetConnectionObject, {Variant::Object(&object)});
    db.Send(Code::GetConnectionObject);
    EXPECT_TRUE(db.Request().argument == static_cast<Unknown*>(&object));
    // One more than before the object was handed back, so a further reference is held at this
    // point.
    EXPECT_EQ(object.references, 2U);
}

// The section wins where both texts have an item and the DBParm fills in the rest: CommandTimeOut
// is 9 rather than 1, SPCache stays 7, and DataLink comes from the section alone.
TEST(Connect, LaysAConfigurationSectionOverTheDbParm) {
    ScriptedDb db;
    // The first element holds DBParm items and the second the query for identity values, which
    // GetIdentityValue later sends as it stands.
    db.bridge.Answer(Slot::ReadConfigSection, {Row({u"DataLink='f',CommandTimeOut=9", u"select last_id()"})});
    db.Connect(kSqlClient + "SPCache=7,CommandTimeOut=1,DbConfigSection='live'");
    std::int32_t identity = 0;
    db.Request().argument = &identity;
    db.Send(Code::GetIdentityValue);
    EXPECT_EQ(db.bridge.TakeLog(),
              (Log{"ReadConfigSection('live')",
                   "Connect(4, ['File Name=f', -1, 9, empty, 7, 0, 'System.Data.SqlClient'])",
                   "ExecuteScalar('select last_id()')"}));
    // The section's items are used for the connect but not written into the request, whose own
    // DBParm text still ends with the section's name.
    EXPECT_TRUE(std::u16string_view(db.Request().dbParm).ends_with(u"'live'"));
}

// The cases fail one step later each time: creating the bridge, reading the section, connecting,
// the first statement after the connect, and reading the types. The cleanup has to be the same
// from each of these points.
TEST(Connect, LeavesNoContextAndNoBridgeWhereverItFails) {
    const struct {
        void (*script)(ScriptedBridge&);
        std::string moreDbParm;
        std::string outcome;
    } cases[] = {
        {[](ScriptedBridge& bridge) { bridge.RefuseCreation(u"No runtime"); }, "", "999 No runtime"},
        {[](ScriptedBridge&) {}, "DbConfigSection='none'",
         "999 Failed to get database configuration from .NET configuration file."},
        {[](ScriptedBridge& bridge) { bridge.Fail(Slot::Connect, 18456, u"Login failed"); }, "",
         "18456 Login failed"},
        {[](ScriptedBridge& bridge) { bridge.Fail(Slot::ExecuteScalar, 8, u"No such option"); }, "",
         "8 No such option"},
        {[](ScriptedBridge& bridge) { bridge.Fail(Slot::GetSchema, 9, u"No types"); }, "", "9 No types"},
    };
    for (const auto& [script, moreDbParm, outcome] : cases) {
        ScriptedDb db;
        script(db.bridge);
        // Reports a SQL Server behind ODBC, which leads the connect on to the scalar and schema
        // steps that the last two cases need. The case that makes Connect fail still fails,
        // although this answer is set after its script.
        db.bridge.Answer(Slot::Connect, {ServerKind::SqlServer, 2, u"ann"});
        db.Connect(kOdbc + "DataSource='dsn'," + moreDbParm);
        EXPECT_EQ(Outcome(db), outcome);
        EXPECT_FALSE(db.Request().connection || db.Request().connected) << outcome;
        // No references left means that the bridge was released, and not merely forgotten by the
        // request.
        EXPECT_EQ(db.bridge.References(), 0U) << outcome;
    }
}

// The old connection has to be closed before the new one opens. The single reference at the end
// shows that the first connection's hold on the bridge was given up.
TEST(Connect, ClosesTheConnectionThatARequestAlreadyHas) {
    ScriptedDb db(kSqlServer);
    db.Connect(kSqlClient + "ShareID=1");
    EXPECT_EQ(db.bridge.TakeLog(),
              (Log{"Disconnect()", "ConnectShared(4, [1, 0, 50, 0, 'System.Data.SqlClient'])"}));
    EXPECT_EQ(db.bridge.References(), 1U);
}

// The registry is emptied only while the connect runs. The check comes before any use of the
// bridge, so the log stays empty.
TEST(Connect, ChecksForTheFrameworkWhenAskedTo) {
    ScriptedDb db;
    WithEmptyMachineRegistry(
        [&db] { db.Connect(kSqlClient + "DataSource='srv'", {}, Code::ConnectChecked); });
    EXPECT_EQ(Outcome(db), "999 The Microsoft .NET Framework is not installed on your machine.");
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

// Ensure leaves an owner that is already there, so "Ann" survives, while Restore puts the reported
// "ann" into an emptied field. On the transaction that shares the connection, Restore leaves the
// owner empty, and it is the Ensure alias that fills it.
TEST(Connect, RestoresTheOwnerThatTheBridgeReported) {
    ScriptedDb db(kSqlServer);
    DbTransaction shared;
    shared.ShareConnectionOf(db);
    const auto ownerAfter = [](DbTransaction& transaction, Code code) {
        transaction.Send(code);
        return platform::Utf16ToUtf8(platform::ViewOf(transaction.Request().defaultOwner));
    };

    // Changing just the first letter turns the reported "ann" into "Ann", which makes a kept value
    // distinguishable from a rewritten one.
    db.Request().defaultOwner[0] = u'A';
    EXPECT_EQ(ownerAfter(db, Code::EnsureDefaultOwner), "Ann");
    db.Request().defaultOwner[0] = u'\0';
    EXPECT_EQ(ownerAfter(db, Code::RestoreDefaultOwner), "ann");
    EXPECT_EQ(ownerAfter(shared, Code::RestoreDefaultOwner), "");
    EXPECT_EQ(ownerAfter(shared, Code::EnsureDefaultOwnerAlias), "ann");
}

// --- Delimited identifiers ---

// The quote character or "off", and the statement that the server was sent.
std::string Quoting(ScriptedDb& db) {
    const char16_t quote = db.Request().identifierQuoteChar;
    // The flag and the character have to agree: quoting is off exactly when the character is zero.
    EXPECT_EQ(db.Request().quotingOff == 1, quote == 0);
    std::string text = quote ? std::string(1, static_cast<char>(quote)) : "off";
    for (const BridgeCall& call : db.bridge.CallsTo(Slot::ExecuteScalar))
        text += " " + VariantText(call.arguments[0]);
    // Empties the log, so that the next use of this helper shows only statements sent since then.
    db.bridge.TakeLog();
    return text;
}

// A statement is sent only where the case expects one: SqlClient sends OFF and stays silent for
// on, while OrvClient does the opposite. Without DelimitIdentifier, Oracle quotes and the first
// two don't. IdentifierQuoteChar counts by its first character, so "`x" gives a backquote, a blank
// falls back to the double quote, and the setting has no effect when quoting is off.
TEST(Quoting, IsSettledAtConnect) {
    const struct {
        std::string dbParm;
        ServerKind server;
        std::string quoting;
    } cases[] = {
        {kSqlClient, ServerKind::SqlServer, "off 'SET QUOTED_IDENTIFIER OFF'"},
        {kSqlClient + "DelimitIdentifier=1,IdentifierQuoteChar='`x',", ServerKind::SqlServer, "`"},
        {kOrvClient, ServerKind::Orv, "off"},
        {kOrvClient + "DelimitIdentifier='yes',", ServerKind::Orv, "\" 'SET QUOTED_IDENTIFIER ON'"},
        {kOdbc + "DelimitIdentifier=0,", ServerKind::SqlPellora,
         "off 'SET TEMPORARY OPTION QUOTED_IDENTIFIER = OFF'"},
        {kOracleClient + "IdentifierQuoteChar=' ',", ServerKind::Oracle, "\""},
        {kOracleClient + "DelimitIdentifier=0,IdentifierQuoteChar='`',", ServerKind::Oracle, "off"},
    };
    for (const auto& [dbParm, server, quoting] : cases) {
        ScriptedDb db;
        // The server kind comes from the bridge's answer, since a namespace such as ODBC doesn't
        // tell which server is behind it.
        db.bridge.Answer(Slot::Connect, {server});
        db.Connect(dbParm + "DataSource='srv'");
        EXPECT_EQ(Quoting(db), quoting) << dbParm;
    }
}

// Unlike at connect, turning quoting on here does send a statement to SQL Server.
TEST(Quoting, FollowsChangesWhileConnected) {
    ScriptedDb db(kSqlServer);
    db.ChangeDbParm("DelimitIdentifier=1,IdentifierQuoteChar='`',DecimalSeparator=',',GenerateEqualsNull=1");
    EXPECT_EQ(Quoting(db), "` 'SET QUOTED_IDENTIFIER ON'");
    EXPECT_TRUE(db.Request().decimalSeparator == u',' && db.Request().generateEqualsNull == 1);

    // The request's argument is the output buffer here. The quoted name needs three characters and
    // a terminator.
    char16_t quoted[8] = {};
    db.Request().argument = quoted;
    db.Send(Code::QuoteIdentifier, "t");
    EXPECT_EQ(platform::Utf16ToUtf8(quoted), "`t`");

    // Nothing changes, so no statement is sent, and the backquote stays although the new text
    // doesn't mention it.
    db.ChangeDbParm("DelimitIdentifier=1");
    EXPECT_EQ(Quoting(db), "`");
    db.ChangeDbParm("DelimitIdentifier=0,DecimalSeparator='.'");
    EXPECT_EQ(Quoting(db), "off 'SET QUOTED_IDENTIFIER OFF'");
    // A point is stored as zero, so zero stands for the ordinary separator and not for a missing
    // one.
    EXPECT_TRUE(db.Request().decimalSeparator == 0);
}

// --- The preview of a profile ---

// The connection text, the DBParm text and the namespace.
std::vector<std::string> Preview(ScriptedDb& db, const std::string& dbParm) {
    db.Connect(dbParm, kAnn, Code::ConnectPreview);
    std::vector<std::string> texts;
    const DbRequest& request = db.Request();
    // The preview hands back three texts that the caller must free. Own takes each one over and
    // gives it back to the pool once it has been copied.
    for (char16_t* text : {request.ArgumentAs<char16_t>(), +request.textArgument1, +request.textArgument2}) {
        texts.push_back(platform::Utf16ToUtf8(db.GetPool().Own(text).get()));
    }
    EXPECT_FALSE(request.connection);
    return texts;
}

// Passwords are masked with four asterisks whatever their length, under keys such as "pwd" and
// "Jet:Database Password" too. Extended Properties is masked as a whole because its value can hold
// a password of its own. The braces keep "a;b" together, so no part of it shows up as a separate
// item.
TEST(Preview, ShowsTheConnectionTextWithoutPasswords) {
    ScriptedDb db;
    EXPECT_EQ(Preview(db, kOdbc + "PROVIDERSTRING='pwd = {a;b};Server=s;Jet:Database Password=c;"
                                  "Extended Properties=\"UID=u;PWD=d\"'"),
              (std::vector<std::string>{
                  "UID=ann;PWD=****;pwd=****;Server=s;Jet:Database Password=****;Extended Properties=****",
                  "", "system.data.odbc"}));
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

// The second text repeats the settings as they took effect. SPCache=900 shows the cap of 500, 'no'
// becomes 0, and the last of two DecimalSeparator items counts. A zero timeout, an empty owner and
// the section's name are left out. SPCache and VQMaxBlobSize come before DisableBind even though
// it was written first, and TrimSpaces comes from the section.
TEST(Preview, WritesTheOtherItemsBackWithTheConnectItemsFirst) {
    ScriptedDb db;
    db.bridge.Answer(Slot::ReadConfigSection, {Row({u"DataSource='dsn',TrimSpaces=1", {}})});
    EXPECT_EQ(
        Preview(db, kOdbc +
                        "disablebind='no',SPCache=900,DateFormat=' d ',VQMaxBlobSize=100,CommandTimeOut=0,"
                        "DecimalSeparator='.',DecimalSeparator=',',DefaultProcOwner='',DbConfigSection='s'"),
        (std::vector<std::string>{
            "DSN=dsn;UID=ann;PWD=****;",
            "SPCache=500,VQMaxBlobSize=100,DisableBind=0,DateFormat=' d ',DecimalSeparator=',',TrimSpaces=1",
            "system.data.odbc"}));
    EXPECT_EQ(db.bridge.TakeLog(), Log{"ReadConfigSection('s')"});
    // Reading the section needs a bridge even for a preview, and it has to be released again
    // afterwards.
    EXPECT_EQ(db.bridge.References(), 0U);

    // An item that doesn't fit is dropped whole and not cut. "SPCache=1" and the DateFormat item
    // with its comma and quotes come to 9 + 514 = 523 characters, over the limit of 511, so the
    // first item is still returned beside the error.
    EXPECT_EQ(
        Preview(db, kOdbc + "DataSource='dsn',SPCache=1,DateFormat='" + std::string(500, 'd') + "'").at(1),
        "SPCache=1");
    EXPECT_EQ(Outcome(db), "999 The DBParm text is longer than 511 characters.");
}

// The written text is fed back in and must come out the same. A value that was given in double
// quotes is written in single ones, with each inner quote doubled, so "'d'" becomes '''d'''.
TEST(Preview, WritesTextsThatReadBackAsTheSameTexts) {
    ScriptedDb db;
    const std::string shown =
        Preview(db, kOdbc + "DataSource='dsn',VQCatalogOwner='o''k',DateFormat=\"'d'\"").at(1);
    EXPECT_EQ(shown, "VQCatalogOwner='o''k',DateFormat='''d'''");
    EXPECT_EQ(Preview(db, kOdbc + "DataSource='dsn'," + shown).at(1), shown);
    EXPECT_EQ(Outcome(db), "0");
}

}  // namespace
}  // namespace vq::test
