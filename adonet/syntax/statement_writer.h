#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/hresult.h"
#include "sdk/db_request.h"
#include "sdk/shared_services.h"

namespace vq::ado {

// How often the runtime hears of a statement's progress while it is written.
enum class Pacing { EveryPiece, WhenBufferIsFull };

// Hands generated statements to the runtime, which adds them to the request's `statementList`. It holds one
// of the runtime's statement buffers for as long as it lives.
class StatementWriter {
public:
    // `sizeHint` counts pieces of kSqlPieceLength characters; the buffer grows beyond it as needed. The
    // request's `argumentA` and `countArgument` go to the runtime with it.
    StatementWriter(DbRequest& request, std::size_t sizeHint);
    StatementWriter(const StatementWriter&) = delete;
    StatementWriter& operator=(const StatementWriter&) = delete;
    ~StatementWriter();

    // False when the runtime had no buffer to give, and has said so in the request. Emit then fails.
    bool IsOpen() const { return buffer_ != nullptr; }

    // The statement goes whole or not at all. Fails when the request's return code is set afterwards.
    HRESULT Emit(std::u16string_view statement, Pacing pacing = Pacing::EveryPiece);

    // Of the statements so far, as the runtime counts them.
    std::int16_t Count() const { return buffer_ ? buffer_->statementCount : std::int16_t{0}; }

private:
    bool Write(std::u16string_view text, Pacing pacing);

    DbRequest& request_;
    SqlTextBuffer* buffer_ = nullptr;
};

}  // namespace vq::ado
