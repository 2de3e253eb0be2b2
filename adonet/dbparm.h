#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "adonet/dbparm_keys.h"
#include "platform/hresult.h"
#include "sdk/db_request.h"

namespace vq::ado {

// In characters, with the terminator.
inline constexpr std::size_t kDbParmPreviewCapacity = 512;

// Reads DBParm items into the settings; a few go into the request itself. An unknown key is ignored, and so
// is a value that is out of range.
class DbParmReader {
public:
    // With a `preview` buffer, which holds a terminated text, the items that do not show in the connection
    // text are appended there instead of being applied.
    DbParmReader(DbRequest& request, Settings& settings, std::span<char16_t> preview = {})
        : request_(request), settings_(settings), preview_(preview) {}

    // Every key of the request's dbParm. A failure is reported in the request.
    HRESULT ParseConnectDBParms();

    // The same for a text from the configuration file, over what has been read so far.
    HRESULT ParseConfiguredDBParms(std::u16string_view dbParm);

    // Only the keys that may change while connected. `parms` is a list of DBParmNode, or null.
    void ParseSyntaxDBParms(HostList* parms);

private:
    HRESULT Parse(char16_t* dbParm);
    void ApplyKeys(std::span<const DbParmKey> keys, HostList* parms);
    void AppendToPreview(std::u16string_view item);

    DbRequest& request_;
    Settings& settings_;
    std::span<char16_t> preview_;
};

}  // namespace vq::ado
