#include "standins/server_calls/call_record.h"

namespace vq::standin {

VQ_EXPORT int VQ_CDECL KstCompleteWork() {
    return TheCallRecord()->Note(__func__);
}

}  // namespace vq::standin
