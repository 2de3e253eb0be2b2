// The string table for systems whose libraries have no resources.

#include "platform/posix/module_strings.h"

std::span<const vq::platform::StringResource> vq::platform::ModuleStrings() {
    static constexpr StringResource kStrings[] = {
#define VQ_STRING(name, id, text) {id, u"" text},
#include "adonet/resources/string_table.inc"
#undef VQ_STRING
    };
    return kStrings;
}
