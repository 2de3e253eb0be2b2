#include "soapclient/alias_text.h"

#include <stdexcept>

#include "soapclient/text_split.h"

namespace vq::soap {

AliasText::AliasText(std::u16string_view alias) {
    constexpr std::u16string_view kEmptyAction = u"\"\"";

    const TextSplit halves = SplitAt(alias, u"@");
    const TextSplit head = SplitAt(halves.before, u"(");
    if (!head.found) throw std::invalid_argument("alias text without a parameter list");
    methodName = head.before;
    parameterText = halves.before.substr(methodName.size());

    const TextSplit tail = SplitAt(halves.AfterOrWhole(), u"*");
    const TextSplit target = SplitAt(tail.before, u"@");
    nameSpace = target.before;
    if (target.found) soapAction = target.after == kEmptyAction ? u"" : target.after;

    const TextSplit elementNames = SplitAt(tail.after, u"*");
    requestElementName = elementNames.before;
    responseElementName = elementNames.after;
}

}  // namespace vq::soap
