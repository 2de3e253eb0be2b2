#pragma once

// What each DBParm key does.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "adonet/settings.h"
#include "sdk/db_request.h"
#include "sdk/shared_services.h"

namespace vq::ado {

// In characters, with the terminator. Most text settings are cut to fit.
inline constexpr std::size_t kSettingCapacity = 128;

inline constexpr char16_t kDefaultQuoteChar = u'"';

// One item of a DBParm text, and where its value goes.
struct DbParmItem {
    const DBParmNode& node;
    Settings& settings;
    DbRequest& request;
};

struct DbParmKey {
    std::u16string_view name;  // in any letter case
    void (*apply)(const DbParmItem& item);

    // The value as a preview writes it back; nothing for one that it leaves out. Null for a key that shows
    // in the connection text.
    std::optional<std::u16string> (*preview)(const DBParmNode& node) = nullptr;
};

// The keys that are read only at connect, and those that may also change while connected.
std::span<const DbParmKey> ConnectKeys();
std::span<const DbParmKey> SyntaxKeys();

// Tells the runtime whether to delimit identifiers, with the default quote character.
void SwitchQuoting(DbRequest& request, bool on);

}  // namespace vq::ado
