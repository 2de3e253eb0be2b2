// vqshr, the runtime's shared-services library. sdk/host_memory.h has owning types for what it hands out.
//
// The allocators, pools and service slots may be used from any thread; a list, table or buffer from one
// thread at a time. A function that allocates answers null or false when there is no memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "platform/hresult.h"
#include "platform/library.h"

namespace vq {

class HostCollection;
class HostService;
struct DbRequest;
struct HostDateTime;
struct HostDecimal;
struct HostList;
struct HostPool;
struct HostSortedTable;

enum class TrimMode : std::int32_t { Trailing = 0, BothEnds = 1 };

enum class HostServiceKind : std::int32_t {
    Transaction = 1,
    ObjectContext = 2,
    ServerLog = 3,
    JdbcCache = 4,
    ConnectionCache = 5,
};

enum class HostCallback : std::int32_t { TextLine = 0 };
using TextLineSink = void(VQ_CALL*)(const char* line);

// Keys are texts, ordered without regard to case.
inline constexpr std::uint32_t kSortedByText = 0x103;
using SortKeyGetter = const char16_t*(VQ_CALL*)(const void* item);

// One "name=value" item of a DBParm text.
struct DBParmNode {
    char16_t* name;
    char16_t* text;        // without its quotes; null when the name stands alone
    std::int32_t integer;  // the number that the text starts with, else 0
};

struct OuterJoinSyntax {
    std::int32_t syntax;
    std::int32_t mode;
};

enum class SqlSync : std::int32_t { MoreFollows = 0, EndOfStatement = 1 };

// The runtime reckons statement text in pieces of this many characters.
inline constexpr std::size_t kSqlPieceLength = 120;

// The start of the runtime's statement buffer. The caller writes at `position`, never at or past `end`, and
// moves `position` on. A sync may move the text, and so change every pointer here.
#pragma pack(push, 1)
struct SqlTextBuffer {
    char16_t* start;
    char16_t* position;
    char16_t* end;
    char16_t* lineMark;
    char16_t* statementStart;
    std::byte reserved14[14];
    std::int16_t statementCount;  // statements ended since the buffer was opened
};
#pragma pack(pop)
VQ_ASSERT_OFFSET(SqlTextBuffer, position, 0x04);
VQ_ASSERT_OFFSET(SqlTextBuffer, end, 0x08);
VQ_ASSERT_OFFSET(SqlTextBuffer, lineMark, 0x0c);
VQ_ASSERT_OFFSET(SqlTextBuffer, statementStart, 0x10);
VQ_ASSERT_OFFSET(SqlTextBuffer, statementCount, 0x22);

// Capacities in characters, with the terminator.
inline constexpr std::int32_t kDateTimeTextCapacity = 256;
inline constexpr std::size_t kDecimalTextCapacity = 80;

// Opaque: HostCompileDateTimeFormat makes one and HostFormatDateTime reads it.
struct CompiledDateTimeFormat {
    char16_t units[kDateTimeTextCapacity];
};

extern "C" {

// The global allocator. Freeing null does nothing.
void* VQ_CALL HostMemAlloc(std::size_t size);
void VQ_CALL HostMemFree(void* block);

// Pools, under the same rules. A block is not zeroed, and goes back to the pool that it came from.
void* VQ_CALL HostPoolAlloc(HostPool* pool, std::size_t size, std::uint32_t tag);
void VQ_CALL HostPoolFree(HostPool* pool, void* block);
char16_t* VQ_CALL HostPoolStrDup(HostPool* pool, const char16_t* text, std::uint32_t tag);

// Lists keep their items in the order of insertion. Each has one cursor: First and Next answer the item
// that they move it to, or null past the end. A null list reads as empty.
HostList* VQ_CALL HostListCreate(HostPool* pool, std::uint32_t tag);
bool VQ_CALL HostListAppend(HostList* list, void* item);
void* VQ_CALL HostListFirst(HostList* list);
void* VQ_CALL HostListNext(HostList* list);
void VQ_CALL HostListDeleteCurrent(HostList* list);  // frees the item too; Next answers the one after
void VQ_CALL HostListDestroy(HostList* list);        // leaves the items alone
void VQ_CALL HostListDestroyAll(HostList* list);     // frees the items into the list's pool too

// Sorted tables have one cursor too. Items of equal keys stay in the order of insertion.
HostSortedTable* VQ_CALL HostSortedTableCreate(std::uint32_t flags, SortKeyGetter keyOf, std::int32_t unique,
                                               std::int32_t reserved, HostPool* pool, std::uint32_t tag);
// kFalse: the keys are unique and this one is taken. Unless the answer is kOk, the item is not in the table.
HRESULT VQ_CALL HostSortedTableInsert(HostSortedTable* table, void* item);
void* VQ_CALL HostSortedTableFirst(HostSortedTable* table);
void* VQ_CALL HostSortedTableNext(HostSortedTable* table);
void VQ_CALL HostSortedTableDestroy(HostSortedTable* table);  // the caller frees the items first
// The first and the further items of one key. A null table reads as empty.
void* VQ_CALL HostCatalogFindFirst(HostSortedTable* table, const char16_t* name);
void* VQ_CALL HostCatalogFindNext(HostSortedTable* table, const char16_t* name);

void VQ_CALL HostTrimSpaces(char16_t* text, TrimMode mode);
// A copy in the request's pool that is safe between single quotes. It is answered and stored in `out`.
char16_t* VQ_CALL HostEscapeSqlLiteral(DbRequest* request, const char16_t* text, char16_t** out);
// Write at most `maximum` units and a terminator, and answer the units written. With a null target they
// answer the length of the whole conversion.
std::int32_t VQ_CALL HostWideToMultiByte(char* target, const char16_t* text, std::int32_t maximum);
std::int32_t VQ_CALL HostMultiByteToWide(char16_t* target, const char* text, std::int32_t maximum);

// Splits the request's `dbParm` into a list of DBParmNode, which is answered and stored in `out`. Items are
// separated by commas. A value may stand in single or double quotes, in which a doubled quote means one.
// Null when there are no items, and on failure, which also sets the request's return code and message.
HostList* VQ_CALL HostParseDBParms(DbRequest* request, HostList** out);
std::int32_t VQ_CALL HostDBParmBool(const DBParmNode* node);
void VQ_CALL HostFreeDBParms(DbRequest* request, HostList* list);

// Statement buffers. A failure answers false and sets the request's return code and message.
// `sizeHint` counts pieces. After Open and after each Sync there is room for a piece and a terminator.
bool VQ_CALL HostSqlBufferOpen(DbRequest* request, std::int32_t sizeHint, std::uintptr_t stateA,
                               std::int16_t stateCount, SqlTextBuffer** out);
// EndOfStatement takes the text from `statementStart` to `position`, or to a terminator before it.
bool VQ_CALL HostSqlBufferSync(DbRequest* request, SqlSync sync, SqlTextBuffer* buffer);
// Appends the ended statements to the request's `statementList` as pool texts, making the list if need be.
// When none was ended, the terminated text at `start` is the statement.
bool VQ_CALL HostSqlBufferEmit(DbRequest* request, SqlTextBuffer* buffer);
void VQ_CALL HostSqlBufferClose(DbRequest* request, SqlTextBuffer* buffer);
// Frees the request's `statementList` with its statements, and leaves the field null.
void VQ_CALL HostSqlDiscard(DbRequest* request);

// Date-time formats. Compiling answers 0, or an error that HostSetFormatError turns into a message.
std::int32_t VQ_CALL HostCompileDateTimeFormat(CompiledDateTimeFormat* out, const char16_t* text,
                                               std::int32_t capacity);
void VQ_CALL HostFormatDateTime(char16_t* out, std::int32_t capacity, const CompiledDateTimeFormat* format,
                                const HostDateTime* value, std::int32_t reserved);
void VQ_CALL HostSetFormatError(DbRequest* request, std::int32_t error);

// Decimals hold 18 digits. Reading answers `out`, or null for a text that is no number or does not fit.
void VQ_CALL HostDecimalToText(char16_t* out, const HostDecimal* decimal);
HostDecimal* VQ_CALL HostTextToDecimal(HostDecimal* out, const char16_t* text);

// Frees the request's `describeList`: its ColumnRecords, their texts, and the buffers that the runtime
// attached to them from the pool. Leaves the field null.
void VQ_CALL HostFreeDescribeList(DbRequest* request);
// Gives back a list of BindArgument, with the records and values that came from the pool. `block` is the
// address of the request's (unaligned) `argument` field, which becomes null.
void VQ_CALL HostReleaseArgBlock(DbRequest* request, void* block);
// A new request in `pool` for another database interface; "ODBC" is served by vqodb.dll.
DbRequest* VQ_CALL HostOpenDbInterface(HostPool* pool, std::uint32_t tag, const char16_t* name,
                                       std::int32_t reserved, DbRequest** out);
void VQ_CALL HostCallDbInterface(DbRequest* request);
// Frees a request that is a block of its own pool, with the texts that it holds from that pool.
void VQ_CALL HostFreeRequest(DbRequest* request);
void VQ_CALL HostSetOuterJoinSyntax(DbRequest* request, const OuterJoinSyntax* syntax);
HRESULT VQ_CALL HostRegisterDbInterface(const char16_t* name, const char16_t* description);
HRESULT VQ_CALL HostUnregisterDbInterface(const char16_t* name);

// Service slots. A slot owns its provider; swapping hands the previous one to the caller.
HostService* VQ_CALL HostSwapServiceProvider(HostServiceKind kind, HostService* provider);
HostService* VQ_CALL HostGetServiceProvider(HostServiceKind kind);
void VQ_CALL HostSetCallback(HostCallback index, TextLineSink function);  // null withdraws it
void* VQ_CALL HostGetProcAddress(const char16_t* name, platform::ModuleHandle module);
// An empty collection (sdk/host_collection.h), with one reference for the caller.
HRESULT VQ_CALL HostCreateCollection(HostCollection** out);

}  // extern "C"

}  // namespace vq
