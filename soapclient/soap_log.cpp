/*
 * Writes indented lines and dumps of SOAP elements to the library's debug log. The dump functions
 * break an element down into labels and values, and all their output passes through
 * PrintSoapLogLine. DumpParameter and DumpChildren call each other until an element has no
 * children. The open file belongs to SOAPDebugger, so this code keeps no state of its own.
 */
#include "soapclient/soap_log.h"

#include <string>

#include "soapclient/text_conversion.h"
#include "soaplib/debugger.h"
#include "soaplib/parameter.h"

namespace vq::soap {
namespace {

using soaplib::SOAPDebugger;

constexpr int kLogEverything = 1000;
constexpr int kLineMessageLevel = 1;
constexpr int kBlanksPerLevel = 2;

// Exists only for its destructor, which runs with those of the module's other static objects.
const struct CloseAtUnload {
    ~CloseAtUnload() { CloseSoapLog(); }
} closeAtUnload;

// The label starts a new line when the level is above 0, and the value follows it at level 0. An
// empty value prints nothing, so the label then stands alone.
void PrintField(std::string_view label, std::string_view value, int level) {
    PrintSoapLogLine(label, level);
    PrintSoapLogLine(value, 0);
}

std::string_view YesOrNo(bool flag) {
    return flag ? "Yes" : "No";
}

void DumpAttributes(const soaplib::SOAPParameter::Attributes& attributes, int level) {
    PrintField("Attributes Number = ", std::to_string(std::distance(attributes.begin(), attributes.end())),
               level);
    for (const soaplib::SOAPAttribute& attribute : attributes) {
        DumpQName(attribute.name, level + 1);
        DumpQName(attribute.value, level + 2);
    }
}

void DumpChildren(const soaplib::SOAPParameter& parent, int level) {
    const std::size_t count = parent.GetParameterCount();
    PrintField(parent.IsStruct() ? "Struct Field Number = " : "Array Size = ", std::to_string(count), level);
    for (std::size_t i = 0; i < count; ++i) {
        const soaplib::SOAPParameter& child = parent.GetParameterAt(i);
        // Only the fields of a structure get their name as a heading; array items go straight to
        // their dump.
        if (parent.IsStruct()) PrintSoapLogLine(child.GetName().GetName(), level);
        DumpParameter(child, level + 1);
    }
}

}  // namespace

void OpenSoapLog(const char16_t* fileName) {
    CloseSoapLog();
    if (const std::optional<std::string> ansiName = WideToAnsi(fileName)) {
        SOAPDebugger::SetFile(ansiName->c_str());
        SOAPDebugger::SetMessageLevel(kLogEverything);
    }
}

void CloseSoapLog() {
    SOAPDebugger::Close();
}

void PrintSoapLogLine(std::string_view text, int level) {
    if (text.empty()) return;
    if (level > 0) {
        // The field width makes the indent: level 3 pads the empty string to 6 blanks. The text is
        // an argument and not the format, so a percent sign in it prints as it is. The copy
        // supplies the terminating zero that a string_view need not have.
        SOAPDebugger::Print(kLineMessageLevel, "\n%*s%s", level * kBlanksPerLevel, "",
                            std::string(text).c_str());
    } else {
        SOAPDebugger::Write(kLineMessageLevel, text);
    }
}

void DumpQName(const soaplib::SOAPQName& name, int level) {
    PrintField("Name=", name.GetName(), level);
    PrintField("   NS=", name.GetNamespace(), level);
}

// Each generation moves in by three levels: for an element at level 1 the child count stands at
// level 3, and the children are dumped at level 4.
void DumpParameter(const soaplib::SOAPParameter& parameter, int level) {
    DumpQName(parameter.GetName(), level);
    PrintField("Is Null=", YesOrNo(parameter.IsNull()), level + 1);
    PrintField("Is Struct=", YesOrNo(parameter.IsStruct()), level + 1);
    DumpAttributes(parameter.GetAttributes(), level + 1);
    PrintField("Value=", parameter.GetString(), level + 1);
    DumpChildren(parameter, level + 2);
}

}  // namespace vq::soap
