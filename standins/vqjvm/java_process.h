// The one Java VM of the process. It runs under -Xcheck:jni, which ends the process on a misused reference.
#pragma once

#include <jni.h>

namespace vq::standin {

enum class JavaStart { Failed, Created, Existed };

JavaStart StartJava();

// Attaches the calling thread for the rest of its life. Java must have been started.
JNIEnv& JavaEnvironment();

}  // namespace vq::standin
