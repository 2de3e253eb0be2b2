#include "standins/server_calls/call_record.h"

namespace vq::standin {

using Word = std::uintptr_t;

VQ_EXPORT int VQ_CDECL KstCmGetCachebyName(Word a, Word b) {
    return TheCallRecord()->Note(__func__, a, b);
}

VQ_EXPORT int VQ_CDECL KstCmGetCachebyUser(Word a, Word b, Word c, Word d, Word e) {
    return TheCallRecord()->Note(__func__, a, b, c, d, e);
}

VQ_EXPORT int VQ_CDECL KstCmGetConnectionEx(Word a, Word b, Word c, Word d, Word e, Word f, Word g, Word h) {
    return TheCallRecord()->Note(__func__, a, b, c, d, e, f, g, h);
}

VQ_EXPORT int VQ_CDECL KstCmGetConnectionForce(Word a, Word b, Word c, Word d, Word e, Word f, Word g) {
    return TheCallRecord()->Note(__func__, a, b, c, d, e, f, g);
}

VQ_EXPORT int VQ_CDECL KstCmGetProxyConnection(Word a, Word b, Word c, Word d, Word e, Word f, Word g,
                                               Word h) {
    return TheCallRecord()->Note(__func__, a, b, c, d, e, f, g, h);
}

VQ_EXPORT int VQ_CDECL KstCmReleaseConnection(Word a, Word b, Word c, Word d, Word e, Word f, Word g) {
    return TheCallRecord()->Note(__func__, a, b, c, d, e, f, g);
}

}  // namespace vq::standin
