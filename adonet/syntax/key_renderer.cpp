#include "adonet/syntax/key_renderer.h"

#include <utility>

#include "adonet/syntax/delete_rules.h"
#include "adonet/text.h"
#include "platform/text.h"
#include "sdk/host_memory.h"

namespace vq::ado {
namespace {

constexpr TemplateMessages kKeyMessages{.unexpectedToken = kUnknownVariable};

template <typename Key>
TemplateRenderer::Items KeyColumnNames(const DdlNames& names, const Key& key) {
    if (key.keyCount < 0 || std::cmp_greater(+key.keyCount, kMaxKeyColumns))
        throw BuildError(FillPlaceholders(u"Key %s has an invalid number of columns.", {key.name}));

    const auto columns = ItemsOf<const ColumnRecord>(RequireRecord(key.table, u"table").columns);
    TemplateRenderer::Items items;
    for (std::int32_t i = 0; i < key.keyCount; ++i) {
        const std::int32_t number = key.columnNumbers[i];
        if (number < 1 || std::cmp_greater(number, columns.size()))
            throw BuildError(FillPlaceholders(u"Key %s names column %d, which its table does not have.",
                                              {key.name, platform::NumberText(number)}));
        items.push_back(names.Name(platform::ViewOf(columns[number - 1]->name)));
    }
    return items;
}

// A key that is dropped may name columns that are gone, so they are looked up only on demand.
template <typename Key>
TemplateRenderer KeyRenderer(const DdlNames& names, const Key& key, std::u16string_view text) {
    TemplateRenderer renderer(text, kKeyMessages);
    names.BindTable(renderer, RequireRecord(key.table, u"table"));
    renderer.Bind(u"&KeyName", names.Name(key.name));
    renderer.BindOnDemand(u"&ColumnName", [&] { return KeyColumnNames(names, key); });
    return renderer;
}

TemplateRenderer PrimaryKeyRenderer(const DdlNames& names, const PrimaryKeyRecord& key,
                                    std::u16string_view text) {
    TemplateRenderer renderer = KeyRenderer(names, key, text);
    renderer.BindKeyword(u"&Clustered", u"CLUSTERED", key.clustered);
    renderer.BindKeyword(u"&NonClustered", u"NONCLUSTERED", !key.clustered);
    return renderer;
}

// The first rule of the server stands in when the key asks for none that the server has.
std::u16string DeleteRuleKeyword(const SyntaxRecord& syntax, bool second, bool third) {
    const std::vector<DeleteRule> rules = LoadForeignKeyDeleteRules(syntax.ForeignKeyDeleteRule);
    if (rules.empty()) return {};
    const std::size_t chosen = second && rules.size() > 1 ? 1 : third && rules.size() > 2 ? 2 : 0;
    return std::u16string(rules[chosen].keyword);
}

TemplateRenderer ForeignKeyRenderer(const DdlNames& names, const ForeignKeyRecord& key,
                                    std::u16string_view text, bool forceFirstRule) {
    TemplateRenderer renderer = KeyRenderer(names, key, text);
    renderer.Bind(u"&RefTableOwner", names.Owner(key.referencedOwner));
    renderer.Bind(u"&RefTableName", names.Name(key.referencedTable));
    renderer.Bind(u"&DeleteRule", DeleteRuleKeyword(names.syntax, key.deleteRule2 && !forceFirstRule,
                                                    key.deleteRule3 && !forceFirstRule) +
                                      u' ');
    return renderer;
}

}  // namespace

std::u16string BuildPrimaryKeyStatement(const DdlNames& names, const PrimaryKeyRecord& key,
                                        std::u16string_view templateName) {
    return PrimaryKeyRenderer(names, key, RequireNamedTemplate(names.syntax, templateName)).Render();
}

std::u16string BuildForeignKeyStatement(const DdlNames& names, const ForeignKeyRecord& key,
                                        std::u16string_view templateName) {
    const std::u16string_view text = RequireNamedTemplate(names.syntax, templateName);
    return ForeignKeyRenderer(names, key, text, /*forceFirstRule=*/key.deleteRule1).Render();
}

std::u16string RenderKeyElement(const DdlNames& names, const PrimaryKeyRecord& key) {
    return PrimaryKeyRenderer(names, key, names.syntax.PrimaryKeyElement).RenderFragment();
}

std::u16string RenderKeyElement(const DdlNames& names, const ForeignKeyRecord& key) {
    return ForeignKeyRenderer(names, key, names.syntax.ForeignKeyElement, /*forceFirstRule=*/false)
        .RenderFragment();
}

}  // namespace vq::ado
