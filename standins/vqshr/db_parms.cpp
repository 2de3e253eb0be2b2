/*
 * Parses a comma-separated list of options, such as "a=1,b='x,y'", into a list of nodes from the
 * request's pool. Each node holds the name, the text of the value and the number it begins with,
 * so callers can read it either way. Parse eats the text from the front through a shrinking view.
 * A bad quote or lack of memory fails the request, and the caller gives a finished list back
 * through HostFreeDBParms.
 */
#include <charconv>
#include <optional>

#include "sdk/host_memory.h"
#include "standins/vqshr/request_error.h"

namespace vq {
namespace {

using platform::Trimmed;

// Removes the text before the first of `stops` and answers it.
std::u16string_view TakeUntil(std::u16string_view& rest, std::u16string_view stops) {
    // The stop itself stays in the text, for Skip to take. Without one, everything is taken.
    const std::u16string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::u16string_view& rest, char16_t c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
}

// Nothing when a quote is not closed, or more text follows it.
std::optional<std::u16string> TakeValue(std::u16string_view& rest) {
    rest = Trimmed(rest);
    const char16_t quote = rest.starts_with(u'"') ? u'"' : u'\'';
    // When the value opens with neither quote, `quote` is the single one, Skip fails, and the text
    // up to the comma is the value.
    if (!Skip(rest, quote)) return std::u16string(Trimmed(TakeUntil(rest, u",")));

    std::u16string value;
    // A doubled quote stands for one: for 'it''s' the first round adds "it", the loop step adds
    // the quote, and the second round adds "s" and ends.
    for (;; value += quote) {
        value += TakeUntil(rest, {&quote, 1});
        if (!Skip(rest, quote)) return std::nullopt;
        if (!Skip(rest, quote)) break;
    }
    if (!Trimmed(TakeUntil(rest, u",")).empty()) return std::nullopt;
    return value;
}

// "20 s" gives 20. A text without a leading number, or with one that overflows, gives 0, because
// std::from_chars then leaves the number as it was.
std::int32_t LeadingNumber(std::u16string_view text) {
    const std::string narrow = platform::Utf16ToUtf8(Trimmed(text));
    std::int32_t number = 0;
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    return number;
}

void FreeNodeTexts(Pool pool, DBParmNode& node) {
    pool.Free(node.name);
    pool.Free(node.text);
}

HostList* Parse(DbRequest* request) {
    const Pool pool{request->pool, request->ownerTag};
    PoolList<DBParmNode> nodes(pool, FreeNodeTexts);
    for (std::u16string_view rest = platform::ViewOf(request->dbParm); !rest.empty(); Skip(rest, u',')) {
        const std::u16string_view name = Trimmed(TakeUntil(rest, u"=,"));
        const bool hasValue = Skip(rest, u'=');
        // An option without an equals sign gets no text in its node, while "a=" gets an empty one.
        const std::optional<std::u16string> value = hasValue ? TakeValue(rest) : u"";
        if (!value) {
            standin::FailRequest(request,
                                 u"The DBParm value of " + std::u16string(name) + u" is badly quoted.");
            return nullptr;
        }
        // Skipped only after its value has been consumed, so "a=1,,b=2" still goes on to b.
        if (name.empty()) continue;
        DBParmNode& node = nodes.Append();
        node.name = pool.Copy(name).release();
        if (hasValue) node.text = pool.Copy(*value).release();
        node.integer = LeadingNumber(*value);
    }
    // Null means no options as well as a failure; only the failed request tells them apart.
    return nodes.Empty() ? nullptr : nodes.Release();
}

}  // namespace

VQ_EXPORT HostList* VQ_CALL HostParseDBParms(DbRequest* request, HostList** out) {
    try {
        return *out = Parse(request);
    } catch (const std::bad_alloc&) {
        standin::FailRequest(request, standin::kNoMemoryMessage);
        return *out = nullptr;
    }
}

VQ_EXPORT std::int32_t VQ_CALL HostDBParmBool(const DBParmNode* node) {
    const std::u16string word = platform::AsciiLowered(Trimmed(platform::ViewOf(node->text)));
    return node->integer != 0 || word == u"yes" || word == u"true" || word == u"on";
}

VQ_EXPORT void VQ_CALL HostFreeDBParms(DbRequest* request, HostList* list) {
    // The texts are blocks of their own, and must go while their nodes can still be read.
    for (DBParmNode& node : ListRange<DBParmNode>(list)) FreeNodeTexts({request->pool}, node);
    HostListDestroyAll(list);
}

}  // namespace vq
