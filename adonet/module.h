#pragma once

#include "platform/library.h"

namespace vq::ado {

// The handle of this module, which holds the string table and the dialogs.
platform::ModuleHandle ThisModule();

}  // namespace vq::ado
