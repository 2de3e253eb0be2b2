#include <windows.h>

#include <wrl/client.h>
#include <xmllite.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/library.h"
#include "soaplib/response_limits.h"
#include "soaplib/win32/wide_text.h"
#include "soaplib/win32/xmllite_text.h"
#include "soaplib/xml_parser.h"

namespace soaplib {
namespace {

using Microsoft::WRL::ComPtr;

constexpr GUID kXmlReaderId = {0x7279FC81, 0x709D, 0x4095, {0xB6, 0x3D, 0x69, 0xFE, 0x4B, 0x0D, 0x90, 0x30}};
constexpr std::string_view kDeclarationNamespace = "http://www.w3.org/2000/xmlns/";

// MinGW has no import library for XmlLite, so it is loaded by name. It stays loaded, because the moment to
// let it go would be under the loader's lock.
ComPtr<IXmlReader> CreateReader() {
    using Factory = HRESULT WINAPI(REFIID, void**, IMalloc*);
    static Factory* const kFactory =
        vq::platform::FindFunction<Factory>(vq::platform::LoadModule("xmllite.dll"), "CreateXmlReader");
    ComPtr<IXmlReader> reader;
    if (kFactory == nullptr || FAILED(kFactory(kXmlReaderId, &reader, nullptr)))
        throw SOAPException("XmlLite could not start");
    return reader;
}

// Lends a document to a reader that it outlives, so references are not counted.
class DocumentStream final : public ISequentialStream {
public:
    void Open(std::string_view document) { rest_ = document; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        *object = id == __uuidof(IUnknown) || id == __uuidof(ISequentialStream) ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG room, ULONG* length) override {
        const std::size_t count =
            rest_.copy(static_cast<char*>(buffer), SafeReadLength(rest_.substr(0, room)));
        rest_.remove_prefix(count);
        if (length) *length = static_cast<ULONG>(count);
        return count > 0 ? S_OK : S_FALSE;
    }

private:
    std::string_view rest_;
};

class XmlLiteParser {
public:
    explicit XmlLiteParser(XmlHandler& handler) : handler_(handler) {}

    void Parse(std::string_view document) {
        Check(reader_->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit));
        Check(reader_->SetProperty(XmlReaderProperty_MaxElementDepth, 0));  // The handler sets the limit.
        disguised_ = Disguise(document);
        stream_.Open(disguised_ ? *disguised_ : document);
        Check(reader_->SetInput(&stream_));
        // Wine's XmlLite never finds the end of a cut document.
        std::size_t nodesLeft = document.size();
        for (XmlNodeType type{}; nodesLeft-- > 0 && Check(reader_->Read(&type));) Report(type);
        if (!hasRoot_ || depth_ > 0) throw MalformedXmlError("the document ends too early", Line());
    }

private:
    struct OwnedAttribute {
        std::string name;
        std::string nameSpace;
        std::string value;
    };

    void Report(XmlNodeType type) {
        switch (type) {
        case XmlNodeType_Element: return OnStart();
        case XmlNodeType_EndElement: return OnEnd();
        case XmlNodeType_Text:
        case XmlNodeType_Whitespace:
        case XmlNodeType_CDATA: return OnText(type == XmlNodeType_CDATA);
        case XmlNodeType_DocumentType: throw DoctypeError();
        default: return;
        }
    }

    void OnStart() {
        const bool isEmpty = reader_->IsEmptyElement() != FALSE;
        const std::string name = Read(&IXmlReader::GetLocalName);
        const std::string nameSpace = ReadNamespace();
        ReadAttributes();
        hasRoot_ = true;
        ++depth_;
        handler_.StartElement({name, nameSpace}, attributes_);
        if (isEmpty) OnEnd();
    }

    void OnEnd() {
        --depth_;
        handler_.EndElement();
    }

    void OnText(bool isCdata) {
        if (depth_ > 0) handler_.Text(Read(&IXmlReader::GetValue, isCdata));
    }

    void ReadAttributes() {
        attributeTexts_.clear();
        for (bool more = Check(reader_->MoveToFirstAttribute()); more;
             more = Check(reader_->MoveToNextAttribute())) {
            std::string nameSpace = ReadNamespace();
            if (nameSpace == kDeclarationNamespace) continue;
            attributeTexts_.push_back(
                {Read(&IXmlReader::GetLocalName), std::move(nameSpace), Read(&IXmlReader::GetValue)});
            CheckAttributeCount(attributeTexts_.size());
        }
        attributes_.clear();
        for (const auto& [name, nameSpace, value] : attributeTexts_)
            attributes_.push_back({{name, nameSpace}, value});
    }

    std::string ReadNamespace() {
        std::string nameSpace = Read(&IXmlReader::GetNamespaceUri);
        CheckNamespace(nameSpace);
        return nameSpace;
    }

    template <class Getter>
    std::string Read(Getter getter, bool isCdata = false) {
        const wchar_t* text = nullptr;
        UINT length = 0;
        Check((reader_.Get()->*getter)(&text, &length));
        std::string utf8 = ToUtf8({text, length});
        if (disguised_ && !Restore(utf8, isCdata))
            throw MalformedXmlError("invalid character reference", Line());
        return utf8;
    }

    // Throws for a failure; false when there was nothing more to read.
    bool Check(HRESULT result) const {
        if (SUCCEEDED(result)) return result == S_OK;
        if (result == E_OUTOFMEMORY) throw SOAPMemoryException();
        if (result == static_cast<HRESULT>(WC_E_DTDPROHIBITED)) throw DoctypeError();
        char reason[sizeof "XmlLite error 0x12345678"];
        std::snprintf(reason, sizeof reason, "XmlLite error 0x%08lX", static_cast<unsigned long>(result));
        throw MalformedXmlError(reason, Line());
    }

    UINT Line() const {
        UINT line = 0;
        reader_->GetLineNumber(&line);
        return line;
    }

    XmlHandler& handler_;
    std::optional<std::string> disguised_;
    DocumentStream stream_;
    const ComPtr<IXmlReader> reader_ = CreateReader();
    std::vector<OwnedAttribute> attributeTexts_;
    std::vector<XmlAttribute> attributes_;  // Views of attributeTexts_.
    std::size_t depth_ = 0;
    bool hasRoot_ = false;
};

}  // namespace

void ParseXml(std::string_view document, XmlHandler& handler) {
    XmlLiteParser(handler).Parse(document);
}

// The system's reader costs little to set up, so nothing is kept.
struct XmlParser::Kept {};

XmlParser::XmlParser() : kept_(std::make_unique<Kept>()) {}
XmlParser::~XmlParser() = default;

void XmlParser::Parse(std::string_view document, XmlHandler& handler) {
    ParseXml(document, handler);
}

}  // namespace soaplib
