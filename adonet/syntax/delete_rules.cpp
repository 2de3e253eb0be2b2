#include "adonet/syntax/delete_rules.h"

#include <string>

#include "adonet/messages.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// What stands in parentheses, or else the whole item.
std::u16string_view KeywordOf(std::u16string_view item) {
    const std::size_t open = item.find(u'(');
    if (open == std::u16string_view::npos) return item;
    item.remove_prefix(open + 1);
    return platform::Trimmed(item.substr(0, item.find(u')')));
}

std::u16string TerminatedDisplayTexts(const std::vector<DeleteRule>& rules) {
    std::u16string texts;
    for (const DeleteRule& rule : rules) texts.append(rule.displayText).push_back(0);
    return texts;
}

}  // namespace

std::vector<DeleteRule> LoadForeignKeyDeleteRules(std::u16string_view text) {
    std::vector<DeleteRule> rules;
    for (const std::u16string_view item : Split(text, u',')) {
        rules.push_back({item, KeywordOf(item)});
        if (rules.back().keyword.empty()) return {};
    }
    return rules;
}

DeleteRuleCache::DeleteRuleCache(Pool pool, const std::vector<DeleteRule>& rules)
    : count_(static_cast<std::uint16_t>(rules.size())),
      title_(pool.Copy(LoadMessage(Message::DeleteRuleTitle))),
      displayTexts_(pool.Copy(TerminatedDisplayTexts(rules))) {}

}  // namespace vq::ado
