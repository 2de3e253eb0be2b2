// The handlers of the keys that do not depend on the namespace.

#include "adonet/profile/profile_setup.h"
#include "adonet/request_pool.h"
#include "adonet/resources/control_ids.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using enum ProfileRequest;
using platform::Control;

constexpr std::size_t kMaxDataLinkLength = 259;
constexpr std::u16string_view kYes = u"1";

// SelectItem fails for a text that is not in the list, such as a typed name, which then goes into
// the edit field.
void SelectOrType(const Control& comboBox, const std::u16string& text) {
    if (!comboBox.SelectItem(text)) comboBox.SetText(text);
}

void EnableDataLink(const KeyField& field, bool enabled) {
    field.Enable(enabled, {IDC_DATA_LINK, IDC_DATA_LINK_BROWSE});
}

void EnableLogin(const KeyField& field, bool enabled) {
    field.Enable(enabled, {IDC_LOG_ID, IDC_LOG_PASS});
}

}  // namespace

bool ProfileSetup::ProviderHandler(ProfileRequest request, const KeyField& field) {
    if (!request_) request_ = NewRequest(field.ValuePool());
    const Control list = field.OwnControl();
    if (const std::u16string value = field.Value();
        request == ShowValue && !value.empty() && !list.SelectItem(value)) {
        // A provider that is not installed here stays in the profile. The list can only show its own items.
        list.AddItem(value);
        list.SelectItem(value);
    }
    // The key takes the control's text at each reading, but the answer is true just when there is
    // a text and it differs from the provider saved last.
    if (request != ReadValue || !field.StoreText() || field.Value() == platform::ViewOf(savedProvider_.get()))
        return false;
    const platform::WaitCursor busy;
    // Remembering the provider here makes a second reading of the same one answer false.
    savedProvider_ = PoolOf(*request_).Copy(field.Value());
    return true;
}

// The list is filled when the namespace is chosen, and the user may type any other name.
bool ProfileSetup::DataSourceHandler(ProfileRequest request, const KeyField& field) {
    if (request == ShowValue) SelectOrType(field.OwnControl(), field.Value());
    return request == ReadValue && field.StoreText();
}

// Serves both the check box and the file name.
bool ProfileSetup::DataLinkHandler(ProfileRequest request, const KeyField& field) {
    const Control checkBox = field.Control(IDC_DATA_LINK_ENABLE);
    const Control fileName = field.Control(IDC_DATA_LINK);
    if (request == ShowValue) {
        const std::u16string value = field.Value();
        if (!value.empty()) fileName.SetText(value);
        EnableDataLink(field, !value.empty());
        checkBox.SetChecked(!value.empty());
    }
    if (request != ReadValue) return false;

    // Must come before the text is read: with the box unchecked the file name is emptied, and the
    // answer is then false.
    if (!checkBox.IsChecked()) fileName.SetText(u"");
    EnableDataLink(field, checkBox.IsChecked());
    const std::u16string text = fileName.Text().substr(0, kMaxDataLinkLength);
    if (!text.empty()) field.SetValue(text);
    return !text.empty();
}

// Puts the chosen file into the file name control, and leaves that as it was when the prompt
// yields none. The button has no value of its own, so the answer is false either way.
bool ProfileSetup::DataLinkBrowseHandler(ProfileRequest request, const KeyField& field) {
    if (request != ReadValue) return false;
    if (const auto file = platform::PromptForDataLinkFile(field.Page()))
        field.Control(IDC_DATA_LINK).SetText(*file);
    return false;
}

bool ProfileSetup::TrustedConnectionHandler(ProfileRequest request, const KeyField& field) {
    // Without a value, the box and the login controls stay as the dialog has them.
    if (request == ShowValue && !field.Value().empty()) {
        const bool trusted = field.Value() == kYes;
        EnableLogin(field, !trusted);
        if (trusted) field.OwnControl().SetChecked(true);
    }
    if (request != ReadValue) return false;

    const bool trusted = field.OwnControl().IsChecked();
    EnableLogin(field, !trusted);
    if (trusted) {
        for (const std::int32_t id : {IDC_LOG_ID, IDC_LOG_PASS}) {
            field.Control(id).SetText(u"");
            // The text is cleared and the key marked as changed before the notification, because
            // the page may look at both in answer to it.
            KeyOf(id).changed = 1;
            field.Control(id).Notify(platform::ControlEvent::EditLostFocus);
        }
    }
    // Comes after the notifications, during which the runtime may replace values.
    field.SetValue(trusted ? kYes : u"");
    return trusted;
}

bool ProfileSetup::ConnectAsHandler(ProfileRequest request, const KeyField& field) {
    const Control comboBox = field.OwnControl();
    const std::u16string noRole = LoadMessage(Message::ConnectAsDefault);
    switch (request) {
    case InitializeControl:
        for (const Message role :
             {Message::ConnectAsDefault, Message::ConnectAsSysOper, Message::ConnectAsSysDba}) {
            comboBox.AddItem(LoadMessage(role));
        }
        comboBox.SelectItem(noRole);
        return false;
    case ShowValue: SelectOrType(comboBox, field.Value().empty() ? noRole : field.Value()); break;
    case ReadValue: {
        const std::u16string text = comboBox.Text().substr(0, Choice::kMaxLength);
        // The default entry stands for no role and is stored as no value. The other entries are
        // stored as they are shown, unlike the labelled choices of HandleComboBox.
        field.SetValue(text == noRole ? u"" : text);
        break;
    }
    default: return false;
    }
    // Reached after ShowValue too, so both requests answer whether the key names a role.
    return !field.Value().empty();
}

// The key stores the short code while the list shows its label from the string table. Choosing the
// label of IsolationReadCommitted stores "RC", or no value if that is the key's default.
bool ProfileSetup::IsolationHandler(ProfileRequest request, const KeyField& field) {
    return HandleComboBox(request, field,
                          {
                              Choice(u"Default", Message::ChoiceDefault),
                              Choice(u"RU", Message::IsolationReadUncommitted),
                              Choice(u"RC", Message::IsolationReadCommitted),
                              Choice(u"RR", Message::IsolationRepeatableRead),
                              Choice(u"TS", Message::IsolationSerializable),
                              Choice(u"TC", Message::IsolationChaos),
                              Choice(u"SS", Message::IsolationSnapshot),
                          });
}

// The stored words are matched without regard to case when the value is shown, so a profile with
// "ansi" selects the item for "ANSI".
bool ProfileSetup::OJSyntaxHandler(ProfileRequest request, const KeyField& field) {
    return HandleComboBox(request, field,
                          {
                              Choice(u"ANSI_Escape", Message::OuterJoinAnsiEscape),
                              Choice(u"ANSI", Message::OuterJoinAnsi),
                              Choice(u"VQ", Message::OuterJoinNative),
                          });
}

}  // namespace vq::ado
