// The SOAP log: one file for all connections and proxies of the process. Any thread may call.
#pragma once

#include <string_view>

namespace soaplib {
class SOAPParameter;
class SOAPQName;
}  // namespace soaplib

namespace vq::soap {

// Closes the previous file first. The log stays closed when the name is null or has no ANSI form, and when
// the file cannot be opened. Unloading the module closes it.
void OpenSoapLog(const char16_t* fileName);
void CloseSoapLog();

// At level 0 the text goes on in the current line. A higher level starts a line, two blanks in for each.
void PrintSoapLogLine(std::string_view text, int level);

// For debugging: a name, and an element with everything below it.
void DumpQName(const soaplib::SOAPQName& name, int level);
void DumpParameter(const soaplib::SOAPParameter& parameter, int level);

}  // namespace vq::soap
