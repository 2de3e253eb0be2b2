// The data bridge over ODBC. It serves the namespace System.Data.Odbc, and every server is a generic one.
#pragma once

#include "sdk/data_bridge.h"

namespace vq::standin {

// The caller owns the one reference. Null when memory runs out.
AdoNetBridge* NewOdbcBridge();

}  // namespace vq::standin
