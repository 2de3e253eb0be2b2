/*
 * Lets a test run a machine on its own thread or on a second one. `Start` sends `Call` to the
 * worker and `Join` collects the log, so the two have to alternate.
 */
#include "standins/vqvm/scripted_instance.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "standins/vqvm/machine.h"

namespace vq::standin::vm {
namespace {

constexpr std::chrono::seconds kPatience{20};

}  // namespace

ScriptedInstance::ScriptedInstance(const Program& program, std::uint32_t id)
    : machine_(std::make_unique<Machine>(program, id)) {}

ScriptedInstance::~ScriptedInstance() {
    // The worker uses `machine_`, so it has to finish before the members are destroyed.
    if (thread_.joinable()) thread_.join();
}

void ScriptedInstance::Start(const std::function<void()>& onceRunning) {
    std::promise<void> returned;
    returned_ = returned.get_future();
    // A previous worker must have been joined, since assigning to a joinable thread terminates the
    // process. The log is stored before the promise is fulfilled, so `Join` finds it complete.
    thread_ = std::thread([this, onceRunning, returned = std::move(returned)]() mutable {
        log_ = Call(onceRunning);
        returned.set_value();
    });
}

CallLog ScriptedInstance::Join() {
    // Waits on the future because `std::thread::join` has no timeout. After a throw the thread is
    // still joinable, and the destructor waits for it without a limit.
    if (returned_.wait_for(kPatience) == std::future_status::timeout)
        throw std::runtime_error("a call of the component has not returned");
    thread_.join();
    return std::move(log_);
}

CallLog ScriptedInstance::Call(const std::function<void()>& onceRunning) {
    return machine_->Call(onceRunning);
}

void ScriptedInstance::DiscardContext() {
    machine_->DiscardContext();
}

bool ScriptedInstance::HasHooks() const {
    const VmDebugHooks& hooks = *machine_->hooks;
    return hooks.breakList || hooks.watchList || hooks.breakCallback || hooks.watchCallback;
}

std::vector<VmWatchKind> ScriptedInstance::WatchKinds() const {
    std::vector<VmWatchKind> kinds;
    for (const VmWatch& watch : ListRange<VmWatch>(machine_->hooks->watchList)) kinds.push_back(watch.kind);
    return kinds;
}

}  // namespace vq::standin::vm
