#include "standins/server_calls/call_record.h"

namespace vq::standin {

using Word = std::uintptr_t;

VQ_EXPORT int VQ_CDECL KstCmGetConnection(Word a, Word b, Word c, Word d, Word e, Word f, Word g) {
    return TheCallRecord()->Note(__func__, a, b, c, d, e, f, g);
}

}  // namespace vq::standin
