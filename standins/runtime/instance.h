// What the references Array and Object share.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "sdk/native_extension.h"
#include "standins/runtime/script_class.h"

namespace vq::standin {

class Session;

struct ArrayData {
    Type itemType;
    bool bounded = false;
    std::deque<Value> items;    // grows item by item, without moving what it holds
    std::uintptr_t handle = 0;  // the last one given out, so that an array has one handle during a call
};

struct Releaser {
    void operator()(auto* native) const { native->Release(); }
};

struct ObjectData : std::enable_shared_from_this<ObjectData> {
    ObjectData(Session& owner, std::shared_ptr<const ScriptClass> ofClass);
    ~ObjectData();
    ObjectData(const ObjectData&) = delete;
    ObjectData& operator=(const ObjectData&) = delete;

    Session* session;  // null once the runtime is gone
    std::shared_ptr<const ScriptClass> scriptClass;
    std::vector<Value> fields;
    std::unique_ptr<IVQX_NonVisualObject, Releaser> native;
    std::unique_ptr<IVQX_Marshaler, Releaser> marshaler;
    std::uintptr_t handle = 0;  // as for an array
};

}  // namespace vq::standin
