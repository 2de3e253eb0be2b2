// The texts that vqado takes apart, other than procedure calls: DBParm, connection items, the condition of a
// blob statement and SQL templates.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "adonet/connection_items.h"
#include "adonet/connection_string.h"
#include "adonet/dbparm.h"
#include "adonet/syntax/template_renderer.h"
#include "adonet/text.h"
#include "platform/text.h"
#include "standins/vqshr/control.h"

namespace vq::ado {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void ReadDbParm(std::u16string text, std::span<char16_t> preview) {
    const standin::MemoryPool pool;
    DbRequest request{};
    request.pool = pool.Handle();
    request.dbParm = text.data();

    Settings settings;
    if (Succeeded(DbParmReader(request, settings, preview).ParseConnectDBParms())) {
        const Passwords passwords = preview.empty() ? Passwords::Included : Passwords::Masked;
        Require(BuildConnectionString(request, settings, passwords).value_or(u"").size() <
                kConnectionTextCapacity);
    }
    Require(pool.LiveBlocks() == 0);
}

// Whatever a password holds, it is one item and the next item starts after it.
void QuoteAsPassword(std::u16string_view value) {
    for (const ProviderKind provider : {ProviderKind::Odbc, ProviderKind::SqlClient}) {
        const std::u16string text = u"PWD=" + QuoteItemValue(value, provider) + u";Next=1";
        Require(TightenItems(text) == text);
        Require(MaskPasswordItems(text) == u"PWD=****;Next=1");
    }
}

// As a getIdentity setting is rendered. Only a template that cannot be tokenized is refused.
void RenderTemplate(std::u16string_view text) {
    if (!TokenizeTemplate(text)) return;
    TemplateRenderer renderer(text);
    renderer.Bind(u"&TableName", u"t");
    renderer.KeepUnknownVariables();
    renderer.BindElements([](std::u16string_view) { return TemplateRenderer::Items{}; });
    renderer.ExpandQuotePairs([](std::u16string_view value) { return std::u16string(value); });
    Require(renderer.Render().size() <= text.size());
}

}  // namespace
}  // namespace vq::ado

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::ado;

    // The runtime's texts end at their first terminator.
    const std::string bytes(data, data + size);
    const std::u16string text = vq::platform::Utf8ToUtf16(bytes.c_str());

    char16_t preview[kDbParmPreviewCapacity] = {};
    ReadDbParm(text, {});
    ReadDbParm(text, preview);
    QuoteAsPassword(text);
    Require(text.ends_with(WhereClauseOf(text)));
    RenderTemplate(text);
    return 0;
}
