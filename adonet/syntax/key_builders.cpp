#include <algorithm>
#include <cstring>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/messages.h"
#include "adonet/syntax/key_renderer.h"
#include "adonet/syntax/sql_text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using ForeignKeys = std::vector<ForeignKeyRecord*>;

// The size hint for one key, beyond a piece for each of its columns.
constexpr std::size_t kPiecesPerKey = 3;

// Moves the list's cursor to its last item, and answers that item.
char16_t* SeekLast(HostList* statements) {
    const std::vector<char16_t*> texts = ItemsOf<char16_t>(statements);
    if (texts.empty()) return nullptr;
    for (void* item = HostListFirst(statements); item != texts.back();) item = HostListNext(statements);
    return texts.back();
}

// Takes the CREATE TABLE statement back from the runtime, and answers it without its closing parenthesis.
std::u16string ReopenLastStatement(DbRequest& request) {
    char16_t* last = SeekLast(request.statementList);
    const std::size_t close = platform::ViewOf(last).rfind(u')');
    if (close == std::u16string_view::npos) throw BuildError(u"No CREATE TABLE statement to add the key to.");

    std::u16string text(last, close);
    HostListDeleteCurrent(request.statementList);
    request.argumentA = request.savedBufferA;
    request.countArgument = request.savedBufferCount;
    return text;
}

template <typename Key>
DdlScript ExtendCreateTable(std::u16string statement, const DdlNames& names, const std::vector<Key*>& keys) {
    std::size_t pieces = (statement.size() + 1) / kSqlPieceLength;
    for (const Key* key : keys) {
        statement += RenderKeyElement(names, *key);
        pieces += key->keyCount + kPiecesPerKey;
    }
    return {{statement + u')'}, pieces};
}

void PairByName(const ForeignKeys& newKeys, const ForeignKeys& oldKeys) {
    for (ForeignKeyRecord* old : oldKeys) old->partner = nullptr;
    for (ForeignKeyRecord* key : newKeys) {
        const auto found = std::ranges::find_if(oldKeys, [key](const ForeignKeyRecord* old) {
            return platform::EqualsIgnoringCase(old->name, key->name);
        });
        key->partner = found == oldKeys.end() ? nullptr : *found;
        if (key->partner) key->partner->partner = key;
    }
}

// The runtime's own bytes count too, but not where the two records point.
bool IsSameKey(ForeignKeyRecord key, const ForeignKeyRecord& other) {
    key.table = other.table;
    key.partner = other.partner;
    return std::memcmp(&key, &other, sizeof key) == 0;
}

}  // namespace

HRESULT CatalogManager::BuildPrimaryKeyElement() {
    return EmitScript(request_, [&] {
        if (syntax_.PrimaryKeyElement.empty()) throw MissingPattern({});
        const std::vector keys{&RequireRecord(request_.ArgumentAs<PrimaryKeyRecord>(), u"primary key")};
        DdlScript script = ExtendCreateTable(ReopenLastStatement(request_), Names(), keys);
        if (request_.ddlOption) script.pacing = Pacing::WhenBufferIsFull;
        return script;
    });
}

HRESULT CatalogManager::BuildForeignKeyElements() {
    return EmitScript(request_, [&] {
        if (syntax_.ForeignKeyElement.empty()) throw MissingPattern({});
        const ForeignKeys keys = ItemsOf<ForeignKeyRecord>(request_.ArgumentAs<HostList>());
        return ExtendCreateTable(ReopenLastStatement(request_), Names(), keys);
    });
}

HRESULT CatalogManager::ChangePrimaryKey() {
    return EmitScript(request_, [&] {
        const DdlNames names = Names();
        auto* key = request_.ArgumentAs<PrimaryKeyRecord>();
        auto* old = request_.CountArgumentAs<PrimaryKeyRecord>();
        if (!key && !old) throw BuildError(MissingRecordMessage(u"primary key"));

        DdlScript script{.extraPieces = kPiecesPerKey};
        if (old) {
            if (!old->table && key) old->table = key->table;
            script.statements.push_back(BuildPrimaryKeyStatement(names, *old, u"DropPrimaryKey"));
        }
        if (key && key->keyCount > 0) {
            FoldToUpper(key->name, syntax_);
            script.statements.push_back(BuildPrimaryKeyStatement(names, *key, u"AlterPrimaryKey"));
        }
        return script;
    });
}

HRESULT CatalogManager::ChangeForeignKeys() {
    return EmitScript(request_, [&] {
        const DdlNames names = Names();
        const ForeignKeys newKeys = ItemsOf<ForeignKeyRecord>(request_.ArgumentAs<HostList>());
        const ForeignKeys oldKeys = ItemsOf<ForeignKeyRecord>(request_.CountArgumentAs<HostList>());
        PairByName(newKeys, oldKeys);

        DdlScript script{.extraPieces = kPiecesPerKey};
        const auto write = [&](const ForeignKeyRecord& key, std::u16string_view templateName) {
            script.statements.push_back(BuildForeignKeyStatement(names, key, templateName));
        };
        for (const ForeignKeyRecord* old : oldKeys)
            if (!old->partner) write(*old, u"DropForeignKey");
        for (ForeignKeyRecord* key : newKeys) {
            if (key->partner) {
                if (!key->changed && IsSameKey(*key, *key->partner)) continue;
                key->changed = 0;
                write(*key->partner, u"DropForeignKey");
            }
            FoldToUpper(key->name, syntax_);
            write(*key, u"AlterForeignKey");
        }
        return script;
    });
}

HRESULT CatalogManager::ListDeleteRules() {
    auto* answer = request_.ArgumentAs<DeleteRuleList>();
    if (!answer) return Fail(request_, MissingRecordMessage(u"delete rule"));

    if (!deleteRuleCache_) {
        const std::vector<DeleteRule> rules = LoadForeignKeyDeleteRules(syntax_.ForeignKeyDeleteRule);
        if (rules.empty()) return kOk;
        deleteRuleCache_.emplace(pool_, rules);
    }
    *answer = deleteRuleCache_->List();
    return kOk;
}

}  // namespace vq::ado
