/*
 * Loads texts from the module's string table, fills in their placeholders and leaves them in a
 * request, with the overloads of Fail ending in the one that takes a text.
 */
#include "adonet/messages.h"

#include "adonet/module.h"
#include "adonet/text.h"
#include "platform/string_resources.h"
#include "platform/text.h"

namespace vq::ado {

std::u16string LoadMessage(Message message) {
    return platform::LoadStringResource(ThisModule(), static_cast<std::uint32_t>(message));
}

std::u16string LoadMessage(Message message, std::initializer_list<std::u16string_view> values) {
    return FillPlaceholders(LoadMessage(message), values);
}

// The sentence is part of the code, so it needs no entry in the string table.
std::u16string MissingRecordMessage(std::u16string_view kind) {
    return FillPlaceholders(u"The request has no %s record.", {kind});
}

void SetMessage(DbRequest& request, std::u16string_view text) {
    platform::CopyTruncated(request.messageText, text);
}

HRESULT Fail(DbRequest& request, Message message) {
    return Fail(request, LoadMessage(message));
}

HRESULT Fail(DbRequest& request, std::u16string_view text) {
    SetMessage(request, text);
    request.returnCode = ReturnCode::Error;
    return kFail;
}

}  // namespace vq::ado
