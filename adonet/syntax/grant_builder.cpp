#include "adonet/catalog/catalog_manager.h"
#include "adonet/syntax/ddl_script.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using Items = TemplateRenderer::Items;

Items TextsOf(HostList* list) {
    const std::vector<const char16_t*> texts = ItemsOf<const char16_t>(list);
    return {texts.begin(), texts.end()};
}

// An UPDATE privilege is followed by the columns that it is limited to.
Items WithUpdateColumns(Items privileges, const Items& columns) {
    if (columns.empty()) return privileges;

    std::u16string list;
    for (const std::u16string& column : columns) list.append(list.empty() ? u" (" : u", ").append(column);
    for (std::u16string& privilege : privileges)
        if (platform::EqualsIgnoringCase(privilege, u"UPDATE")) privilege += list + u") ";
    return privileges;
}

}  // namespace

HRESULT CatalogManager::BuildGrantRevoke(const GrantRecord& grant) {
    return EmitScript(request_, [&] {
        const DdlNames names = Names();
        const std::u16string_view text = grant.kind == GrantKind::Revoke ? syntax_.Revoke : syntax_.Grant;
        TemplateRenderer statement(RequireTemplate(text, u"No Grant/Revoke syntax."),
                                   {.malformed = kMalformedIndexOrGrant});

        const Items grantees = TextsOf(grant.grantees);
        const Items columns = TextsOf(grant.updateColumns);
        statement.BindList(u"&Privilege", WithUpdateColumns(TextsOf(grant.privileges), columns));
        statement.Bind(u"&TableOwner", names.Owner(grant.tableOwner));
        statement.Bind(u"&TableName", grant.tableName);
        statement.BindList(u"&UserName", grantees);
        return DdlScript{{statement.Render()}, grantees.size() + columns.size()};
    });
}

}  // namespace vq::ado
