/*
 * Describes a result, gives each of its columns a buffer from the transaction's pool, and then
 * fetches row after row into those same buffers. The constructor asks for the column count,
 * describes by list or by bindings, and attaches the buffers; Fetch fills them and Value reads
 * them as text. The request points at this object's memory or at the describe list, so Detach has
 * to undo that before the cursor goes away.
 */
#include "standins/db_layer/db_cursor.h"

#include <stdexcept>

#include "platform/text.h"
#include "sdk/db_schema_records.h"
#include "standins/db_layer/value_forms.h"

namespace vq::standin {
namespace {

// In bytes. A text that does not fit into a buffer of this size replaces it.
constexpr std::uint32_t kGrowingTextBuffer = 128'002;
// For the text of a number or a date. It is smaller, because every fetch clears the whole of it.
constexpr std::uint32_t kShortTextBuffer = 4096;

// Runs before the buffer is allocated, since it changes both the type and the length asked for. An
// Int32 column becomes a text of 4096 bytes, a VarChar one a text of 128,002 bytes, which is
// 64,000 UTF-16 units and the terminator.
void AskForWholeText(NextResultColumn& column) {
    const HostColumnType type = HostTypeOf(column.hostType);
    if (type == HostColumnType::Blob) return;
    column.length = FixedSize(type, ValueUse::Column) ? kShortTextBuffer : kGrowingTextBuffer;
    column.hostType = HostTypeField(HostColumnType::VarChar);
}

// The 4096 bytes hold 2048 UTF-16 units. A text of 2047 units and its terminator fills them, and
// then nothing shows whether more was cut off, so Value refuses it.
bool FillsShortBuffer(const NextResultColumn& column) {
    return column.length == kShortTextBuffer && HostTypeOf(column.hostType) == HostColumnType::VarChar &&
           platform::ViewOf(static_cast<const char16_t*>(column.value)).size() + 1 ==
               kShortTextBuffer / sizeof(char16_t);
}

}  // namespace

// With a count of zero nothing is described and columns_ stays empty, which makes Fetch answer
// false without sending a request.
DbCursor::DbCursor(DbTransaction& db, FetchStyle style) : db_(db), style_(style) {
    const std::int32_t count = db.Ask(FunctionCode::GetResultColumnCount);
    if (count == 0) return;
    try {
        if (style == FetchStyle::DescribeList) {
            DescribeIntoList();
        } else {
            DescribeIntoBindings(count);
        }
    } catch (...) {
        // A buffer that could not be had leaves the others, none of them in the describe list yet.
        for (const NextResultColumn& column : columns_) db_.GetPool().Free(column.value);
        // Detach frees the buffers of columns_ in the binding styles, so the columns must be gone
        // by now or each buffer would be freed twice. It is called here because no destructor runs
        // for an object whose constructor throws.
        columns_.clear();
        Detach();
        throw;
    }
}

DbCursor::~DbCursor() {
    Detach();
}

void DbCursor::Detach() {
    DbRequest& request = db_.Request();
    if (style_ == FetchStyle::DescribeList) {
        HostFreeDescribeList(&request);  // with the buffers
        return;
    }
    // In the binding styles the buffers belong to this cursor, and the request still points into
    // columns_, which is about to be destroyed.
    for (const NextResultColumn& column : columns_) db_.GetPool().Free(column.value);
    request.bindings = nullptr;
    request.bindingCount = 0;
}

void DbCursor::DescribeIntoList() {
    DbRequest& request = db_.Request();
    request.argumentA = 1;  // fetches follow
    db_.Send(FunctionCode::Describe);
    request.argumentA = 0;

    const std::vector<ColumnRecord*> records = ItemsOf<ColumnRecord>(request.describeList);
    for (const ColumnRecord* record : records) {
        const bool blob = HostTypeOf(record->hostType) == HostColumnType::Blob;
        // The record's length is multiplied by the two bytes of a UTF-16 unit, so 20 becomes 40. A
        // blob is declared as VarChar because this style receives it as text.
        columns_.push_back({.length = record->length * std::uint32_t{sizeof(char16_t)},
                            .hostType = blob ? HostTypeField(HostColumnType::VarChar) : record->hostType});
    }
    AttachBuffers();
    // The records get their pointers only once every buffer exists. If an allocation throws before
    // this, the constructor still owns the buffers and frees them.
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i]->valueBuffer = columns_[i].value;
        records[i]->nullIndicator = columns_[i].nullIndicator;
    }
}

void DbCursor::DescribeIntoBindings(std::int32_t count) {
    // The request keeps the address of the elements, so columns_ must not grow after this.
    columns_.resize(count);
    db_.Request().bindings = columns_.data();
    db_.Request().bindingCount = count;
    if (db_.Send(FunctionCode::DescribeNext) != ReturnCode::Success) columns_.clear();
    AttachBuffers();
}

void DbCursor::AttachBuffers() {
    // Sized before the loop, because each column stores the address of its indicator and a later
    // resize could move them all.
    indicators_.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        NextResultColumn& column = columns_[i];
        if (style_ == FetchStyle::WholeTexts) AskForWholeText(column);
        const std::size_t fixedSize = FixedSize(HostTypeOf(column.hostType), ValueUse::Column);
        column.value = db_.GetPool().New<std::byte>(fixedSize ? fixedSize : column.length).release();
        column.nullIndicator = &indicators_[i];
    }
}

bool DbCursor::Fetch() {
    const FunctionCode code =
        style_ == FetchStyle::DescribeList ? FunctionCode::FetchNext : FunctionCode::FetchOther;
    return !columns_.empty() && db_.Send(code) == ReturnCode::Success;
}

// The indicator is checked first, since the buffer of a null holds no value to convert. An index
// out of range throws std::out_of_range.
std::optional<std::string> DbCursor::Value(std::size_t index) const {
    if (indicators_.at(index) == kNullIndicator) return std::nullopt;
    if (style_ == FetchStyle::WholeTexts && FillsShortBuffer(columns_[index]))
        throw std::length_error("A value is too long for the type of its column.");
    return ValueText(HostTypeOf(columns_[index].hostType), ValueUse::Column, columns_[index].value);
}

std::string DbCursor::RowText(std::string_view separator) const {
    std::string text;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        text.append(i ? separator : "").append(Value(i).value_or("NULL"));
    return text;
}

}  // namespace vq::standin
