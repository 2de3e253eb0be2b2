#include "soapclient/proxy_metadata.h"

#include "platform/text.h"
#include "soapclient/text_split.h"
#include "soaplib/method.h"

namespace vq::soap {
namespace {

using soaplib::BindingStyle;
using Variable = std::optional<std::u16string_view>;

constexpr std::u16string_view kYes = u"YES";

Variable ReadVariable(HostSession& session, HostObject proxy, const char16_t* name) {
    const HostFieldId field = session.LookupField(session.ClassOfObject(proxy), name);
    if (field == kNoField) return std::nullopt;

    HostBool isNull = 0;
    HostString value = session.ReadFieldString(proxy, field, &isNull);
    const char16_t* text = isNull != 0 ? nullptr : session.StringText(value);
    return text != nullptr ? Variable(text) : std::nullopt;
}

}  // namespace

Variable GetProxyStringVariable(HostSession& session, HostObject proxy, std::u16string_view name) {
    return ReadVariable(session, proxy, platform::AsciiLowered(name).c_str());
}

BindingStyle GetBindingStyle(HostSession& session, HostObject proxy) {
    const Variable style = ReadVariable(session, proxy, u"BindingStyle");
    if (style == u"document") return BindingStyle::Document;
    if (style == u"rpc") return BindingStyle::Rpc;
    return BindingStyle::Unspecified;
}

bool IsOmitSoapParameterType(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"OmitSoapParameterType") == kYes;
}

bool IsDotNetService(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"vqws_ver") == u".NET";
}

std::u16string_view GetUseNvo(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"vq_usenvo").value_or(u"");
}

HostGroupKind GetTypeGroupKind(HostSession& session, HostObject proxy) {
    return GetUseNvo(session, proxy) == kYes ? HostGroupKind::Object : HostGroupKind::Structure;
}

Variable GetSchemaTargetNamespace(HostSession& session, HostObject proxy) {
    const Variable schemaNamespace = ReadVariable(session, proxy, u"vq__schematargetnamespace");
    return schemaNamespace ? schemaNamespace : ReadVariable(session, proxy, u"vq__targetnamespace");
}

Variable GetCsNamespace(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"cs_namespace");
}

Variable GetCsAssembly(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"cs_assembly");
}

Variable GetCsClass(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"cs_class");
}

Variable GetProxyPrefix(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"vq_prefix");
}

std::u16string_view GetProxyTarget(HostSession& session, HostObject proxy) {
    return ReadVariable(session, proxy, u"vq_target").value_or(u"");
}

Variable GetNamespaceForPrefix(HostSession& session, HostObject proxy, std::u16string_view qualifiedName) {
    const TextSplit name = SplitAt(qualifiedName, u":");
    return name.found ? GetProxyStringVariable(session, proxy, name.before) : std::nullopt;
}

Variable GetTypeMetadata(HostSession& session, HostObject proxy, std::u16string_view qualifiedName) {
    return GetProxyStringVariable(session, proxy, u"__" + QNameToIdentifier(qualifiedName));
}

std::u16string GetTypeBase(HostSession& session, HostObject proxy, std::u16string_view qualifiedName) {
    const std::u16string_view metadata = GetTypeMetadata(session, proxy, qualifiedName).value_or(u"");
    const TextSplit base = SplitAt(SplitAt(metadata, u"base=").after, u",");
    return base.found ? std::u16string(base.before) : std::u16string();
}

HostClass FindHostClassForIdentifier(HostSession& session, HostObject proxy,
                                     const std::u16string& identifier) {
    HostGroup group = session.LookupGroup(identifier.c_str(), GetTypeGroupKind(session, proxy));
    return session.LookupClass(group, identifier.c_str());
}

HostClass FindHostClassForType(HostSession& session, HostObject proxy, std::u16string_view qualifiedName) {
    return FindHostClassForIdentifier(session, proxy, QNameToIdentifier(qualifiedName));
}

HostObject CreateHostObjectForType(HostSession& session, HostObject proxy,
                                   std::u16string_view qualifiedName) {
    return session.CreateObject(FindHostClassForType(session, proxy, qualifiedName));
}

std::u16string QNameToIdentifier(std::u16string_view qualifiedName) {
    const TextSplit name = SplitAt(qualifiedName, u":");
    std::u16string identifier(name.before);
    identifier.append(u"__").append(name.AfterOrWhole());
    ToLowerInPlace(identifier);
    return identifier;
}

std::u16string_view GetLocalName(std::u16string_view qualifiedName) {
    return SplitAt(qualifiedName, u":").AfterOrWhole();
}

void ToLowerInPlace(std::u16string& text) {
    text = platform::AsciiLowered(text);
}

}  // namespace vq::soap
