#include "standins/libkscl/dispatcher.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "standins/libkscl/cdr_stream.h"

namespace vq::standin {

Dispatcher::Dispatcher(std::string_view libraryName, const char* skeletonName)
    : KstRegistrar{}, library_(libraryName) {
    static constexpr KstRegistrarFunctions kFunctions = {.registerEntry = Register};
    functions = &kFunctions;

    auto* const skeleton = library_.Find<KstSkeletonFunction>(skeletonName);
    if (!skeleton) throw std::runtime_error(std::string(libraryName) + " does not offer " + skeletonName);
    skeleton(this);
}

Dispatcher::~Dispatcher() {
    if (servant_) DestroyServant();
}

std::int32_t Dispatcher::CreateServant() {
    return Run("_create", {}, static_cast<void*>(&servant_)).error;
}

std::int32_t Dispatcher::DestroyServant() {
    return Run("_destroy", {}, std::exchange(servant_, nullptr)).error;
}

Reply Dispatcher::Invoke(std::string_view operation, std::span<const std::uint8_t> request) const {
    if (!servant_) throw std::logic_error("there is no servant");
    return Run(operation, request, servant_);
}

std::vector<std::string> Dispatcher::EntryNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

void Dispatcher::Register(KstRegistrar* registrar, const char* name, KstHandler handler) {
    static_cast<Dispatcher*>(registrar)->entries_.push_back({name, handler});
}

Reply Dispatcher::Run(std::string_view name, std::span<const std::uint8_t> request, void* servant) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) throw std::logic_error("no entry is registered as " + std::string(name));

    CdrStream stream(request);
    entry->handler(&stream, servant);
    return {stream.error, stream.reply.Take()};
}

}  // namespace vq::standin
