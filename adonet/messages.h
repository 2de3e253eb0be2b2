#pragma once

// The module's string table, and how an operation leaves a message in its request.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/hresult.h"
#include "sdk/db_request.h"

namespace vq::ado {

enum class Message : std::uint32_t {
#define VQ_STRING(name, id, text) name = (id),
#include "adonet/resources/string_table.inc"
#undef VQ_STRING
};

std::u16string LoadMessage(Message message);

// The same, with each "%s" or "%d" replaced by the next value.
std::u16string LoadMessage(Message message, std::initializer_list<std::u16string_view> values);

// For a request that lacks the record of that kind, such as "table", which it is to work on.
std::u16string MissingRecordMessage(std::u16string_view kind);

// Replaces the request's message. A text longer than its buffer is cut.
void SetMessage(DbRequest& request, std::u16string_view text);

// Sets the message and ReturnCode::Error, and answers kFail for the caller to return.
HRESULT Fail(DbRequest& request, Message message);
HRESULT Fail(DbRequest& request, std::u16string_view text);

}  // namespace vq::ado
