// A small Velloq runtime for native extensions to run in. C++ plays the script:
//
//     Runtime runtime;
//     runtime.LoadExtension("vqsoapclient.dll");
//     runtime.DefineProxy("echo").Variable("endpoint", url).Function("string echo(string text)", alias);
//
//     Value proxy;
//     runtime.Create("soapconnection").Call("createinstance", {Ref(proxy), "echo"});
//     std::string answer = proxy.As<Object>().Call("echo", {"hello"}).Text();
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/library.h"
#include "sdk/native_extension.h"
#include "standins/runtime/script_class.h"
#include "standins/runtime/value.h"

namespace vq::standin {

class Session;

// One script session, for one thread at a time. It knows the classes vellobject, nonvisualobject, structure
// and runtimeerror from the start.
//
// It is strict. A stale handle, a read of the wrong type, an index out of range, a double free or a leak is
// noted as a fault, and a runtime that is destroyed with faults that nobody took ends the process.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads the library, checks its version and defines the classes of its description, and those of
    // `moreClasses`, a text of the same form. The library is unloaded with the runtime.
    void LoadExtension(const std::string& libraryName, std::string_view moreClasses = {});
    // The same for an extension that is linked into the program.
    void DefineNativeClasses(std::string_view description, CreateNonVisualObjectFunction* factory);

    ScriptClass& DefineProxy(std::string_view name);
    // DefineStructure("tns__address", {"string street", "long zip"})
    ScriptClass& DefineStructure(std::string_view name, std::initializer_list<std::string_view> fields);
    ScriptClass& DefineClass(std::string_view name, std::initializer_list<std::string_view> fields,
                             std::string_view base = "nonvisualobject");

    // Create("tns__address", {{"street", "Main"}, {"zip", 7}})
    Object Create(std::string_view className,
                  std::initializer_list<std::pair<std::string_view, Value>> fields = {});

    // For code under test that is called directly. These handles die at the end of the next script call.
    HostSession& Host();
    HostObject HandleOf(const Object& object);

    // Lets `skipped` allocations of the interface succeed, and fails the next one.
    void FailAllocation(std::size_t skipped = 0);
    // Whether that allocation has been reached.
    bool AllocationFailed() const;

    std::vector<std::string> TakeFaults();

private:
    ScriptClass& Define(std::string_view name, HostGroupKind kind, std::string_view base,
                        std::initializer_list<std::string_view> fields);

    std::vector<platform::Library> extensions_;
    std::unique_ptr<Session> session_;
};

}  // namespace vq::standin
