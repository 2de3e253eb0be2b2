// How the runtime's database-profile dialog talks to a database interface. The runtime owns the dialog and
// stores the profile; the interface supplies the pages, the keys that they edit, and handlers for the keys
// that need more than a plain control. Everything happens on the dialog's thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "platform/dialog.h"

namespace vq {

struct HostPool;
struct ProfileInfo;

enum class ProfileRequest : std::int32_t {
    // These three go to the handler of key `index` of `keys`.
    InitializeControl = 0,  // the page has been made: fill lists, select defaults
    ShowValue = 1,
    ReadValue = 2,  // answers 1 when a new value was stored

    DescribePage = 3,
    GetTitle = 4,
    FindKey = 5,  // completes the one entry at `keys` by its name
    GetDisplayName = 6,
    CreateSetup = 7,
    DestroySetup = 8,
};

// The answer of a request that has nothing to report, or could not be served.
inline constexpr std::int32_t kNoProfileAnswer = -1;

// The type of an interface's entry point and of its key handlers.
using ProfileRoutine = std::int32_t VQ_CALL(ProfileRequest request, ProfileInfo* info);
inline constexpr char kProfileRoutineName[] = "ProfileControlInfo";

// How the runtime edits and keeps a key.
enum class ProfileKeyKind : std::int32_t {
    ProfileName = 0,
    Login = 1,
    AutoCommit = 5,
    Dbms = 6,
    DataLinkSwitch = 10,
    Text = 11,
    Number = 12,
    YesNo = 13,
    CommitOnDisconnect = 14,
    ThreeState = 17,
    Button = 21,
};

// The interface owns the entries, and the runtime their values.
struct ProfileKey {
    std::int32_t dialogId;
    std::int32_t controlId;
    char16_t name[30];
    ProfileKeyKind kind;
    char16_t defaultValue[40];
    char16_t* value;  // in the profile's pool, or null
    ProfileRoutine* handler;
    std::int32_t changed;  // 1 once a handler of another key has changed this one's control
};
VQ_ASSERT_OFFSET(ProfileKey, name, 0x08);
VQ_ASSERT_OFFSET(ProfileKey, kind, 0x44);
VQ_ASSERT_OFFSET(ProfileKey, defaultValue, 0x48);
VQ_ASSERT_OFFSET(ProfileKey, value, 0x98);
VQ_ASSERT_OFFSET(ProfileKey, handler, 0x9c);
VQ_ASSERT_OFFSET(ProfileKey, changed, 0xa0);
VQ_ASSERT_SIZE(ProfileKey, 164);

struct ProfileSession {
    std::byte reserved00[16];
    HostPool* pool;
};
VQ_ASSERT_OFFSET(ProfileSession, pool, 0x10);

struct ProfileContext {
    ProfileSession* session;
};

struct ProfileInfo {
    std::int32_t index;       // of a page, or of a key within `keys`
    std::int32_t resourceId;  // out: of the page's dialog, or of the title
    std::int32_t pageTag;     // out: kProfilePageTag
    platform::WindowHandle page;
    ProfileContext* context;
    std::int32_t firstControlId;  // out
    std::int32_t keyCount;        // out
    ProfileKey* keys;             // out for DescribePage, otherwise in
};
VQ_ASSERT_OFFSET(ProfileInfo, page, 0x0c);
VQ_ASSERT_OFFSET(ProfileInfo, context, 0x10);
VQ_ASSERT_OFFSET(ProfileInfo, firstControlId, 0x14);
VQ_ASSERT_OFFSET(ProfileInfo, keys, 0x1c);

// The runtime expects this value of every page.
inline constexpr std::int32_t kProfilePageTag = 542;

// An item of the ODBC interface's answer to ListOdbcDataSources. It and its texts are in the request's pool.
struct DataSourceEntry {
    char16_t* name;
    char16_t* description;
};

}  // namespace vq
