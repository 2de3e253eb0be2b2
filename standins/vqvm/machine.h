// The inside of the scripted machine.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/host_memory.h"
#include "sdk/vm_debug.h"
#include "standins/vqshr/control.h"
#include "standins/vqvm/program.h"
#include "standins/vqvm/scripted_instance.h"

namespace vq {

// The items of the watch list.
struct VmWatch {
    const standin::vm::Value* value;
    VmWatchKind kind;
    std::int32_t id;
};

}  // namespace vq

namespace vq::standin::vm {

inline constexpr std::uint16_t kGlobalGroup = 3;
inline constexpr std::uint16_t kSharedGroup = 5;

// Ends the process, naming a debugger's mistake, unless `condition` holds.
void Require(bool condition, const char* complaint);

struct Frame {
    std::uint16_t routine;
    Variables locals;
    std::size_t statement = 0;
    VmLocation location{};
};

// One instance. While it executes it holds `mutex`, except during a callback; so does every function of the
// debug interface, and that is all that guards the public members.
class Machine final : public VmObject, public VmContext {
public:
    Machine(Program source, std::uint32_t id);
    ~Machine();

    VmContext* VQ_CALL GetContext() override { return hasContext_ ? this : nullptr; }

    CallLog Call(const std::function<void()>& onceRunning);
    void DiscardContext();

    // The frame that a debugger has made current; null between calls.
    Frame* CurrentFrame() { return frames.empty() ? nullptr : &frames[frames.size() - 1 - depthInspected]; }
    VmLocation LocationOf(std::size_t routine, std::size_t statement) const;

    std::mutex mutex;
    Program program;
    std::deque<Frame> frames;
    std::size_t depthInspected = 0;

    std::deque<std::u16string> names;  // By name identifier, less one.
    std::set<const void*> lentDescriptors;
    // What has been shown of arrays. It is freed when the instance runs on, so that any later use is caught.
    std::list<std::vector<std::byte>> arrayRecords;
    std::list<VmValueCell> elementCells;

private:
    using Lock = std::unique_lock<std::mutex>;

    void Execute(std::uint16_t routine, Lock& lock);
    void StopIfDue(Frame& frame, Lock& lock);
    bool StepEndsAt(const Statement& statement) const;
    void Increment(std::u16string_view name, Lock& lock);

    const std::uint32_t id_;
    DebugNotifyFunction* const notify_;
    DebugNotifyEventFunction* const notifyEvent_;
    MemoryPool pool_;
    VmHookOwner hookOwner_{};
    VmDebugHooks hooks_{};
    bool hasContext_ = true;

    CallLog log_;
    VmResumeMode stepMode_ = VmResumeMode::Run;
    std::size_t stepDepth_ = 0;
    std::uint32_t stepTarget_ = 0;
};

// The machine behind a context or a hook record, locked for the life of this object.
class Locked {
public:
    explicit Locked(VmContext* context) : machine_(*static_cast<Machine*>(context)), lock_(machine_.mutex) {}
    explicit Locked(VmDebugHooks* hooks) : Locked(hooks->vm->GetContext()) {}

    Machine* operator->() const { return &machine_; }
    Machine& operator*() const { return machine_; }

private:
    Machine& machine_;
    std::lock_guard<std::mutex> lock_;
};

// Names are compared without regard to case. Null when there is none.
Variable* FindVariable(std::span<Variable> variables, std::u16string_view name);

// The value that a descriptor on loan stands for.
const Value* ValueOf(const Machine& machine, const VmVariable& descriptor);

}  // namespace vq::standin::vm
