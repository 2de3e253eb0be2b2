// The operations that the runtime asks of a database interface. docs/database.md lists their arguments.

#pragma once

#include <cstdint>

namespace vq {

// The runtime may send codes that are not named here; an interface answers those with a result of 0.
enum class FunctionCode : std::int32_t {
    // Connections and transactions.
    Connect = 35,
    ConnectChecked = 67,    // also checks for the .NET Framework and makes sure of the catalog tables
    ConnectExternal = 396,  // on a .NET connection object that the runtime already has
    ConnectPreview = 346,
    OpenSharedTransaction = 116,
    Disconnect = 4,
    BeginTransaction = 58,
    Commit = 1,
    Rollback = 6,
    ParseSyntaxDBParms = 170,
    RestoreDefaultOwner = 3,
    EnsureDefaultOwner = 171,
    EnsureDefaultOwnerAlias = 268,
    GetConnectionObject = 395,
    ApplyHostArgument = 345,

    // Statements. The four Execute codes do the same, but only ExecuteNotified keeps its text for
    // notifications.
    Execute = 5,
    ExecuteAlias26 = 26,
    ExecuteNotified = 88,
    ExecuteAlias102 = 102,
    NoteCommandText = 2,
    Prepare = 21,
    ExecuteImmediate = 76,
    SetCommandText = 243,
    ExecuteBound = 224,
    ExecuteWithArguments = 244,
    ExecuteProcedure = 75,
    ExecuteRpc = 248,
    SelectBlob = 120,
    UpdateBlob = 121,
    GetRowCount = 38,
    GetIdentityValue = 276,
    Cancel = 71,

    // These two run on behalf of an earlier operation, whose outcome stays in the request.
    ResetCommand = 246,
    KeepOutcome = 247,

    // Results. Describe and FetchNext work on the describe list, DescribeNext and FetchOther on the
    // runtime's binding array.
    Describe = 22,
    FetchNext = 23,
    GetResultColumnCount = 53,
    DescribeNext = 54,
    FetchOther = 56,
    NextResultSet = 96,

    // The schema.
    GetAllTables = 7,
    GetTables = 8,
    GetColumns = 9,
    GetIndexes = 10,
    GetKeyColumns = 61,
    GetPrimaryKey = 199,
    GetForeignKeys = 200,
    GetReferencingTables = 210,
    GetProcedureList = 73,
    DescribeProcedure = 30,
    GetProcedureText = 74,
    GetViewText = 97,
    GetSynonymText = 220,
    GetObjectId = 59,

    // Types, names and SQL syntax.
    GetTypeList = 252,
    GetTypeColumnSize = 17,
    GetTypeTableValue = 39,
    ValidateIdentifier = 19,
    QuoteIdentifier = 172,
    GetAggregateFunctions = 28,
    GetScalarFunctions = 29,
    FormatDateTimeLiteral = 49,
    SetOuterJoinSyntax = 84,

    // Generated DDL.
    CreateTable = 139,
    CreateIndex = 140,
    ModifyColumns = 143,
    DeleteColumns = 144,
    AddColumns = 147,
    DropIndex = 145,
    DropTable = 148,
    ListDeleteRules = 201,
    BuildPrimaryKeyElement = 205,
    ChangePrimaryKey = 206,
    BuildForeignKeyElements = 208,
    ChangeForeignKeys = 209,

    // The extended-attribute catalog.
    GetCatalogOwner = 94,
    GetTablesWithAttributes = 70,
    GetTableAttributes = 107,
    GetColumnAttributes = 64,
    ReadColumnAttributesForTables = 110,
    ReadDisplayFormats = 89,
    ReadValidationRules = 90,
    ReadEditStyles = 215,
    SaveTableAttributes = 45,
    DeleteTableRows = 60,
    DeleteTableRowsByNewName = 150,
    DeleteColumnRows = 151,
    SaveEditStyle = 217,
    DeleteEditStyle = 218,

    // Questions about the server and the settings, answered in the result.
    IsSqlServer = 383,
    IsSqlClient = 391,
    IsCaseSensitive = 101,
    EchoArgument = 106,
    MaxTableNameLength = 122,
    MaxOwnerNameLength = 123,
    TypeCount = 124,
    CapabilityLimit = 125,
    MaxTextLength = 126,
    GetLimits = 249,
    GetDefaultKeywords = 283,
    StaticBind = 275,
    BindMode = 223,
    BindModeAlias242 = 242,
    BindModeAlias253 = 253,
    ProcedureBindMode = 297,
    UsesRuntimeOuterJoins = 183,
    UsesRuntimeOuterJoinsAlias = 207,
    TypeHasFractionalSeconds = 376,
    CanRenameTable = 127,
    CanModifyColumn = 104,
    CanModifyColumnAlias = 130,
    CanDeleteColumn = 129,
    CannotAddColumn = 181,
    CanClusterIndex = 81,
    CanIndexDescending = 133,
    CanCreatePrimaryKey = 195,
    CanCreateForeignKey = 196,
    CanAlterPrimaryKey = 197,
    CanAlterForeignKey = 198,
    CannotDropPrimaryKey = 213,
    CannotDropForeignKey = 214,
    CanClusterPrimaryKey = 279,

    // Yes-or-no questions that the runtime knows only by number.
    Capability77 = 77,
    Capability78 = 78,
    Capability95 = 95,
    Capability103 = 103,
    Capability105 = 105,
    Capability109 = 109,
    Capability112 = 112,
    Capability135 = 135,
    Capability136 = 136,
    Capability173 = 173,
    Capability192 = 192,
    Capability193 = 193,
    Capability194 = 194,
    Capability203 = 203,
    Capability204 = 204,
    Capability212 = 212,
    Capability219 = 219,  // may be asked without a connection
    Capability232 = 232,
    Capability240 = 240,
    Capability280 = 280,
    Capability281 = 281,
    Capability282 = 282,
    Capability316 = 316,
    Capability347 = 347,
    Capability382 = 382,

    // Steps of the runtime's protocol that leave an ADO.NET interface nothing to do.
    Idle25 = 25,
    Idle55 = 55,
    Idle245 = 245,
    Acknowledge = 52,  // always succeeds

    // Answered by the OLE DB and the ODBC interface.
    ListOleDbProviders = 233,
    ListOdbcDataSources = 234,
};

}  // namespace vq
