#include "adonet/syntax/statement_writer.h"

#include <algorithm>

namespace vq::ado {

StatementWriter::StatementWriter(DbRequest& request, std::size_t sizeHint) : request_(request) {
    if (!HostSqlBufferOpen(&request, static_cast<std::int32_t>(sizeHint), request.argumentA,
                           static_cast<std::int16_t>(request.countArgument), &buffer_))
        buffer_ = nullptr;
}

StatementWriter::~StatementWriter() {
    if (buffer_) HostSqlBufferClose(&request_, buffer_);
}

HRESULT StatementWriter::Emit(std::u16string_view statement, Pacing pacing) {
    if (!buffer_) return kFail;

    buffer_->position = buffer_->start;
    buffer_->statementStart = buffer_->start;
    buffer_->lineMark = buffer_->start + kSqlPieceLength;
    const bool taken = Write(statement, pacing) &&
                       HostSqlBufferSync(&request_, SqlSync::EndOfStatement, buffer_) &&
                       HostSqlBufferEmit(&request_, buffer_);
    return taken && request_.returnCode == ReturnCode::Success ? kOk : kFail;
}

// Leaves the text terminated after every piece.
bool StatementWriter::Write(std::u16string_view text, Pacing pacing) {
    do {
        const auto room = static_cast<std::size_t>(buffer_->end - buffer_->position - 1);
        const std::size_t limit = pacing == Pacing::EveryPiece ? std::min(room, kSqlPieceLength) : room;
        const std::size_t written = text.copy(buffer_->position, limit);
        text.remove_prefix(written);
        buffer_->position += written;
        *buffer_->position = 0;
        if (!HostSqlBufferSync(&request_, SqlSync::MoreFollows, buffer_)) return false;
    } while (!text.empty());
    return true;
}

}  // namespace vq::ado
