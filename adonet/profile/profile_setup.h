#pragma once

#include <cstdint>
#include <span>

#include "adonet/profile/choice.h"
#include "adonet/profile/key_field.h"
#include "adonet/profile/key_table.h"
#include "adonet/profile/provider_lists.h"

namespace vq::ado {

// The state of the one database-profile dialog that is open. Only that dialog's thread uses it.
class ProfileSetup : public HostAllocated {
public:
    // To ReadValue a handler answers whether it has stored a new value.
    using Handler = bool (ProfileSetup::*)(ProfileRequest request, const KeyField& field);

    // There is a current object from Create to Destroy. Create replaces an earlier one, and leaves none when
    // there is no memory.
    static ProfileSetup* Current();
    static void Create();
    static void Destroy();

    // Runs a handler of the current object on the key that `info` names. Never throws.
    static std::int32_t CallHandler(Handler handler, ProfileRequest request, ProfileInfo* info);

    // The keys of a page; empty when there is no such page.
    std::span<ProfileKey> Page(std::int32_t number);
    // Both are null when there is no such key.
    const ProfileKey* FindKey(std::u16string_view name) const;
    static ProfileKey* KeyNamedBy(const ProfileInfo& info);

    // namespace_controls.cpp
    bool NamespaceHandler(ProfileRequest request, const KeyField& field);
    bool AdoReleaseHandler(ProfileRequest request, const KeyField& field);

    // key_handlers.cpp
    bool ProviderHandler(ProfileRequest request, const KeyField& field);
    bool DataSourceHandler(ProfileRequest request, const KeyField& field);
    bool DataLinkHandler(ProfileRequest request, const KeyField& field);
    bool DataLinkBrowseHandler(ProfileRequest request, const KeyField& field);
    bool TrustedConnectionHandler(ProfileRequest request, const KeyField& field);
    bool ConnectAsHandler(ProfileRequest request, const KeyField& field);
    bool IsolationHandler(ProfileRequest request, const KeyField& field);
    bool OJSyntaxHandler(ProfileRequest request, const KeyField& field);

private:
    ProfileKey& KeyOf(std::int32_t controlId);

    // combo_boxes.cpp. A key that has its default is stored as having no value.
    static bool HandleComboBox(ProfileRequest request, const KeyField& field, const Choices& choices);
    static bool ReadControlText(const KeyField& field);

    // namespace_controls.cpp
    void UpdateNamespaceControls(const KeyField& namespaceField);
    void FillNamespaceLists(const KeyField& namespaceField);

    // provider_lists.cpp. Each does nothing once its list has been loaded, and tells the user of a failure.
    static void LoadNamespaceList();
    static void LoadOleDbProviders(Pool pool);
    void LoadOdbcDataSources(Pool pool);

    ProfileKeys keys_ = kProfileKeys;
    OwnedRequest request_;
    PoolText savedProvider_;  // in the pool of request_
    Choices dataSources_;
};

}  // namespace vq::ado
