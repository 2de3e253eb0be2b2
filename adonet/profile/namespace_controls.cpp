// The Namespace key, and what it does to the rest of the Connection page.

#include "adonet/profile/profile_setup.h"
#include "adonet/provider.h"
#include "adonet/resources/control_ids.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::Control;

constexpr std::size_t kMaxRetainedDataSource = 99;

Choices ReleasesOf(std::u16string_view providerNamespace) {
    switch (ProviderKindOf(providerNamespace)) {
    case ProviderKind::Oracle:
        return {Choice(u"2.102.2.20", Message::OracleReleaseOld),
                Choice(u"2.111.6.20", Message::OracleReleaseNew)};
    case ProviderKind::OrvClient:
        return {Choice(u"1.1.670.0", Message::OrvClientReleaseOld),
                Choice(u"1.15.325.0", Message::OrvClientReleaseNew)};
    default: return {};
    }
}

// So that the runtime reads the key of a combo box that the user has not touched.
void AnnounceChange(const Control& comboBox) {
    comboBox.SelectAllText();
    comboBox.Notify(platform::ControlEvent::ComboTextChanged);
}

void ResetControls(const KeyField& field) {
    field.Enable(true,
                 {IDC_PROVIDER, IDC_DATA_SOURCE, IDC_DATABASE, IDC_DATABASE_LABEL, IDC_LOG_ID, IDC_LOG_PASS,
                  IDC_TRUSTED_CONNECTION, IDC_DATA_LINK_ENABLE, IDC_PROVIDER_STRING, IDC_ADO_RELEASE});
    field.Control(IDC_PROVIDER).ClearItems();
    field.Control(IDC_ADO_RELEASE).ClearItems();

    const Control dataSource = field.Control(IDC_DATA_SOURCE);
    const std::u16string typed = dataSource.Text().substr(0, kMaxRetainedDataSource);
    dataSource.ClearItems();
    dataSource.SetText(typed);
}

void ShowConnectAs(const KeyField& field, bool shown) {
    for (const std::int32_t id : {IDC_CONNECT_AS, IDC_CONNECT_AS_LABEL}) field.Control(id).Show(shown);
    for (const std::int32_t id : {IDC_DATABASE, IDC_DATABASE_LABEL}) field.Control(id).Show(!shown);
    if (shown) return;
    field.Control(IDC_CONNECT_AS).SelectItem(LoadMessage(Message::ConnectAsDefault));
    AnnounceChange(field.Control(IDC_CONNECT_AS));
}

void RestrictControls(const KeyField& field, const NamespaceRow& row) {
    if (!row.hasProviders) field.Enable(false, {IDC_PROVIDER});
    if (!row.hasDatabase) {
        field.Enable(false, {IDC_DATABASE});
        field.Control(IDC_DATABASE).SetText(u"");
    }
    ShowConnectAs(field, row.kind == NamespaceKind::Oracle);
    if (!row.hasDataLink) {
        field.Enable(false, {IDC_DATA_LINK_ENABLE, IDC_DATA_LINK_BROWSE, IDC_DATA_LINK});
        field.Control(IDC_DATA_LINK_ENABLE).SetChecked(false);
    }
    if (!row.hasReleases) field.Enable(false, {IDC_ADO_RELEASE});
    if (field.Control(IDC_TRUSTED_CONNECTION).IsChecked()) field.Enable(false, {IDC_LOG_ID, IDC_LOG_PASS});
}

}  // namespace

bool ProfileSetup::NamespaceHandler(ProfileRequest request, const KeyField& field) {
    LoadNamespaceList();
    const Choices namespaces = ModuleLists().NamespaceChoices();
    bool stored = false;
    if (request == ProfileRequest::ShowValue) {
        if (!field.Value().empty()) field.OwnControl().SelectItem(field.Value());
    } else if (request == ProfileRequest::ReadValue) {
        stored = HandleComboBox(request, field, namespaces);
        for (const std::int32_t id : {IDC_PROVIDER, IDC_ADO_RELEASE}) {
            field.Control(id).ClearItems();
            AnnounceChange(field.Control(id));
        }
    } else {
        return HandleComboBox(request, field, namespaces);
    }
    UpdateNamespaceControls(field);
    FillNamespaceLists(field);
    return stored;
}

void ProfileSetup::UpdateNamespaceControls(const KeyField& namespaceField) {
    ResetControls(namespaceField);
    const std::u16string name = namespaceField.Value();
    if (name.empty()) return;
    RestrictControls(namespaceField, ModuleLists().FindNamespace(name));
    HandleComboBox(ProfileRequest::InitializeControl, namespaceField.Beside(KeyOf(IDC_ADO_RELEASE)),
                   ReleasesOf(name));
}

void ProfileSetup::FillNamespaceLists(const KeyField& namespaceField) {
    const auto fill = [&](std::int32_t controlId, const Choices& choices) {
        HandleComboBox(ProfileRequest::InitializeControl, namespaceField.Beside(KeyOf(controlId)), choices);
    };
    const std::u16string name = namespaceField.Value();
    if (platform::StartsWithIgnoringCase(name, kOleDbNamespace)) {
        LoadOleDbProviders(namespaceField.ValuePool());
        fill(IDC_PROVIDER, ModuleLists().oleDbProviders.value_or(Choices()));
    } else if (platform::StartsWithIgnoringCase(name, kOdbcNamespace)) {
        LoadOdbcDataSources(namespaceField.ValuePool());
        fill(IDC_DATA_SOURCE, dataSources_);
    }
}

bool ProfileSetup::AdoReleaseHandler(ProfileRequest request, const KeyField& field) {
    if (request != ProfileRequest::ReadValue) {
        return HandleComboBox(request, field, ReleasesOf(field.Beside(KeyOf(IDC_NAMESPACE)).Value()));
    }
    const platform::WaitCursor busy;
    return field.StoreText();
}

}  // namespace vq::ado
