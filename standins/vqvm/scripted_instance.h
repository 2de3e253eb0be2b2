// Component instances of the scripted machine, for tests and examples.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/hresult.h"
#include "sdk/vm_debug.h"
#include "standins/vqvm/program.h"

namespace vq::standin::vm {

class Machine;

// What happened during one call of a component.
struct CallLog {
    HRESULT notifyResult = kOk;           // Of `DebugNotify`, at the start.
    std::vector<int> lines;               // The lines that were executed.
    std::vector<VmResumeAnswer> answers;  // Of the break callback.
    HRESULT eventResult = kOk;            // Of `DebugNotifyEvent`, at the end.
};

// An instance that reports to vqkst, which must stay loaded for as long as it lives. It aborts the process
// when a debugger misuses it: a stale watch or descriptor, a descriptor never given back, the wrong frame
// left current. One thread at a time may control it.
class VQ_VISIBLE ScriptedInstance {
public:
    ScriptedInstance(const Program& program, std::uint32_t id);
    // Waits for a call that is under way, and reports the instance's end.
    ~ScriptedInstance();

    // Calls the component on a thread of its own; `Join` waits for the return. A call that has not returned
    // within 20 seconds makes `Join` throw, so that a test fails rather than hangs, and the thread is joined
    // at the end of the instance.
    void Start(const std::function<void()>& onceRunning = {});
    CallLog Join();

    // Calls the component on this thread. `onceRunning` happens after `DebugNotify`, before the first line.
    CallLog Call(const std::function<void()>& onceRunning = {});

    // After the last call: the instance loses its context, and with it the descriptors that are on loan.
    void DiscardContext();

    // These two are for use while the instance is stopped or between calls.
    bool HasHooks() const;
    std::vector<VmWatchKind> WatchKinds() const;

private:
    std::unique_ptr<Machine> machine_;
    std::thread thread_;
    std::future<void> returned_;
    CallLog log_;
};

// The lines that `VmTrace` has written since the last call.
VQ_VISIBLE std::vector<std::string> TakeTrace();

}  // namespace vq::standin::vm
