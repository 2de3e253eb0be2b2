#include "standins/runtime/declaration.h"

#include <algorithm>

namespace vq::standin {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kWordEnd = " \t\r\n(),[]";

class Parser {
public:
    explicit Parser(std::string_view text) : text_(Lowered(text)) {}

    bool AtEnd() const { return Peek().empty(); }

    VariableDeclaration Variable() {
        Accept("ref");
        VariableDeclaration variable;
        variable.type = Type::Named(Word());
        Brackets(variable.type);
        variable.name = Word();
        Brackets(variable.type);
        return variable;
    }

    FunctionDeclaration Function() {
        VariableDeclaration head = Variable();
        FunctionDeclaration function{std::move(head.name), std::move(head.type), {}};
        Expect("(");
        while (!Accept(")")) {
            if (!function.parameters.empty()) Expect(",");
            function.parameters.push_back(Variable());
        }
        return function;
    }

    ClassDeclaration Class() {
        ClassDeclaration declaration;
        Expect("class");
        declaration.name = Word();
        Expect("from");
        declaration.base = Word();
        while (Accept("function")) declaration.functions.push_back(Function());
        Expect("end");
        Expect("class");
        return declaration;
    }

    void ExpectEnd() const {
        if (!AtEnd()) Refuse("nothing more");
    }

private:
    void Brackets(Type& type) {
        if (!Accept("[")) return;
        type.isArray = true;
        if (Accept("]")) return;
        type.bound = std::stoul(Word());
        Expect("]");
    }

    std::string_view Peek() const {
        const std::size_t start = std::min(text_.find_first_not_of(kSpace, position_), text_.size());
        const std::string_view rest = std::string_view(text_).substr(start);
        return rest.substr(0, std::max<std::size_t>(rest.find_first_of(kWordEnd), 1));
    }

    bool Accept(std::string_view token) {
        const std::string_view next = Peek();
        if (next != token) return false;
        position_ = static_cast<std::size_t>(next.data() - text_.data()) + next.size();
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Refuse(token);
    }

    std::string Word() {
        const std::string_view word = Peek();
        if (word.empty() || kWordEnd.find(word.front()) != std::string_view::npos) Refuse("a name");
        Accept(word);
        return std::string(word);
    }

    [[noreturn]] void Refuse(std::string_view expected) const {
        throw ScriptError("expected " + std::string(expected) + " after \"" + text_.substr(0, position_) +
                          '"');
    }

    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace

std::string FunctionDeclaration::Signature() const {
    std::string signature(1, SignatureLetter(result.code));
    for (const VariableDeclaration& parameter : parameters) signature += SignatureLetter(parameter.type.code);
    return signature;
}

VariableDeclaration ParseVariable(std::string_view text) {
    Parser parser(text);
    VariableDeclaration variable = parser.Variable();
    parser.ExpectEnd();
    return variable;
}

FunctionDeclaration ParseFunction(std::string_view text) {
    Parser parser(text);
    FunctionDeclaration function = parser.Function();
    parser.ExpectEnd();
    return function;
}

std::vector<ClassDeclaration> ParseDescription(std::string_view text) {
    std::vector<ClassDeclaration> classes;
    for (Parser parser(text); !parser.AtEnd();) classes.push_back(parser.Class());
    return classes;
}

}  // namespace vq::standin
