// Asks the bridge and the runtime's other database interfaces what there is to choose from.

#include "adonet/profile/provider_lists.h"

#include <algorithm>

#include "adonet/profile/profile_setup.h"
#include "adonet/provider.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"
#include "platform/library.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

constexpr std::size_t kMaxNamespaces = 50;
constexpr std::size_t kMaxNamespaceLength = 128;
constexpr std::size_t kMaxOleDbProviders = 100;
constexpr std::size_t kMaxDataSources = 199;

constexpr std::u16string_view kSqlPelloraNamespace = u"Pellora.Data.SQLPellora";
// OLE DB's way to ODBC, which ADO.NET does not take.
constexpr std::u16string_view kOleDbProviderForOdbc = u"MSDASQL";

constexpr char16_t kBridgeCaption[] = u"Error";
constexpr char16_t kInterfaceCaption[] = u"ADODB.Net";

std::vector<NamespaceRow> FixedNamespaces() {
    using enum NamespaceKind;
    using Name = std::u16string;
    return {
        {.name = Name(kOracleNamespace), .kind = Oracle, .hasReleases = true},
        {.name = Name(kOrvClientNamespace), .kind = OrvClient, .hasDatabase = true, .hasReleases = true},
        {.name = Name(kOleDbNamespace),
         .kind = OleDb,
         .hasProviders = true,
         .hasDatabase = true,
         .hasDataLink = true},
        {.name = Name(kSqlClientNamespace), .kind = SqlClient, .hasDatabase = true},
    };
}

NamespaceRow ReportedNamespace(std::u16string_view name) {
    const bool sourceNamesDatabase = platform::EqualsIgnoringCase(name, kOdbcNamespace) ||
                                     platform::EqualsIgnoringCase(name, kSqlPelloraNamespace);
    return {.name = std::u16string(name.substr(0, kMaxNamespaceLength)), .hasDatabase = !sourceNamesDatabase};
}

// Null when there are none, which the user has then been told.
SafeArray AskBridgeForNamespaces() {
    char16_t reason[kBridgeMessageCapacity] = {};
    AdoNetBridge* created = nullptr;
    if (Failed(BridgeCreate(&created, reason, 0))) {
        platform::ShowWarningBox(nullptr, reason, kBridgeCaption);
        return {};
    }
    std::int32_t count = 0;
    SafeArray names;
    BridgeStatus status = BridgeStatus::Ok;
    const HRESULT result = BridgePtr(created)->GetProviderNamespaces(&count, &names, &status);
    if (Succeeded(result) && count > 0 && names) return names;
    platform::ShowWarningBox(nullptr, u"Failed to get ADO.NET 2.0 drivers", kBridgeCaption);
    return {};
}

// The two kinds of list that other interfaces answer with. Each is freed with everything in it.
struct NameListDeleter {
    void operator()(HostList* list) const {
        for (char16_t& name : ListRange<char16_t>(list)) HostMemFree(&name);
        HostListDestroy(list);
    }
};

struct DataSourceListDeleter {
    Pool pool;

    void operator()(HostList* list) const {
        for (const DataSourceEntry& source : ListRange<DataSourceEntry>(list)) {
            pool.Free(source.name);
            pool.Free(source.description);
        }
        HostListDestroyAll(list);
    }
};

}  // namespace

ProviderLists& ModuleLists() {
    static ProviderLists lists;
    return lists;
}

Choices ProviderLists::NamespaceChoices() const {
    Choices choices;
    for (const NamespaceRow& row : namespaces) choices.emplace_back(row.name);
    return choices;
}

NamespaceRow ProviderLists::FindNamespace(std::u16string_view name) const {
    const auto row = std::ranges::find(namespaces, name, &NamespaceRow::name);
    return row == namespaces.end() ? NamespaceRow() : *row;
}

OwnedRequest NewRequest(Pool pool) {
    OwnedRequest request(pool.New<DbRequest>().release());
    request->pool = pool.handle;
    return request;
}

void ProfileSetup::LoadNamespaceList() {
    if (!ModuleLists().namespaces.empty()) return;
    const SafeArray names = AskBridgeForNamespaces();
    if (!names) return;

    std::vector<NamespaceRow> rows = FixedNamespaces();
    for (const Variant& name : names.Variants()) {
        if (rows.size() < kMaxNamespaces) rows.push_back(ReportedNamespace(name.Text()));
    }
    ModuleLists().namespaces = std::move(rows);
}

void ProfileSetup::LoadOleDbProviders(Pool pool) {
    if (ModuleLists().oleDbProviders) return;
    const platform::Library library("vqole.dll");
    if (!library) {
        platform::ShowWarningBox(nullptr, u"Unable to load VQOLE Interface", kInterfaceCaption);
        return;
    }
    const auto routine = library.Find<std::remove_pointer_t<DbInterfaceRoutine>>(kDbInterfaceRoutineName);
    if (!routine) return;

    const OwnedRequest request = NewRequest(pool);
    const std::unique_ptr<HostList, NameListDeleter> names(Allocated(HostListCreate(pool.handle, pool.tag)));
    request->functionCode = FunctionCode::ListOleDbProviders;
    request->interfaceRoutine = routine;
    request->interfaceList = names.get();
    routine(request.get());
    if (!HostListFirst(names.get())) return;

    Choices providers;
    for (const char16_t* name : ItemsOf<char16_t>(names.get())) {
        if (name != kOleDbProviderForOdbc && providers.size() < kMaxOleDbProviders)
            providers.emplace_back(name);
    }
    ModuleLists().oleDbProviders = std::move(providers);
}

void ProfileSetup::LoadOdbcDataSources(Pool pool) {
    if (!dataSources_.empty()) return;
    DbRequest* opened = nullptr;
    const OwnedRequest request(HostOpenDbInterface(pool.handle, pool.tag, u"ODBC", 0, &opened));
    if (!request) {
        platform::ShowWarningBox(nullptr, u"Unable to load VQODB Interface", kInterfaceCaption);
        return;
    }
    request->listingArgument = 0;
    request->functionCode = FunctionCode::ListOdbcDataSources;
    HostCallDbInterface(request.get());
    const std::unique_ptr<HostList, DataSourceListDeleter> sources(request->ResultAs<HostList>(),
                                                                   {PoolOf(*request)});

    Choices names;
    for (const DataSourceEntry& source : ListRange<DataSourceEntry>(sources.get())) {
        if (!IsEmpty(source.name) && names.size() < kMaxDataSources) names.emplace_back(source.name);
    }
    dataSources_ = std::move(names);
}

}  // namespace vq::ado
