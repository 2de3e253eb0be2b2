#include "soapclient/marshal/binary_texts.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "soapclient/host_checks.h"
#include "soaplib/binary_text.h"

namespace vq::soap {
namespace {

template <class Codec>
std::string Encode(HostSession& session, HostBlob blob) {
    const auto length = static_cast<std::size_t>(session.BlobLength(blob));
    soaplib::SOAPString text;
    Codec::Encode(session.BlobBytes(blob), length, text);
    return std::string(text);
}

template <class Codec>
HostBlob Decode(HostSession& session, std::string_view text) {
    std::size_t length = soaplib::SOAPBase64Base::EstimateSize(text);
    // One byte more, so that an empty blob too is made from a valid address.
    std::vector<std::byte> bytes(length + 1);
    Codec::Decode(text, bytes.data(), length);
    if (!std::in_range<std::int32_t>(length)) throw soaplib::SOAPMemoryException();
    return CheckMade(session.MakeBlob(bytes.data(), static_cast<std::int32_t>(length)));
}

}  // namespace

std::string Base64Text::ToText(HostSession& session, const HostValueSnapshot& snapshot) {
    return Encode<soaplib::SOAPBase64Base>(session, SnapshotValue<HostBlob>(snapshot));
}

void Base64Text::FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
    snapshot.value = Decode<soaplib::SOAPBase64Base>(session, text);
}

std::string HexText::ToText(HostSession& session, const HostValueSnapshot& snapshot) {
    return Encode<soaplib::SOAPHexBase>(session, SnapshotValue<HostBlob>(snapshot));
}

void HexText::FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
    snapshot.value = Decode<soaplib::SOAPHexBase>(session, text);
}

}  // namespace vq::soap
