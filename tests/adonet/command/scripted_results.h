// What a scripted bridge answers for a statement that has a result.
#pragma once

#include <initializer_list>

#include "sdk/provider_code.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {

using Log = ScriptedBridge::Log;

inline Variant ResultColumn(ProviderCode code, std::int32_t length = 0, bool autoIncrement = false) {
    return Row({u"c", {}, length, 255, 255, true, code, autoIncrement});
}

// Runs a query that has these columns, and starts the bridge's log afresh.
inline void OpenResult(ScriptedDb& db, std::initializer_list<Variant> columns) {
    db.bridge.Answer(Slot::Execute, {static_cast<std::int32_t>(columns.size()), Row(columns)});
    RunSql(db, "select * from t");
    db.bridge.TakeLog();
}

}  // namespace vq::test
