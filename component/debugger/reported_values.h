#pragma once

#include <unordered_map>

#include "component/debugger/identifiers.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

// Gives identifiers to the machine's records of one type, so that no number from the IDE is used as an
// address.
template <typename Record>
class ValueRegistry {
public:
    // A record keeps its identifier; that of null is 0.
    ValueId Report(Record* record) {
        if (!record) return 0;
        if (const auto known = ids_.find(record); known != ids_.end()) return known->second;

        const ValueId id = NextIdentifier();
        records_.emplace(id, record);
        ids_.emplace(record, id);
        return id;
    }

    // Null for anything that `Report` did not answer.
    Record* Find(ValueId id) const {
        const auto known = records_.find(id);
        return known == records_.end() ? nullptr : known->second;
    }

private:
    std::unordered_map<Record*, ValueId> ids_;
    std::unordered_map<ValueId, Record*> records_;
};

// The objects and arrays that the IDE has been told of, and may therefore expand.
struct ReportedValues {
    ValueRegistry<VmInstance> objects;
    ValueRegistry<const VmArrayInfo> arrays;
};

}  // namespace vq::kst
