// Reads the present result of a transaction, or the outputs of its procedure call, as the runtime does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/db_bindings.h"
#include "standins/db_layer/db_transaction.h"

namespace vq::standin {

enum class FetchStyle {
    DescribeList,  // Describe and FetchNext. A blob arrives as text.
    Bindings,      // DescribeNext and FetchOther, which moves on to the next result after the last row
    WholeTexts,    // the same, but every value other than a blob is the server's text, never cut
};

// Its buffers are exactly as large as the interface describes them. The transaction must outlive it.
class DbCursor {
public:
    // Describes the result. There are no columns when there is none, and when describing fails.
    explicit DbCursor(DbTransaction& db, FetchStyle style = FetchStyle::Bindings);
    DbCursor(const DbCursor&) = delete;
    DbCursor& operator=(const DbCursor&) = delete;
    ~DbCursor();

    std::size_t ColumnCount() const { return columns_.size(); }

    // The type and the buffer of a column, in either style.
    const NextResultColumn& Column(std::size_t index) const { return columns_.at(index); }

    // False when there is no row; the request's return code tells why.
    bool Fetch();

    // Of the fetched row, as value_forms.h writes it; none for a null.
    std::optional<std::string> Value(std::size_t index) const;

    // All of its values, with NULL for a null.
    std::string RowText(std::string_view separator) const;

private:
    void DescribeIntoList();
    void DescribeIntoBindings(std::int32_t count);
    void AttachBuffers();
    void Detach();

    DbTransaction& db_;
    FetchStyle style_;
    std::vector<NextResultColumn> columns_;
    std::vector<std::int32_t> indicators_;
};

}  // namespace vq::standin
