#include "soapclient/host_identifiers.h"

#include "platform/text.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/reserved_words.h"
#include "soapclient/text_split.h"

namespace vq::soap {
namespace {

constexpr std::u16string_view kRootClass = u"vellobject";
constexpr std::size_t kNotFound = std::u16string_view::npos;

}  // namespace

std::u16string BuildHostIdentifier(HostSession& session, HostObject proxy, std::u16string_view name) {
    std::u16string prefixed(GetProxyPrefix(session, proxy).value_or(u""));
    return VQCheckReservedWords::CheckName(prefixed.append(name));
}

std::u16string TypeNameToHostIdentifier(HostSession& session, HostObject proxy,
                                        std::u16string_view typeName) {
    if (const std::size_t dot = typeName.rfind(u'.'); dot != kNotFound) typeName.remove_prefix(dot + 1);
    typeName = typeName.substr(0, typeName.rfind(u'['));
    typeName = typeName.substr(0, typeName.rfind(u'&'));
    return BuildHostIdentifier(session, proxy, typeName);
}

HostClass FindHostClassForName(HostSession& session, HostObject proxy, std::u16string_view name) {
    return FindHostClassForIdentifier(session, proxy, BuildHostIdentifier(session, proxy, name));
}

HostObject CreateHostObjectForName(HostSession& session, HostObject proxy, std::u16string_view name) {
    return session.CreateObject(FindHostClassForName(session, proxy, name));
}

bool IsDerivedFromClass(HostSession& session, HostValue& value, std::u16string_view className,
                        std::u16string& valueClassName) {
    HostClass ownClass = value.HoldsObject() != 0 ? value.ObjectClass() : nullptr;
    if (ownClass == nullptr) return false;
    valueClassName = session.ClassName(ownClass);

    const std::u16string wanted = platform::AsciiLowered(className);
    for (HostClass current = ownClass; current != nullptr; current = session.SuperclassOf(current)) {
        const std::u16string name = platform::AsciiLowered(session.ClassName(current));
        if (name == wanted) return current != ownClass;
        if (name == kRootClass) break;
    }
    return false;
}

std::u16string_view TextAfterFirstDot(std::u16string_view text) {
    return SplitAt(text, u".").AfterOrWhole();
}

bool GetProxyVariableTail(HostSession& session, HostObject proxy, std::u16string_view name,
                          std::u16string& tail) {
    const std::u16string_view text = GetProxyStringVariable(session, proxy, name).value_or(u"");
    const std::size_t blank = text.find(u' ');
    if (blank == kNotFound) return false;

    const std::size_t prefixLength = GetProxyPrefix(session, proxy).value_or(u"").size();
    tail = text.substr(blank, name.size() - std::min(prefixLength, name.size()));
    return true;
}

}  // namespace vq::soap
