#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/bridge_rows.h"

namespace vq::ado {

// The numbers are the runtime's.
enum class OuterJoinStyle : std::int32_t { Native = 0, Ansi = 1, AnsiEscape = 2 };

// What the DBParm text says about a connection. A field is spelt like its key; docs/database.md describes
// them all.
struct Settings {
    // Where to connect, and as whom.
    std::u16string Namespace;
    std::u16string Provider;  // an OLE DB provider
    std::u16string DataSource;
    std::u16string Database;
    std::u16string DataLink;  // a .udl file, which replaces everything else
    std::u16string PROVIDERSTRING;
    std::u16string DbConfigSection;
    std::u16string ConnectAs;  // an Oracle privilege, or a proxy user
    std::u16string ClientId;
    std::u16string FailoverPartner;
    bool TrustedConnection = false;
    bool SvrFailover = false;
    std::int32_t TimeOut = 0;  // in seconds; 0 leaves it to the provider
    std::int32_t ShareID = 0;  // not 0: attach to a .NET connection that another component has opened
    std::u16string ADORelease;
    bool newerProviderRelease = false;  // follows from ADORelease and Namespace

    // How statements run.
    IsolationLevel Isolation = IsolationLevel::NotSet;
    std::int32_t CommandTimeOut = 0;
    std::int32_t SPCache = 50;
    std::int32_t VQMaxBlobSize = 1'024'000;
    bool DisableBind = true;
    bool StaticBind = true;
    bool TrimSpaces = false;
    bool NCharBind = false;
    bool ReCheckRows = false;
    bool BindSPInput = false;
    std::u16string DefaultProcOwner;
    std::u16string getIdentity;

    // How SQL is written.
    std::u16string VQCatalogOwner;
    std::u16string DateTimeFormat;
    std::u16string DateFormat;
    std::u16string TimeFormat;
    OuterJoinStyle OJSyntax = OuterJoinStyle::AnsiEscape;
    std::optional<bool> DelimitIdentifier;  // connecting settles it, from the server's syntax record
};

}  // namespace vq::ado
