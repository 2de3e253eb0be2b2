#include "standins/vqjvm/java_process.h"

#include <iterator>
#include <mutex>

namespace vq::standin {
namespace {

std::mutex startMutex;
JavaVM* javaVm = nullptr;

struct Attachment {
    JNIEnv* environment = nullptr;

    Attachment() { javaVm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&environment), nullptr); }
    ~Attachment() { javaVm->DetachCurrentThread(); }
};

}  // namespace

JavaStart StartJava() {
    const std::lock_guard lock(startMutex);
    if (javaVm) return JavaStart::Existed;

    char classPath[] = "-Djava.class.path=" VQ_CLASS_PATH;
    char checks[] = "-Xcheck:jni";
    // Else the VM keeps a folder of its statistics in the system's temporary folder.
    char noStatistics[] = "-XX:-UsePerfData";
    JavaVMOption options[] = {{classPath}, {checks}, {noStatistics}};
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    void* environment = nullptr;
    return JNI_CreateJavaVM(&javaVm, &environment, &arguments) == JNI_OK ? JavaStart::Created
                                                                         : JavaStart::Failed;
}

JNIEnv& JavaEnvironment() {
    thread_local const Attachment attachment;
    return *attachment.environment;
}

}  // namespace vq::standin
