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

// The place in the server's list of the rule that the key asks for, if that is not the first.
std::size_t LaterRuleOf(const ForeignKeyRecord& key) {
    if (key.deleteRule2) return 1;
    return key.deleteRule3 ? 2 : 0;
}

// The server's first rule stands in for one that it does not have.
std::u16string DeleteRuleKeyword(const SyntaxRecord& syntax, std::size_t rule) {
    const std::vector<DeleteRule> rules = LoadForeignKeyDeleteRules(syntax.ForeignKeyDeleteRule);
    if (rules.empty()) return {};
    return std::u16string(rules[rule < rules.size() ? rule : 0].keyword);
}

TemplateRenderer ForeignKeyRenderer(const DdlNames& names, const ForeignKeyRecord& key,
                                    std::u16string_view text, std::size_t rule) {
    TemplateRenderer renderer = KeyRenderer(names, key, text);
    renderer.Bind(u"&RefTableOwner", names.Owner(key.referencedOwner));
    renderer.Bind(u"&RefTableName", names.Name(key.referencedTable));
    renderer.Bind(u"&DeleteRule", DeleteRuleKeyword(names.syntax, rule) + u' ');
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
    return ForeignKeyRenderer(names, key, text, key.deleteRule1 ? 0 : LaterRuleOf(key)).Render();
}

std::u16string RenderKeyElement(const DdlNames& names, const PrimaryKeyRecord& key) {
    return PrimaryKeyRenderer(names, key, names.syntax.PrimaryKeyElement).RenderFragment();
}

std::u16string RenderKeyElement(const DdlNames& names, const ForeignKeyRecord& key) {
    return ForeignKeyRenderer(names, key, names.syntax.ForeignKeyElement, LaterRuleOf(key)).RenderFragment();
}

}  // namespace vq::ado
