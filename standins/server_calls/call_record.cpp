#include "standins/server_calls/call_record.h"

namespace vq::standin {

VQ_EXPORT CallRecord* VQ_CDECL TheCallRecord() {
    static CallRecord record;
    return &record;
}

}  // namespace vq::standin
