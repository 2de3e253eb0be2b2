#include <expat.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "soaplib/response_limits.h"
#include "soaplib/xml_parser.h"

namespace soaplib {
namespace {

// Expat joins a namespace and a local name with this character, which neither can hold.
constexpr char kNamespaceSeparator = '\x01';

// Expat copies what it is fed, so a large document goes in by slices.
constexpr std::size_t kSliceSize = std::size_t{1} << 20;

XmlName SplitName(std::string_view joined) {
    const std::size_t separator = joined.rfind(kNamespaceSeparator);
    if (separator == std::string_view::npos) return {joined, {}};
    return {joined.substr(separator + 1), joined.substr(0, separator)};
}

// Expat writes out the namespace of every attribute of a tag before any handler can object, so only its
// allocator can stop a tag of many attributes in a long namespace. That gets no context: the meter which is
// alive on the thread is charged.
class MemoryMeter {
public:
    explicit MemoryMeter(std::size_t documentSize) : budget_(documentSize) { current = this; }
    ~MemoryMeter() { current = nullptr; }
    MemoryMeter(const MemoryMeter&) = delete;
    MemoryMeter& operator=(const MemoryMeter&) = delete;

    static void* Allocate(std::size_t size) { return Reallocate(nullptr, size); }
    static void* Reallocate(void* block, std::size_t size) {
        if (!current->budget_.Spend(size)) return nullptr;
        current->spent_ += size;
        return std::realloc(block, size);
    }

    // The bytes asked for so far.
    std::size_t Spent() const { return spent_; }

private:
    static inline thread_local MemoryMeter* current = nullptr;

    ExpansionBudget budget_;
    std::size_t spent_ = 0;
};

constexpr XML_Memory_Handling_Suite kMeteredMemory{MemoryMeter::Allocate, MemoryMeter::Reallocate, std::free};

// Make and use it while a MemoryMeter is alive.
class ExpatParser {
public:
    ExpatParser() {
        if (!parser_) throw SOAPMemoryException();
    }

    // A parser that has parsed before is reset first. Expat keeps the memory that it had, and drops the
    // handlers, so they are set on each document.
    void Parse(std::string_view document, XmlHandler& handler) {
        if (hasParsed_ && XML_ParserReset(parser_.get(), nullptr) != XML_TRUE) throw SOAPMemoryException();
        hasParsed_ = true;
        handler_ = &handler;
        failure_ = nullptr;
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), Callback<&ExpatParser::OnStart>, Callback<&ExpatParser::OnEnd>);
        XML_SetCharacterDataHandler(parser_.get(), Callback<&ExpatParser::OnText>);
        XML_SetStartNamespaceDeclHandler(parser_.get(), Callback<&ExpatParser::OnNamespace>);
        XML_SetStartDoctypeDeclHandler(parser_.get(), Callback<&ExpatParser::OnDoctype>);
        do {
            const std::string_view slice = document.substr(0, kSliceSize);
            document.remove_prefix(slice.size());
            const int length = static_cast<int>(slice.size());
            if (XML_Parse(parser_.get(), slice.data(), length, document.empty()) != XML_STATUS_OK)
                ThrowFailure();
        } while (!document.empty());
    }

private:
    // Carries an exception around Expat's C frames. Expat may report more after it was told to stop.
    template <auto Member, class... Arguments>
    static void Callback(void* context, Arguments... arguments) {
        auto& self = *static_cast<ExpatParser*>(context);
        if (self.failure_) return;
        try {
            (self.*Member)(arguments...);
        } catch (...) {
            self.failure_ = std::current_exception();
            XML_StopParser(self.parser_.get(), XML_FALSE);
        }
    }

    void OnNamespace(const char* /*prefix*/, const char* nameSpace) {
        CheckNamespace(vq::platform::ViewOf(nameSpace));
    }

    void OnStart(const char* name, const char** namesAndValues) {
        attributes_.clear();
        for (const char** pair = namesAndValues; *pair != nullptr; pair += 2)
            attributes_.push_back({SplitName(pair[0]), pair[1]});
        CheckAttributeCount(attributes_.size());
        handler_->StartElement(SplitName(name), attributes_);
    }

    void OnEnd(const char* /*name*/) { handler_->EndElement(); }

    void OnText(const char* text, int length) { handler_->Text({text, static_cast<std::size_t>(length)}); }

    void OnDoctype(const char* /*name*/, const char* /*systemId*/, const char* /*publicId*/,
                   int /*hasSubset*/) {
        throw DoctypeError();
    }

    [[noreturn]] void ThrowFailure() const {
        if (failure_) std::rethrow_exception(failure_);
        const XML_Error error = XML_GetErrorCode(parser_.get());
        if (error == XML_ERROR_NO_MEMORY) throw SOAPMemoryException();
        throw MalformedXmlError(XML_ErrorString(error), XML_GetCurrentLineNumber(parser_.get()));
    }

    XmlHandler* handler_ = nullptr;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_{
        XML_ParserCreate_MM(nullptr, &kMeteredMemory, &kNamespaceSeparator), XML_ParserFree};
    std::vector<XmlAttribute> attributes_;
    std::exception_ptr failure_;
    bool hasParsed_ = false;
};

// A parser that took more than this for one document is not kept, so that one large response does not leave
// its memory behind with the client.
constexpr std::size_t kMostKeptParserMemory = std::size_t{256} << 10;

}  // namespace

void ParseXml(std::string_view document, XmlHandler& handler) {
    MemoryMeter meter(document.size());
    ExpatParser().Parse(document, handler);
}

struct XmlParser::Kept {
    std::optional<ExpatParser> parser;
};

XmlParser::XmlParser() : kept_(std::make_unique<Kept>()) {}
XmlParser::~XmlParser() = default;

void XmlParser::Parse(std::string_view document, XmlHandler& handler) {
    MemoryMeter meter(document.size());
    try {
        if (!kept_->parser) kept_->parser.emplace();
        kept_->parser->Parse(document, handler);
    } catch (...) {
        kept_->parser.reset();
        throw;
    }
    if (meter.Spent() > kMostKeptParserMemory) kept_->parser.reset();
}

}  // namespace soaplib
