// The export that reads a component's properties from the server's repository.
#include <vector>

#include "component/host_text.h"
#include "component/repository.h"
#include "sdk/component_library.h"

namespace vq::kst {
namespace {

// Makes every text before it gives any away, so that a failure leaves nothing behind.
RepPropertyInfo* CopyForCaller(std::span<const KstProperty> properties) {
    auto array = NewHostArray<RepPropertyInfo>(properties.size());
    std::vector<std::pair<HostPtr<char16_t[]>, HostPtr<char16_t[]>>> texts;
    texts.reserve(properties.size());
    for (const KstProperty& property : properties)
        texts.emplace_back(WidenForHost(property.name), WidenForHost(property.value));

    for (std::size_t i = 0; i < texts.size(); ++i)
        array[i] = {texts[i].first.release(), texts[i].second.release()};
    return array.release();
}

}  // namespace

VQ_EXPORT HRESULT VQ_CDECL obGetKstRepPropertyInfo(const char16_t* component, RepPropertyInfo** properties,
                                                   std::uint32_t* count) {
    std::string name;
    try {
        const Repository repository;
        name = Narrow(component);
        const LookupReply reply = repository.Lookup("Component", name.c_str());
        *properties = CopyForCaller(reply.Properties());
        *count = static_cast<std::uint32_t>(reply.Properties().size());
        return kOk;
    } catch (const CorbaSystemException& error) {
        KstORB_log("Caught CORBA::SystemException: \"%s\",(%d)", KstStatus_name(error.status),
                   static_cast<int>(error.status));
        return kFail;
    } catch (const LookupError&) {
        KstORB_log("Kestrune::Repository::lookup -- no component named '%.100s'", name.c_str());
        return kFail;
    } catch (const std::bad_alloc&) {
        return kFail;
    }
}

}  // namespace vq::kst
