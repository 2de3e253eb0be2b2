// OLE DB's Data Links object, as far as it is used.
#pragma once

#include "platform/dialog.h"
#include "platform/unknown.h"

namespace vq::platform {

inline constexpr Guid kDataLinksClass = {
    0x2206CDB2, 0x19C1, 0x11D1, {0x89, 0xE0, 0x00, 0xC0, 0x4F, 0xD7, 0xA8, 0x29}};

// Laid out as IDBPromptInitialize.
class DataLinkPrompt : public Unknown {
public:
    static constexpr Guid kId = {
        0x2206CCB0, 0x19C1, 0x11D1, {0x89, 0xE0, 0x00, 0xC0, 0x4F, 0xD7, 0xA8, 0x29}};

    virtual HRESULT VQ_CALL Reserved3() = 0;
    // The caller frees the name with CoTaskMemFree.
    virtual HRESULT VQ_CALL PromptFileName(WindowHandle parent, std::uint32_t options,
                                           const char16_t* initialFolder, const char16_t* initialFile,
                                           char16_t** selectedFile) = 0;

protected:
    ~DataLinkPrompt() = default;
};

}  // namespace vq::platform
