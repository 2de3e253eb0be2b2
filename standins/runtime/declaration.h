// Declarations in the script language. Names are kept in lower case. Bad texts throw ScriptError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/runtime/type.h"

namespace vq::standin {

struct VariableDeclaration {
    std::string name;
    Type type;
};

struct FunctionDeclaration {
    std::string name;
    Type result;
    std::vector<VariableDeclaration> parameters;

    std::string Signature() const;
};

struct ClassDeclaration {
    std::string name;
    std::string base;
    std::vector<FunctionDeclaration> functions;
};

// "string street", "long counts[]", "long corners[4]", "ref any value". Brackets may also follow the type.
VariableDeclaration ParseVariable(std::string_view text);
// "string[] split(string text, ref long count)". A function without a result has the result type "any".
FunctionDeclaration ParseFunction(std::string_view text);
// Any number of "class NAME from BASE", lines of "function ...", and "end class".
std::vector<ClassDeclaration> ParseDescription(std::string_view text);

}  // namespace vq::standin
