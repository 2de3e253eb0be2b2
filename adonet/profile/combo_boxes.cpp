// What the keys with a drop-down list have in common.

#include <algorithm>

#include "adonet/profile/profile_setup.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// Adds the items in the order of the choices and preselects the key's default, when one of them
// matches it. The list shows labels, but the default is compared with the stored values.
void Fill(const KeyField& field, const Choices& choices) {
    for (const Choice& choice : choices) field.OwnControl().AddItem(choice.ShownText());
    const auto preset =
        std::ranges::find_if(choices, [&](const Choice& choice) { return field.IsDefault(choice.value); });
    if (preset != choices.end()) field.OwnControl().SelectItem(preset->ShownText());
}

void SelectValue(const KeyField& field, const Choices& choices) {
    const std::u16string value = field.Value();
    for (const Choice& choice : choices) {
        if (platform::EqualsIgnoringCase(choice.value, value))
            field.OwnControl().SelectItem(choice.ShownText());
    }
}

// The key holds the text that is shown, which stays its value when no choice has that text.
bool StoreChosenValue(const KeyField& field, const Choices& choices) {
    const std::u16string shown = field.Value();
    const auto choice = std::ranges::find(choices, shown, &Choice::ShownText);
    if (shown.empty() || choice == choices.end()) return false;
    const bool isDefault = field.IsDefault(choice->value);
    // A default is stored as no value, and the answer is then false. If the choice with "RC" is
    // picked and is not the default, its label gives way to "RC" and the answer is true.
    field.SetValue(isDefault ? u"" : choice->value);
    return !isDefault;
}

}  // namespace

bool ProfileSetup::HandleComboBox(ProfileRequest request, const KeyField& field, const Choices& choices) {
    if (request == ProfileRequest::InitializeControl) Fill(field, choices);
    if (request == ProfileRequest::ShowValue) SelectValue(field, choices);
    // ReadControlText must run first, because it puts the shown text into the key, where
    // StoreChosenValue looks for it. A text equal to the default ends the chain there.
    return request == ProfileRequest::ReadValue && ReadControlText(field) && StoreChosenValue(field, choices);
}

bool ProfileSetup::ReadControlText(const KeyField& field) {
    const std::u16string text = field.OwnControl().Text();
    const bool isDefault = field.IsDefault(text);
    field.SetValue(isDefault ? u"" : text);
    return !isDefault;
}

}  // namespace vq::ado
