// The lists that are loaded once and then serve every profile dialog of the process. They have no lock: there
// is one such dialog at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adonet/profile/choice.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq::ado {

enum class NamespaceKind { Other = 0, OrvClient = 1, Oracle = 4, SqlClient = 5, OleDb = 7 };

// Which controls of the Connection page apply to a namespace.
struct NamespaceRow {
    std::u16string name;
    NamespaceKind kind = NamespaceKind::Other;  // Oracle has "Connect As:" in place of "Database:"
    bool hasProviders = false;
    bool hasDatabase = false;
    bool hasDataLink = false;
    bool hasReleases = false;
};

struct ProviderLists {
    std::vector<NamespaceRow> namespaces;
    std::optional<Choices> oleDbProviders;  // none until some have been reported

    Choices NamespaceChoices() const;
    // The first row of exactly that name, or else one to which nothing applies.
    NamespaceRow FindNamespace(std::u16string_view name) const;
};

ProviderLists& ModuleLists();

struct RequestDeleter {
    void operator()(DbRequest* request) const { HostFreeRequest(request); }
};
using OwnedRequest = std::unique_ptr<DbRequest, RequestDeleter>;

// A request of the module's own, zero-filled but for its pool.
OwnedRequest NewRequest(Pool pool);

}  // namespace vq::ado
