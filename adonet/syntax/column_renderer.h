#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "adonet/syntax/ddl_script.h"

namespace vq::ado {

class Connection;

// Renders the element patterns of a statement, such as ::ColumnElement, for the columns of one table.
// Throws BuildError for a pattern that is missing or faulty.
class ColumnRenderer {
public:
    using Columns = std::span<ColumnRecord* const>;

    // `malformed` is the message for a pattern that cannot be tokenized. `index` is the index whose key
    // columns these are, or null.
    ColumnRenderer(const Connection& connection, const DdlNames& names, const TableRecord& table,
                   std::u16string_view malformed, const IndexRecord* index = nullptr)
        : connection_(connection), names_(names), table_(table), malformed_(malformed), index_(index) {}

    // One statement with all the columns.
    std::u16string RenderTogether(TemplateRenderer statement, Columns columns) const;

    // The same when the statement's element can repeat; otherwise one statement for each column.
    std::vector<std::u16string> RenderTogetherOrApart(const TemplateRenderer& statement,
                                                      Columns columns) const;

private:
    std::u16string RenderElement(std::u16string_view patternName, const ColumnRecord& column,
                                 std::u16string_view malformed) const;
    std::u16string DataType(const ColumnRecord& column) const;
    bool TakesDefault(const ColumnRecord& column) const;

    const Connection& connection_;
    DdlNames names_;
    const TableRecord& table_;
    std::u16string_view malformed_;
    const IndexRecord* index_;
};

}  // namespace vq::ado
