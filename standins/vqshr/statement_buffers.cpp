#include <algorithm>
#include <vector>

#include "standins/vqshr/ledger.h"
#include "standins/vqshr/request_error.h"

namespace vq {
namespace {

namespace ledger = standin::ledger;

constexpr std::size_t kRoom = kSqlPieceLength + 1;

struct StatementBuffer : SqlTextBuffer {
    std::vector<char16_t> storage;
    std::vector<std::u16string> ended;

    // Keeps the text and the marks in it.
    bool Resize(std::size_t capacity) {
        if (!ledger::MayAllocate()) return false;
        const std::ptrdiff_t written = position - start;
        const std::ptrdiff_t statementOffset = statementStart - start;
        storage.resize(capacity);
        start = storage.data();
        position = start + written;
        end = start + capacity;
        lineMark = position + kSqlPieceLength;
        statementStart = start + statementOffset;
        return true;
    }

    void EndStatement(char16_t* first, char16_t* last) {
        ended.emplace_back(first, std::find(first, last, u'\0'));
        ++statementCount;
        position = statementStart = start;
        *start = 0;
    }
};

bool NoMemory(DbRequest* request) {
    return standin::FailRequest(request, standin::kNoMemoryMessage);
}

bool AddStatement(DbRequest* request, const std::u16string& statement) {
    if (!request->statementList) request->statementList = HostListCreate(request->pool, request->ownerTag);
    char16_t* copy = HostPoolStrDup(request->pool, statement.c_str(), request->ownerTag);
    if (copy && HostListAppend(request->statementList, copy)) return true;
    HostPoolFree(request->pool, copy);
    return NoMemory(request);
}

}  // namespace

VQ_EXPORT bool VQ_CALL HostSqlBufferOpen(DbRequest* request, std::int32_t sizeHint, std::uintptr_t /*stateA*/,
                                         std::int16_t /*stateCount*/, SqlTextBuffer** out) {
    *out = nullptr;
    auto* buffer = ledger::New<StatementBuffer>(request->pool);
    if (!buffer) return NoMemory(request);
    if (!buffer->Resize(std::max(sizeHint, 1) * kRoom)) {
        HostSqlBufferClose(request, buffer);
        return NoMemory(request);
    }
    *out = buffer;
    return true;
}

VQ_EXPORT bool VQ_CALL HostSqlBufferSync(DbRequest* request, SqlSync sync, SqlTextBuffer* buffer) {
    auto& self = static_cast<StatementBuffer&>(*buffer);
    if (self.position > self.end) ledger::ReportFault("a statement buffer was overrun");
    if (sync == SqlSync::EndOfStatement) self.EndStatement(self.statementStart, self.position);
    if (self.end - self.position >= static_cast<std::ptrdiff_t>(kRoom)) return true;
    return self.Resize(2 * self.storage.size()) || NoMemory(request);
}

VQ_EXPORT bool VQ_CALL HostSqlBufferEmit(DbRequest* request, SqlTextBuffer* buffer) {
    auto& self = static_cast<StatementBuffer&>(*buffer);
    if (self.ended.empty() && *self.start != 0) self.EndStatement(self.start, self.end);
    return std::ranges::all_of(std::exchange(self.ended, {}),
                               [request](const auto& statement) { return AddStatement(request, statement); });
}

VQ_EXPORT void VQ_CALL HostSqlBufferClose(DbRequest* request, SqlTextBuffer* buffer) {
    if (ledger::IsUsable(buffer)) ledger::Delete(request->pool, static_cast<StatementBuffer*>(buffer));
}

VQ_EXPORT void VQ_CALL HostSqlDiscard(DbRequest* request) {
    HostListDestroyAll(request->statementList);
    request->statementList = nullptr;
}

}  // namespace vq
