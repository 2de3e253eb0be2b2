// The record through which the runtime hands every operation to a database interface.

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "sdk/db_function_codes.h"

namespace vq {

struct DbRequest;
struct HostList;
struct HostPool;
struct HostSortedTable;
struct NextResultColumn;

// Any other value is the server's own error number.
enum class ReturnCode : std::int32_t { Success = 0, NoData = 1, NoMoreResults = 3, Error = 999 };

// The outcome as a script sees it.
enum class SqlCode : std::int32_t { Error = -1, Success = 0, NotFound = 100 };

enum class PendingState : std::int32_t {
    None = 0,
    ResponsePending = 1,
    Cancelled = 2,  // only the runtime leaves this state
    RowsPending = 3,
};

enum class NotificationKind : std::int32_t { None = 0, Warning = 2 };

// Lives only for the duration of the callback. Either text may be null.
struct NotificationRecord {
    NotificationKind kind;
    const char16_t* commandText;
    const char16_t* message;
};

// Raises the "dbnotification" event. The interface refuses requests for that connection meanwhile.
using NotificationCallback = std::int32_t(VQ_CALL*)(DbRequest* mainRequest, NotificationRecord* record,
                                                    std::int32_t reserved);

// The entry point of a database interface. The outcome of the operation is in the request.
using DbInterfaceRoutine = std::int32_t(VQ_CALL*)(DbRequest* request);
inline constexpr char kDbInterfaceRoutineName[] = "VQ_DB_Rout";

// In characters, with the terminator.
inline constexpr std::size_t kMessageCapacity = 1024;

#pragma pack(push, 1)

// The runtime owns one for each transaction object, and uses it from one thread at a time. A null text and
// an empty one mean the same. A text that an interface stores here comes from `pool`, and so does the one
// that it replaces. Fields are unaligned: copy them rather than binding references to them.
struct DbRequest {
    // The operation and its outcome.
    char16_t messageText[kMessageCapacity];
    FunctionCode functionCode;
    ReturnCode returnCode;
    std::int32_t connected;
    std::uintptr_t result;                // a number or a pointer, as the function code defines
    DbInterfaceRoutine interfaceRoutine;  // only in a request made for another interface
    std::byte reserved814[260];

    // The transaction object's properties, and the operation's inputs.
    char16_t* logId;
    std::byte reserved91C[4];
    char16_t* logPass;
    char16_t* sqlText;  // a statement or an object's name; a few codes pass a record
    char16_t* databaseName;
    std::byte reserved92C[4];
    char16_t* defaultOwner;  // for requests that name no owner
    std::byte reserved934[4];
    char16_t* dbParm;
    std::uintptr_t argumentA;
    void* argument;
    char16_t* textArgument1;
    char16_t* textArgument2;
    std::intptr_t countArgument;  // a count; some codes pass a pool, a record or a list
    std::int32_t argumentC;
    std::uint32_t blobArgument;  // owner tag for the blob that SelectBlob returns
    HostList* describeList;      // of ColumnRecord
    std::int32_t bindingCount;
    NextResultColumn* bindings;
    std::byte reserved964[4];
    char16_t* ownerName;  // owner of the object that sqlText names
    HostSortedTable* editStyleCache;
    std::byte reserved970[4];
    HostSortedTable* catalogCache;

    // What lasts from one operation to the next.
    SqlCode sqlCode;
    HostPool* pool;
    void* connection;         // the interface's own context; null while disconnected
    HostList* statementList;  // generated statements, for the runtime to take over
    std::byte reserved988[4];
    PendingState pendingState;
    std::byte reserved990[4];
    std::int32_t ddlFlag;
    std::byte reserved998[3];
    std::uint8_t quotingOff;
    std::byte reserved99C[3];
    std::uint8_t noCatalogCreate;
    std::uint8_t catalogUnavailable;
    std::byte reserved9A1[12];
    std::uint32_t listingArgument;
    std::uint32_t ownerTag;  // goes with every allocation from the pool
    std::byte reserved9B5[4];
    DbRequest* parentRequest;  // the main transaction's request, if this is a dependent one
    std::byte reserved9BD[4];
    std::uint8_t describeProcedureFlag;
    std::byte reserved9C2[1];
    std::uint8_t ddlOption;
    std::byte reserved9C4[3];
    char16_t identifierQuoteChar;  // 0 when identifiers are not delimited
    std::byte reserved9C9[24];
    std::uintptr_t savedBufferA;  // statement-buffer state kept between DDL requests
    std::int16_t savedBufferCount;
    char16_t decimalSeparator;  // ',' or 0
    std::byte reserved9E9[4];
    std::uint8_t generateEqualsNull;
    std::byte reserved9EE[20];
    HostList* interfaceList;  // the answer of another interface to a listing request
    std::byte reservedA06[8];
    std::uint32_t sharedExecuteMark;

    // Warnings: stored here for a managed host, otherwise sent to the callback.
    std::int32_t managedHost;
    NotificationKind warningKind;
    char16_t* warningText;
    std::byte reservedA1E[4];
    NotificationCallback notificationCallback;

    DbRequest& MainRequest() { return parentRequest ? *parentRequest : *this; }

    void SetResult(const void* pointer) { result = reinterpret_cast<std::uintptr_t>(pointer); }
    void SetResult(std::integral auto number) { result = static_cast<std::uintptr_t>(number); }

    template <typename T>
    T* ResultAs() const {
        return reinterpret_cast<T*>(result);
    }

    template <typename T>
    T* ArgumentAs() const {
        return static_cast<T*>(argument);
    }

    std::int32_t ArgumentAsNumber() const {
        return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(argument));
    }

    template <typename T>
    T* CountArgumentAs() const {
        return reinterpret_cast<T*>(countArgument);
    }
};

// The argument of ConnectChecked: the start of a larger record, which says how to show a warning.
struct ConnectRecord {
    std::byte reserved000[32];
    const char16_t* caption;
    std::byte reserved024[2];
    void* window;
};

// The argument of GetLimits: the runtime's array of 16-bit items, of which an interface that answers 1
// fills all but item 7, the runtime's own. The runtime gives the items no names, so each is named for its
// place and for the kind of value that it gets: a switch (1 or 0), a size limit, or a count.
enum class LimitItem : std::size_t {
    Switch0,
    Switch1,
    Switch2,
    Switch3,
    Switch4,
    Switch5,
    Switch6,
    MaxSize8 = 8,
    MaxSize9,
    Count10,
    Count11,
};

#pragma pack(pop)

VQ_ASSERT_OFFSET(DbRequest, messageText, 0x000);
VQ_ASSERT_OFFSET(DbRequest, functionCode, 0x800);
VQ_ASSERT_OFFSET(DbRequest, returnCode, 0x804);
VQ_ASSERT_OFFSET(DbRequest, connected, 0x808);
VQ_ASSERT_OFFSET(DbRequest, result, 0x80c);
VQ_ASSERT_OFFSET(DbRequest, interfaceRoutine, 0x810);
VQ_ASSERT_OFFSET(DbRequest, logId, 0x918);
VQ_ASSERT_OFFSET(DbRequest, logPass, 0x920);
VQ_ASSERT_OFFSET(DbRequest, sqlText, 0x924);
VQ_ASSERT_OFFSET(DbRequest, databaseName, 0x928);
VQ_ASSERT_OFFSET(DbRequest, defaultOwner, 0x930);
VQ_ASSERT_OFFSET(DbRequest, dbParm, 0x938);
VQ_ASSERT_OFFSET(DbRequest, argumentA, 0x93c);
VQ_ASSERT_OFFSET(DbRequest, argument, 0x940);
VQ_ASSERT_OFFSET(DbRequest, textArgument1, 0x944);
VQ_ASSERT_OFFSET(DbRequest, textArgument2, 0x948);
VQ_ASSERT_OFFSET(DbRequest, countArgument, 0x94c);
VQ_ASSERT_OFFSET(DbRequest, argumentC, 0x950);
VQ_ASSERT_OFFSET(DbRequest, blobArgument, 0x954);
VQ_ASSERT_OFFSET(DbRequest, describeList, 0x958);
VQ_ASSERT_OFFSET(DbRequest, bindingCount, 0x95c);
VQ_ASSERT_OFFSET(DbRequest, bindings, 0x960);
VQ_ASSERT_OFFSET(DbRequest, ownerName, 0x968);
VQ_ASSERT_OFFSET(DbRequest, editStyleCache, 0x96c);
VQ_ASSERT_OFFSET(DbRequest, catalogCache, 0x974);
VQ_ASSERT_OFFSET(DbRequest, sqlCode, 0x978);
VQ_ASSERT_OFFSET(DbRequest, pool, 0x97c);
VQ_ASSERT_OFFSET(DbRequest, connection, 0x980);
VQ_ASSERT_OFFSET(DbRequest, statementList, 0x984);
VQ_ASSERT_OFFSET(DbRequest, pendingState, 0x98c);
VQ_ASSERT_OFFSET(DbRequest, ddlFlag, 0x994);
VQ_ASSERT_OFFSET(DbRequest, quotingOff, 0x99b);
VQ_ASSERT_OFFSET(DbRequest, noCatalogCreate, 0x99f);
VQ_ASSERT_OFFSET(DbRequest, catalogUnavailable, 0x9a0);
VQ_ASSERT_OFFSET(DbRequest, listingArgument, 0x9ad);
VQ_ASSERT_OFFSET(DbRequest, ownerTag, 0x9b1);
VQ_ASSERT_OFFSET(DbRequest, parentRequest, 0x9b9);
VQ_ASSERT_OFFSET(DbRequest, describeProcedureFlag, 0x9c1);
VQ_ASSERT_OFFSET(DbRequest, ddlOption, 0x9c3);
VQ_ASSERT_OFFSET(DbRequest, identifierQuoteChar, 0x9c7);
VQ_ASSERT_OFFSET(DbRequest, savedBufferA, 0x9e1);
VQ_ASSERT_OFFSET(DbRequest, savedBufferCount, 0x9e5);
VQ_ASSERT_OFFSET(DbRequest, decimalSeparator, 0x9e7);
VQ_ASSERT_OFFSET(DbRequest, generateEqualsNull, 0x9ed);
VQ_ASSERT_OFFSET(DbRequest, interfaceList, 0xa02);
VQ_ASSERT_OFFSET(DbRequest, sharedExecuteMark, 0xa0e);
VQ_ASSERT_OFFSET(DbRequest, managedHost, 0xa12);
VQ_ASSERT_OFFSET(DbRequest, warningKind, 0xa16);
VQ_ASSERT_OFFSET(DbRequest, warningText, 0xa1a);
VQ_ASSERT_OFFSET(DbRequest, notificationCallback, 0xa22);
VQ_ASSERT_SIZE(DbRequest, 2598);

VQ_ASSERT_OFFSET(ConnectRecord, caption, 0x020);
VQ_ASSERT_OFFSET(ConnectRecord, window, 0x026);

}  // namespace vq
