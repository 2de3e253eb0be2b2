// Arrays and their items.
#include "standins/runtime/session.h"

namespace vq::standin {
namespace {

constexpr std::string_view kArrayDescription = "an array description";

}  // namespace

HostArray Session::MakeArray(HostValueType itemType) {
    const Type type = Type::Named(TypeName(itemType));
    if (type.code != itemType || itemType == HostValueType::Object) return nullptr;
    return Make<HostArray>(Array(type.name, {}));
}

HostArray Session::MakeObjectArray(HostClass itemClass) {
    return itemClass != nullptr ? Make<HostArray>(Array(ResolveClass(itemClass)->Name(), {})) : nullptr;
}

std::int32_t Session::ArrayLength(HostArray array) {
    const auto* resolved = books_.Resolve<Array>(array);
    return resolved != nullptr ? static_cast<std::int32_t>(resolved->Items().size()) : 0;
}

HostArrayDescription* Session::DescribeArray(HostArray array) {
    const auto* resolved = books_.Resolve<Array>(array);
    if (resolved == nullptr || !books_.Allocate()) return nullptr;

    auto description = std::make_shared<HostArrayDescription>();
    description->kind = resolved->Data().bounded ? HostArrayKind::Bounded : HostArrayKind::Unbounded;
    description->itemType = resolved->Data().itemType.code;
    books_.Lend(description.get(), kArrayDescription, description);
    return description.get();
}

void Session::FreeArrayDescription(HostArrayDescription* description) {
    books_.TakeBack(description, kArrayDescription);
}

HostResult Session::NullArrayItem(HostArray array, const std::int32_t* index) {
    return WriteItem(array, *index, kNull);
}

Value Session::ReadItem(HostArray array, std::int32_t index, HostValueType type, HostBool* isNull) {
    *isNull = ToHostBool(true);
    const auto* resolved = books_.Resolve<Array>(array);
    if (resolved == nullptr) return kNull;
    if (index < 1 || static_cast<std::size_t>(index) > resolved->Items().size()) {
        books_.Fault("read of array item " + std::to_string(index));
        return kNull;
    }

    const Value& item = resolved->Items()[static_cast<std::size_t>(index) - 1];
    *isNull = ToHostBool(item.IsNull());
    const auto* byte = item.TryAs<std::uint8_t>();
    return byte != nullptr && type == HostValueType::UInt ? Value(std::uint16_t{*byte}) : item;
}

HostResult Session::WriteItem(HostArray array, std::int32_t index, std::optional<Value> value) {
    const auto* resolved = books_.Resolve<Array>(array);
    if (resolved == nullptr || !value) return HostResult::InvalidArgument;
    ArrayData& data = resolved->Data();
    const auto length = static_cast<std::size_t>(index);
    if (index < 1 || (data.bounded && length > data.items.size())) {
        books_.Fault("write of array item " + std::to_string(index));
        return HostResult::InvalidArgument;
    }

    if (data.itemType.code == HostValueType::Byte && value->Type() == HostValueType::UInt)
        value = data.itemType.TryConvert(std::move(*value));
    Value item;
    const HostResult stored = Store(item, data.itemType, std::move(value), HostResult::TypeMismatch);
    if (stored != HostResult::Ok) return stored;

    if (length > data.items.size()) {
        if (!books_.Allocate()) return HostResult::OutOfMemory;
        while (data.items.size() + 1 < length) data.items.push_back(data.itemType.InitialValue());
        data.items.emplace_back();
    }
    data.items[length - 1] = std::move(item);
    return HostResult::Ok;
}

}  // namespace vq::standin
