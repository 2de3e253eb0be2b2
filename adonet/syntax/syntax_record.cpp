#include "adonet/syntax/syntax_record.h"

#include <algorithm>

#include "adonet/syntax/servers/servers.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

struct NamedTemplate {
    std::u16string_view name;
    std::u16string_view SyntaxRecord::*text;
};

constexpr NamedTemplate kNamedTemplates[] = {
    {u"ModifyColElement", &SyntaxRecord::ModifyColElement},
    {u"RenameColElement", &SyntaxRecord::RenameColElement},
    {u"AddColElement", &SyntaxRecord::AddColElement},
    {u"ColumnIndex", &SyntaxRecord::ColumnIndex},
    {u"ColumnElement", &SyntaxRecord::ColumnElement},
    {u"DeleteColElement", &SyntaxRecord::DeleteColElement},
    {u"VQSelectProcSyntax", &SyntaxRecord::VQSelectProcSyntax},
    {u"VQSelectViewSyntax", &SyntaxRecord::VQSelectViewSyntax},
    {u"VQSelectPackageSyntax", &SyntaxRecord::VQSelectPackageSyntax},
    {u"AlterPrimaryKey", &SyntaxRecord::AlterPrimaryKey},
    {u"DropPrimaryKey", &SyntaxRecord::DropPrimaryKey},
    {u"AlterForeignKey", &SyntaxRecord::AlterForeignKey},
    {u"DropForeignKey", &SyntaxRecord::DropForeignKey},
    {u"ForeignKeyDeleteRule", &SyntaxRecord::ForeignKeyDeleteRule},
    {u"DropTable", &SyntaxRecord::DropTable},
    {u"DropView", &SyntaxRecord::DropView},
    {u"DropIndex", &SyntaxRecord::DropIndex},
    {u"Default", &SyntaxRecord::Default},
};

}  // namespace

std::u16string_view SyntaxRecord::FindTemplate(std::u16string_view name) const {
    for (const NamedTemplate& entry : kNamedTemplates)
        if (platform::EqualsIgnoringCase(entry.name, name)) return this->*entry.text;
    return {};
}

bool SyntaxRecord::IsSystemOwner(std::u16string_view owner) const {
    return std::ranges::any_of(Split(SystemOwners, u','), [owner](std::u16string_view listed) {
        return platform::EqualsIgnoringCase(listed, owner);
    });
}

const SyntaxRecord& SyntaxRecordFor(ServerKind server) {
    switch (server) {
    case ServerKind::Orv: return kOrvSyntax;
    case ServerKind::SqlPellora: return kSqlPelloraSyntax;
    case ServerKind::SqlServer: return kSqlServerSyntax;
    case ServerKind::Oracle: return kOracleSyntax;
    case ServerKind::Informix: return kInformixSyntax;
    case ServerKind::Db2: return kDb2Syntax;
    case ServerKind::OdbcEscape: return kOdbcEscapeSyntax;
    default: return kGenericSyntax;
    }
}

}  // namespace vq::ado
