// The text on its way into XmlLite and out again.
//
// Wine's XmlLite has three faults that would change a response without a word. It resolves a character
// reference to white space as a blank, and one above U+FFFF to its low 16 bits. It garbles the text when a
// read ends outside ASCII or within a delimiter. And it repeats the last tag of a cut document, which can
// make that look whole. So a document is disguised, with no effect on a sound parser, and the texts reported
// are restored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace soaplib {

// Hides the character references of a UTF-8 document, breaks up its long runs outside ASCII and ends it in
// something other than a tag. Throws for an invalid character. Gives nothing for a document in another
// encoding, which XmlLite gets as it is.
std::optional<std::string> Disguise(std::string_view document);

// How much of the next bytes of a document to hand over in one read; none only when there are none.
std::size_t SafeReadLength(std::string_view next);

// Restores a text of a disguised document. In a CDATA section a reference is plain text. False for a
// reference to no XML character.
[[nodiscard]] bool Restore(std::string& text, bool isCdata);

}  // namespace soaplib
