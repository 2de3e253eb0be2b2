#include "platform/safe_array.h"

#include <algorithm>
#include <limits>
#include <new>

#include "platform/automation_system.h"
#include "platform/variant.h"

namespace vq::platform {
namespace {

constexpr std::size_t kMaxSize = std::numeric_limits<std::int32_t>::max();

template <typename T>
std::span<T> Elements(const SafeArrayHeader* header, VarType type) {
    if (!header || automation::ElementType(*header) != type) return {};
    return {static_cast<T*>(header->data), header->size};
}

}  // namespace

std::size_t SafeArrayView::Size() const {
    return header_ ? header_->size : 0;
}

VarType SafeArrayView::ElementType() const {
    return header_ ? automation::ElementType(*header_) : VarType::Empty;
}

std::int32_t SafeArrayView::LowerBound() const {
    return header_ ? header_->lowerBound : 0;
}

std::span<const Variant> SafeArrayView::Variants() const {
    return Elements<const Variant>(header_, VarType::Variant);
}

std::span<const std::uint8_t> SafeArrayView::Bytes() const {
    return Elements<const std::uint8_t>(header_, VarType::UInt8);
}

std::span<const std::int32_t> SafeArrayView::Int32s() const {
    return Elements<const std::int32_t>(header_, VarType::Int32);
}

const Variant* SafeArrayView::At(std::size_t index) const {
    const std::span<const Variant> elements = Variants();
    return index < elements.size() ? &elements[index] : nullptr;
}

SafeArray::SafeArray(VarType element, std::size_t size) {
    if (size <= kMaxSize) view_.header_ = automation::CreateArray(element, static_cast<std::uint32_t>(size));
    if (!view_) throw std::bad_alloc();
}

SafeArray::SafeArray(SafeArrayView source) {
    if (!source) return;
    view_.header_ = automation::CopyArray(*source.header_);
    if (!view_) throw std::bad_alloc();
}

SafeArray::~SafeArray() {
    if (view_) automation::DestroyArray(view_.header_);
}

SafeArray SafeArray::OfSize(std::size_t size) {
    return {VarType::Variant, size};
}

SafeArray SafeArray::Of(std::initializer_list<Variant> elements) {
    SafeArray array = OfSize(elements.size());
    std::copy(elements.begin(), elements.end(), array.Variants().begin());
    return array;
}

SafeArray SafeArray::Take(std::span<Variant> elements) {
    SafeArray array = OfSize(elements.size());
    std::move(elements.begin(), elements.end(), array.Variants().begin());
    return array;
}

SafeArray SafeArray::OfBytes(std::span<const std::uint8_t> bytes) {
    SafeArray array(VarType::UInt8, bytes.size());
    std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(array.view_.header_->data));
    return array;
}

SafeArray SafeArray::OfInt32s(std::span<const std::int32_t> numbers) {
    SafeArray array(VarType::Int32, numbers.size());
    std::copy(numbers.begin(), numbers.end(), static_cast<std::int32_t*>(array.view_.header_->data));
    return array;
}

std::span<const Variant> SafeArray::Variants() const {
    return view_.Variants();
}

std::span<Variant> SafeArray::Variants() {
    return Elements<Variant>(view_.header_, VarType::Variant);
}

}  // namespace vq::platform
