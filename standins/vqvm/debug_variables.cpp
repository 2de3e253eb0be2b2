// The debug interface: variables and their values.
#include <algorithm>
#include <cstring>

#include "platform/text.h"
#include "standins/vqvm/machine.h"

namespace vq::standin::vm {
namespace {

bool IsClassType(std::uint32_t type) {
    return (type & kVmClassTypeBits) != 0;
}

VmInstance* InstanceOf(Machine& machine, std::optional<std::size_t> object) {
    return object ? reinterpret_cast<VmInstance*>(&machine.program.objects.at(*object)) : nullptr;
}

Object& ObjectOf(VmInstance* instance) {
    return *reinterpret_cast<Object*>(instance);
}

// Bytes and objects lie in the cell itself; for everything else it holds the address of the value.
VmValueCell CellOf(Machine& machine, const Value& value) {
    VmValueCell cell{};
    cell.type = value.type;
    cell.bits = reinterpret_cast<std::uintptr_t>(&value);
    if (!value.bounds.empty()) {
        cell.flags = VmValueCell::kArrayFlag;
    } else if (IsClassType(static_cast<std::uint16_t>(value.type))) {
        cell.flags = VmValueCell::kObjectFlags;
        cell.object = InstanceOf(machine, value.object);
    } else if (value.type == VmType::Boolean || value.type == VmType::Char || value.type == VmType::Byte) {
        cell.bits = static_cast<std::uintptr_t>(value.integer);
    }
    return cell;
}

const Value& ValueIn(const VmValueCell* cell) {
    return *reinterpret_cast<const Value*>(cell->bits);
}

const Value& ValueIn(const VmValueCell* cell, VmType type) {
    Require(cell->type == type && !cell->IsArray(), "a value was read as the wrong type");
    return ValueIn(cell);
}

std::uint32_t NameId(Machine& machine, const std::u16string& name) {
    const auto id =
        static_cast<std::size_t>(std::ranges::find(machine.names, name) - machine.names.begin()) + 1;
    if (id > machine.names.size()) machine.names.push_back(name);
    return static_cast<std::uint32_t>(id);
}

// Null when there are no variables, or no memory.
VmVariable* Lend(Machine& machine, std::span<const Variable> variables, std::uint32_t* count = nullptr) {
    void* const block =
        variables.empty() ? nullptr : HostPoolAlloc(machine.pool, variables.size() * sizeof(VmVariable), 0);
    if (count) *count = block ? static_cast<std::uint32_t>(variables.size()) : 0;
    if (!block) return nullptr;

    machine.lentDescriptors.insert(block);
    auto* const descriptors = static_cast<VmVariable*>(block);
    for (std::size_t index = 0; index < variables.size(); ++index) {
        const Variable& variable = variables[index];
        descriptors[index] = {.index = static_cast<std::uint16_t>(index),
                              .text1 = variable.text1,
                              .nameId = NameId(machine, variable.name),
                              .value = CellOf(machine, variable.value),
                              .text2 = variable.text2,
                              .word1 = variable.words[0],
                              .word2 = variable.words[1],
                              .word3 = variable.words[2],
                              .attributes = variable.attributes};
        const auto address = reinterpret_cast<std::uintptr_t>(&variable.value);
        std::memcpy(descriptors[index].reserved26, &address, sizeof address);
    }
    return descriptors;
}

VmVariable* LendNamed(Machine& machine, std::span<Variable> variables, std::u16string_view name) {
    const Variable* const variable = FindVariable(variables, name);
    return variable ? Lend(machine, {variable, 1}) : nullptr;
}

std::span<Variable> Locals(Machine& machine) {
    Frame* const frame = machine.CurrentFrame();
    return frame ? frame->locals : std::span<Variable>();
}

std::span<Variable> Group(Machine& machine, std::uint16_t number) {
    Require(number == kGlobalGroup || number == kSharedGroup, "there is no such group");
    std::optional<Variables>& group =
        number == kGlobalGroup ? machine.program.globals : machine.program.shared;
    return group ? *group : std::span<Variable>();
}

}  // namespace

const Value* ValueOf(const Machine& machine, const VmVariable& descriptor) {
    Require(machine.lentDescriptors.contains(&descriptor), "a descriptor was used after it was given back");
    std::uintptr_t address = 0;
    std::memcpy(&address, descriptor.reserved26, sizeof address);
    return reinterpret_cast<const Value*>(address);
}

}  // namespace vq::standin::vm

namespace vq {

using namespace standin::vm;

VQ_EXPORT void VQ_CALL VmFreeBuffer(VmContext* context, void* block) {
    const Locked machine(context);
    Require(machine->lentDescriptors.erase(block) == 1, "a block that is not on loan was given back");
    HostPoolFree(context->pool, block);
}

VQ_EXPORT VmVariable* VQ_CALL VmFindSelfVariable(VmContext* context, const char16_t* name) {
    const Locked machine(context);
    if (!context->currentObject) return nullptr;
    const bool wantsParent = platform::EqualsIgnoringCase(name, u"parent");
    const std::optional<std::size_t> object = wantsParent ? ObjectOf(context->currentObject).parent : 0;
    if (!object) return nullptr;
    const Variable self{wantsParent ? u"parent" : u"this", ObjectValue(*object)};
    return Lend(*machine, {&self, 1});
}

VQ_EXPORT VmVariable* VQ_CALL VmFindLocalVariable(VmContext* context, const char16_t* name) {
    const Locked machine(context);
    return LendNamed(*machine, Locals(*machine), name);
}

VQ_EXPORT VmVariable* VQ_CALL VmFindGlobalVariable(VmContext* context, const char16_t* name) {
    const Locked machine(context);
    VmVariable* const declared = LendNamed(*machine, Group(*machine, kGlobalGroup), name);
    return declared ? declared : LendNamed(*machine, machine->program.systemGlobals, name);
}

VQ_EXPORT VmVariable* VQ_CALL VmFindSharedVariable(VmContext* context, std::uint16_t group,
                                                   const char16_t* name) {
    const Locked machine(context);
    Require(context->sharedGroup.Exists(), "there is no shared group");
    return LendNamed(*machine, Group(*machine, group), name);
}

VQ_EXPORT VmVariable* VQ_CALL VmFindInstanceVariable(VmContext* context, VmInstance* object,
                                                     const char16_t* name) {
    const Locked machine(context);
    return LendNamed(*machine, ObjectOf(object).variables, name);
}

VQ_EXPORT VmVariable* VQ_CALL VmListContextVariables(VmContext* context, std::uint32_t* count) {
    const Locked machine(context);
    return Lend(*machine, Locals(*machine), count);
}

VQ_EXPORT VmVariable* VQ_CALL VmListGroupVariables(VmContext* context, std::uint16_t group,
                                                   std::int32_t listShared, std::int32_t listGlobal,
                                                   std::uint32_t* count) {
    const Locked machine(context);
    Require(listShared == (group == kSharedGroup) && listGlobal == (group == kGlobalGroup),
            "a group was listed with the wrong flags");
    return Lend(*machine, Group(*machine, group), count);
}

VQ_EXPORT VmVariable* VQ_CALL VmListObjectVariables(VmContext* context, VmInstance* object,
                                                    std::uint32_t* count, std::int32_t /*options*/) {
    const Locked machine(context);
    return Lend(*machine, ObjectOf(object).variables, count);
}

VQ_EXPORT const char16_t* VQ_CALL VmGetVariableName(VmContext* context, std::uint32_t nameId) {
    const Locked machine(context);
    if (const std::uint32_t type = nameId >> kVmClassTypeShift; IsClassType(type))
        return machine->program.objects.at(type - kFirstClassType).className.c_str();
    return nameId == 0 ? nullptr : machine->names.at(nameId - 1).c_str();
}

VQ_EXPORT VmInstance* VQ_CALL VmGetParentObject(VmContext* context, VmInstance* object) {
    const Locked machine(context);
    return InstanceOf(*machine, ObjectOf(object).parent);
}

VQ_EXPORT std::uint32_t VQ_CALL VmGetObjectClass(VmContext* context, VmInstance* object) {
    const Locked machine(context);
    const auto index = static_cast<std::uint32_t>(&ObjectOf(object) - machine->program.objects.data());
    return (kFirstClassType + index) << kVmClassTypeShift;
}

VQ_EXPORT const VmArrayInfo* VQ_CALL VmGetArrayInfo(VmContext* context, const VmValueCell* cell) {
    const Locked machine(context);
    const Value& array = ValueIn(cell);
    const VmArrayInfo head{const_cast<Value*>(&array), static_cast<std::uint32_t>(array.bounds.size())};
    const auto bounds = std::as_bytes(std::span(array.bounds));

    std::vector<std::byte>& record = machine->arrayRecords.emplace_back(sizeof head + bounds.size());
    std::memcpy(record.data(), &head, sizeof head);
    std::ranges::copy(bounds, record.begin() + sizeof head);
    return reinterpret_cast<const VmArrayInfo*>(record.data());
}

VQ_EXPORT const VmValueCell* VQ_CALL VmGetArrayElement(VmContext* context, void* arrayValue,
                                                       std::uint32_t number) {
    const Locked machine(context);
    const std::vector<Value>& elements = static_cast<const Value*>(arrayValue)->elements;
    Require(number >= 1 && number <= elements.size(), "there is no such element");
    return &machine->elementCells.emplace_back(CellOf(*machine, elements[number - 1]));
}

VQ_EXPORT std::int16_t VQ_CALL VmGetIntValue(VmContext* /*context*/, const VmValueCell* cell) {
    return static_cast<std::int16_t>(ValueIn(cell, VmType::Int).integer);
}

VQ_EXPORT std::int32_t VQ_CALL VmGetLongValue(VmContext* /*context*/, const VmValueCell* cell) {
    return static_cast<std::int32_t>(ValueIn(cell, VmType::Long).integer);
}

VQ_EXPORT float VQ_CALL VmGetRealValue(VmContext* /*context*/, const VmValueCell* cell) {
    return static_cast<float>(ValueIn(cell, VmType::Real).real);
}

VQ_EXPORT double VQ_CALL VmGetDoubleValue(VmContext* /*context*/, const VmValueCell* cell) {
    return ValueIn(cell, VmType::Double).real;
}

VQ_EXPORT std::uint16_t VQ_CALL VmGetUIntValue(VmContext* /*context*/, const VmValueCell* cell) {
    return static_cast<std::uint16_t>(ValueIn(cell, VmType::UInt).integer);
}

VQ_EXPORT std::uint32_t VQ_CALL VmGetULongValue(VmContext* /*context*/, const VmValueCell* cell) {
    return static_cast<std::uint32_t>(ValueIn(cell, VmType::ULong).integer);
}

VQ_EXPORT std::int64_t VQ_CALL VmGetLongLongValue(VmContext* /*context*/, const VmValueCell* cell) {
    return ValueIn(cell, VmType::LongLong).integer;
}

VQ_EXPORT const char16_t* VQ_CALL VmGetStringValue(VmContext* /*context*/, const VmValueCell* cell) {
    const std::optional<std::u16string>& text = ValueIn(cell, VmType::String).text;
    return text ? text->c_str() : nullptr;
}

VQ_EXPORT std::int32_t VQ_CALL VmFormatValue(VmContext* /*context*/, const VmValueCell* cell,
                                             char16_t* buffer, std::uint32_t limit) {
    const std::optional<std::u16string>& text = ValueIn(cell).text;
    if (!text) return 0;
    platform::CopyTruncated({buffer, limit + 1}, *text);
    return 1;
}

}  // namespace vq
