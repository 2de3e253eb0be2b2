// The HostJavaVm interface over JNI.
#include <algorithm>
#include <cstdarg>

#include "platform/text.h"
#include "sdk/host_java_vm.h"
#include "standins/vqjvm/control.h"
#include "standins/vqjvm/java_process.h"

namespace vq::standin {
namespace {

constexpr std::int32_t kSuccess = 0;
constexpr std::int32_t kFailure = -1;

JavaAccounts accounts;

template <typename T = jobject>
T Jni(JavaRef reference) {
    return reinterpret_cast<T>(reference);
}

// A Java exception becomes a failure status, and goes no further.
std::int32_t Status() {
    if (!JavaEnvironment().ExceptionCheck()) return kSuccess;
    JavaEnvironment().ExceptionClear();
    return kFailure;
}

std::int32_t HandOut(JavaRef* out, jobject reference, std::atomic<int>& count = accounts.localReferences) {
    *out = reinterpret_cast<JavaRef>(reference);
    if (reference) ++count;
    return Status();
}

jmethodID FindMethod(JavaRef javaClass, const char16_t* name, const char16_t* signature) {
    jmethodID method =
        JavaEnvironment().GetMethodID(Jni<jclass>(javaClass), platform::Utf16ToUtf8(name).c_str(),
                                      platform::Utf16ToUtf8(signature).c_str());
    return Status() == kSuccess ? method : nullptr;
}

std::int32_t Release(HostJavaVm* self) {
    --accounts.interfaces;
    delete self;
    return kSuccess;
}

std::int32_t NewLocalRef(HostJavaVm*, JavaRef* local, JavaRef global) {
    return HandOut(local, JavaEnvironment().NewLocalRef(Jni(global)));
}

std::int32_t DropLocalRef(HostJavaVm*, JavaRef local) {
    if (local) --accounts.localReferences;
    JavaEnvironment().DeleteLocalRef(Jni(local));
    return kSuccess;
}

std::int32_t NewGlobalRef(HostJavaVm*, JavaRef* global, JavaRef local) {
    return HandOut(global, JavaEnvironment().NewGlobalRef(Jni(local)), accounts.globalReferences);
}

std::int32_t DeleteGlobalRef(HostJavaVm*, JavaRef global) {
    if (global) --accounts.globalReferences;
    JavaEnvironment().DeleteGlobalRef(Jni(global));
    return kSuccess;
}

std::int32_t FindClass(HostJavaVm*, JavaRef* local, const char16_t* name) {
    if (accounts.failingStep == JavaStep::FindClass) return kFailure;
    return HandOut(local, JavaEnvironment().FindClass(platform::Utf16ToUtf8(name).c_str()));
}

std::int32_t NewString(HostJavaVm*, JavaRef* local, const char16_t* text) {
    const auto length = static_cast<jsize>(platform::ViewOf(text).size());
    return HandOut(local, JavaEnvironment().NewString(reinterpret_cast<const jchar*>(text), length));
}

std::int32_t StringLength(HostJavaVm*, std::int32_t* length, JavaRef string) {
    *length = JavaEnvironment().GetStringLength(Jni<jstring>(string));
    return kSuccess;
}

std::int32_t CopyString(HostJavaVm*, char16_t* buffer, std::int32_t* count, JavaRef string) {
    *count = std::min(*count, JavaEnvironment().GetStringLength(Jni<jstring>(string)));
    JavaEnvironment().GetStringRegion(Jni<jstring>(string), 0, *count, reinterpret_cast<jchar*>(buffer));
    return Status();
}

std::int32_t NewInstance(HostJavaVm*, JavaRef* local, JavaRef javaClass) {
    jmethodID constructor = FindMethod(javaClass, u"<init>", u"()V");
    if (!constructor || accounts.failingStep == JavaStep::NewInstance) return kFailure;
    return HandOut(local, JavaEnvironment().NewObject(Jni<jclass>(javaClass), constructor));
}

template <typename Result>
std::int32_t CallMethod(HostJavaVm*, Result* result, JavaRef javaClass, JavaRef object, const char16_t* name,
                        const char16_t* signature, ...) {
    jmethodID method = FindMethod(javaClass, name, signature);
    if (!method) return kFailure;

    std::va_list arguments;
    va_start(arguments, signature);
    std::int32_t status = kSuccess;
    if constexpr (std::same_as<Result, JavaRef>) {
        status = HandOut(result, JavaEnvironment().CallObjectMethodV(Jni(object), method, arguments));
    } else {
        *result = JavaEnvironment().CallIntMethodV(Jni(object), method, arguments);
        status = Status();
    }
    va_end(arguments);
    return status;
}

std::int32_t GetEnvironment(HostJavaVm*, void** environment) {
    if (accounts.failingStep == JavaStep::GetEnvironment) return kFailure;
    *environment = &JavaEnvironment();
    return kSuccess;
}

constexpr HostJavaVmSlots kSlots = {
    .release = Release,
    .newLocalRef = NewLocalRef,
    .dropObject = DropLocalRef,
    .dropString = DropLocalRef,
    .deleteGlobalRef = DeleteGlobalRef,
    .findClass = FindClass,
    .newGlobalRef = NewGlobalRef,
    .newString = NewString,
    .stringLength = StringLength,
    .copyString = CopyString,
    .newInstance = NewInstance,
    .callIntMethod = CallMethod<std::int32_t>,
    .callObjectMethod = CallMethod<JavaRef>,
    .getEnvironment = GetEnvironment,
    .setOutput = [](HostJavaVm*, std::int32_t /*on*/) { return kSuccess; },  // this VM prints nothing
};

}  // namespace

JavaAccounts& TheJavaAccounts() {
    return accounts;
}

VQ_EXPORT std::int32_t VQ_CALL VQ_CreateJavaVM(HostJavaVm** out, const char16_t* /*options*/) {
    const JavaStart start = accounts.failingStep == JavaStep::CreateVm ? JavaStart::Failed : StartJava();
    if (start == JavaStart::Failed) return kFailure;
    ++accounts.interfaces;
    *out = new HostJavaVm{&kSlots};
    return start == JavaStart::Existed ? kJavaVmExisted : kSuccess;
}

}  // namespace vq::standin
