/*
 * Exports one function that doubles its argument, for tests to load.
 */
#include "platform/abi.h"

VQ_EXPORT int VQ_CALL Twice(int number) {
    return 2 * number;
}
