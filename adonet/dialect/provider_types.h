#pragma once

// The type list of a provider that has to be asked for it.

#include <cstddef>
#include <functional>

#include "adonet/dialect/type_row.h"
#include "platform/hresult.h"

namespace vq::ado {

class Connection;

// Where the provider's rows hold each property of a type.
struct TypeRowLayout {
    std::size_t name;
    std::size_t providerCode;
    std::size_t columnSize;
    std::size_t createParams;
    std::size_t autoIncrement;
    std::size_t maxScale;
    std::size_t isLong;
    std::size_t isFixedLength;
};

// Adds a type, already completed from the type table, to the list.
using AppendType = std::function<void(TypeRow type, TypeList& types)>;

// Hands `append` every type of a name that the list does not have yet, and makes the list the connection's.
HRESULT LoadProviderTypes(Connection& connection, const TypeRowLayout& layout, const AppendType& append);

}  // namespace vq::ado
