// The names that Java web-service toolkits give to types, and what they are to the runtime and to JNI.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sdk/host_types.h"

namespace vq::soap {

enum class JavaTypeKind : std::int32_t {
    None,
    Void,
    Byte,
    Short,
    Int,
    Long,
    Float,
    Double,
    Char,
    Boolean,
    String,
    Date,
    Time,
    Object,
};

// Knows the primitive types, their wrapper and holder classes, and the toolkits' classes for XML Schema
// types. Names are matched exactly; an unknown one gives None. Any thread may ask.
class vqTypeMapping {
public:
    vqTypeMapping();

    HostValueType HostTypeOf(std::u16string_view typeName) const { return Find(typeName).hostType; }
    JavaTypeKind JavaKindOf(std::u16string_view typeName) const { return Find(typeName).javaKind; }

private:
    struct Mapping {
        HostValueType hostType = HostValueType::None;
        JavaTypeKind javaKind = JavaTypeKind::None;
    };

    Mapping Find(std::u16string_view typeName) const;

    std::map<std::u16string_view, Mapping> mappings_;
};

// None where the other side has no counterpart.
JavaTypeKind HostTypeToJavaKind(HostValueType type);
HostValueType JavaKindToHostType(JavaTypeKind kind);

bool IsJavaPrimitiveName(std::u16string_view typeName);
// "I" for int, "Ljava/lang/String;" for java.lang.String, and the empty text for void.
std::u16string JniTypeSignature(std::u16string_view typeName);

}  // namespace vq::soap
