/*
 * Calls a PostgreSQL function or procedure after reading how it is declared. FindDeclarations
 * lists the overloads of a name, Assign tries to fit the arguments to each in turn, and the first
 * that fits is run by Call. Outputs come back as columns in declaration order, and Call puts them
 * in the order of the caller's arguments. An Assignment holds pointers into the argument list,
 * which must therefore stay unchanged until the call is over.
 */
#include "standins/vqrth/procedure_call.h"

#include <algorithm>

#include "platform/text.h"
#include "standins/vqrth/data_types.h"
#include "standins/vqrth/reader.h"
#include "standins/vqrth/values.h"

namespace vq::standin {
namespace {

// One row for each parameter of each overload. An exact name comes before one folded to lower case.
constexpr std::u16string_view kDeclarationQuery =
    uR"(
    select p.oid, format('%I.%I', n.nspname, p.proname), (p.prokind = 'p')::int, p.proretset::int,
           (p.prorettype = 'void'::regtype)::int, (p.provolatile = 'v')::int, p.pronargs - p.pronargdefaults,
           p.proargnames[a.i], quote_ident(p.proargnames[a.i]), coalesce(p.proargmodes[a.i], 'i'),
           format_type(a.type, -1)
    from (select ?::text as owner, ?::text as name) wanted
    join pg_proc p on p.proname in (wanted.name, lower(wanted.name)) and p.prokind in ('f', 'p')
    join pg_namespace n on n.oid = p.pronamespace
    left join unnest(coalesce(p.proallargtypes, p.proargtypes::oid[])) with ordinality a(type, i) on true
    where case wanted.owner when '' then pg_function_is_visible(p.oid)
          else n.nspname in (wanted.owner, lower(wanted.owner)) end
    order by p.proname = wanted.name desc, n.nspname = wanted.owner desc, p.oid, a.i)";

namespace declared {
// Column positions in kDeclarationQuery. The two lists must keep the same order.
enum : std::size_t {
    kId,
    kSqlName,
    kIsProcedure,
    kReturnsSet,
    kReturnsVoid,
    kMayWrite,
    // The inputs without a default: five inputs of which two have defaults give 3.
    kRequiredInputs,
    kName,
    kParameterSqlName,
    kMode,
    kType
};
}

// The plain name is compared with the caller's; sqlName is quoted for use in a statement. A
// parameter that goes both ways has isInput and isOutput set.
struct DeclaredParameter {
    std::u16string name;
    std::u16string sqlName;
    std::u16string type;
    bool isInput = false;
    bool isOutput = false;
    bool isRequired = false;
};

struct Declaration {
    std::u16string id;
    std::u16string sqlName;
    bool isProcedure = false;
    bool returnsSet = false;
    bool returnsVoid = false;
    bool mayWrite = false;
    std::vector<DeclaredParameter> parameters;

    // How many of the first `count` parameters have the trait.
    std::size_t Count(bool DeclaredParameter::*trait, std::size_t count) const {
        return std::ranges::count_if(std::span(parameters).first(count), trait);
    }
    bool HasOutputs() const { return std::ranges::any_of(parameters, &DeclaredParameter::isOutput); }
    // A function with output parameters answers those instead of a value of its own.
    bool ReturnsValue() const { return !isProcedure && !returnsSet && !returnsVoid && !HasOutputs(); }
};

// For each declared parameter its argument, or null.
using Assignment = std::vector<const CallArgument*>;

void AddParameter(Declaration& declaration, const TextRow& row) {
    const std::u16string mode = row.Text(declared::kMode);
    // The left join gives a routine without parameters one row whose type is null; it must not
    // become a parameter.
    if (row.Value(declared::kType).IsAbsent() || mode == u"t")
        return;  // none at all, or a column of the result
    const bool isInput = mode != u"o";
    // Counted before the new parameter is added, so this is its index among the inputs. Defaults
    // stand only at the end of the inputs: with 2 required, indexes 0 and 1 are required and index
    // 2 is not. Pure outputs do not shift the count. For a function that returns a set, outputs
    // are columns of its rows, so they are not marked as outputs.
    const std::size_t inputs = declaration.Count(&DeclaredParameter::isInput, declaration.parameters.size());
    declaration.parameters.push_back({
        .name = row.Text(declared::kName),
        .sqlName = row.Text(declared::kParameterSqlName),
        .type = row.Text(declared::kType),
        .isInput = isInput,
        .isOutput = (mode == u"o" || mode == u"b") && !declaration.returnsSet,
        .isRequired = isInput && std::cmp_less(inputs, row.Number(declared::kRequiredInputs)),
    });
}

std::vector<Declaration> FindDeclarations(Database& database, std::u16string_view name) {
    // The last dot separates the owner: "sales.add_tax" gives "sales" and "add_tax". Without a dot
    // the owner is empty, and the query searches what is visible on the search path; npos + 1
    // wraps to 0, so the substr below takes the whole name.
    const std::size_t dot = name.rfind(u'.');
    const std::u16string_view owner = dot == std::u16string_view::npos ? u"" : name.substr(0, dot);
    const auto statement = database.Prepare(kDeclarationQuery);
    statement->Execute({ToParameter(ProviderCode::VarChar, owner),
                        ToParameter(ProviderCode::VarChar, name.substr(dot + 1))});

    std::vector<Declaration> declarations;
    for (const TextRow& row : ReadTextRows(*statement)) {
        // The query's order keeps the rows of one overload together, so a change of id starts the
        // next one.
        if (declarations.empty() || declarations.back().id != row.Text(declared::kId)) {
            declarations.push_back(
                {row.Text(declared::kId), row.Text(declared::kSqlName),
                 row.Number(declared::kIsProcedure) != 0, row.Number(declared::kReturnsSet) != 0,
                 row.Number(declared::kReturnsVoid) != 0, row.Number(declared::kMayWrite) != 0});
        }
        AddParameter(declarations.back(), row);
    }
    return declarations;
}

// By name where both sides have one, else by position.
std::optional<std::size_t> ParameterFor(const Declaration& declaration, std::u16string_view name,
                                        std::size_t position) {
    const std::vector<DeclaredParameter>& parameters = declaration.parameters;
    if (name.starts_with(u'@')) name.remove_prefix(1);
    for (std::size_t i = 0; !name.empty() && i < parameters.size(); ++i) {
        if (platform::EqualsIgnoringCase(parameters[i].name, name)) return i;
    }
    // Position decides only when one side has no name. Two names that differ mean that this
    // overload does not fit.
    if (position < parameters.size() && (name.empty() || parameters[position].name.empty())) return position;
    return std::nullopt;
}

// Gives nothing when the overload does not fit. Types are not compared, only names, positions,
// directions and required inputs.
std::optional<Assignment> Assign(const Declaration& declaration, const std::vector<CallArgument>& arguments) {
    Assignment assignment(declaration.parameters.size());
    std::size_t position = 0;
    for (const CallArgument& argument : arguments) {
        // A return value takes no position: in return value, a, b the last two have positions 0
        // and 1.
        if (argument.direction == ParameterDirection::ReturnValue) continue;
        const std::optional<std::size_t> index = ParameterFor(declaration, argument.name, position++);
        // Two arguments for one parameter rule the overload out.
        if (!index || assignment[*index]) return std::nullopt;
        if (argument.direction == ParameterDirection::Output && !declaration.parameters[*index].isOutput) {
            return std::nullopt;
        }
        assignment[*index] = &argument;
    }
    for (std::size_t i = 0; i < assignment.size(); ++i) {
        if (!assignment[i] && declaration.parameters[i].isRequired) return std::nullopt;
    }
    return assignment;
}

std::shared_ptr<odbc::Statement> Run(Database& database, const Declaration& declaration,
                                     const Assignment& assignment) {
    std::u16string list;
    std::vector<odbc::Parameter> values;
    bool byName = false;  // once a parameter has been left to its default
    for (std::size_t i = 0; i < assignment.size(); ++i) {
        const DeclaredParameter& parameter = declaration.parameters[i];
        // A function's call leaves its pure outputs out, while a procedure's must have something
        // in their place, which is the empty Parameter below.
        if (!parameter.isInput && !declaration.isProcedure) continue;
        if (parameter.isInput && !assignment[i]) {
            // Positions no longer agree after a gap, so later arguments are named. For f(a, b, c)
            // with b left out, the list becomes "cast(? as integer), c => cast(? as integer)" when
            // both are integers.
            byName = true;
            continue;
        }
        values.push_back(parameter.isInput ? assignment[i]->value : odbc::Parameter());
        list += (list.empty() ? u"" : u", ") + (byName ? parameter.sqlName + u" => " : u"");
        // The cast gives each marker its declared type, so the server resolves the call to this
        // overload.
        list += u"cast(? as " + parameter.type + u")";
    }
    const std::u16string verb = declaration.isProcedure ? u"call " : u"select * from ";
    std::string text = platform::Utf16ToUtf8(verb + declaration.sqlName + u"(" + list + u")");
    // Behind a cursor, a function's changes would be committed only when every other cursor has closed.
    if (!declaration.isProcedure && declaration.mayWrite) text.insert(0, kWithoutPostgresCursor);
    auto statement = database.NewStatement();
    statement->Prepare(text);
    statement->Execute(std::move(values));
    return statement;
}

// The server answers outputs and a function's value as the columns of a single row.
std::vector<CallOutput> ReadOutputRow(const std::shared_ptr<odbc::Statement>& statement,
                                      const Driver& driver) {
    const Reader reader(statement, driver);
    std::vector<CallOutput> outputs;
    // A statement without columns, or without a row, has no outputs.
    if (reader.Columns().empty() || !statement->Fetch()) return outputs;
    for (const ResultColumn& column : reader.Columns()) {
        // The number of outputs gathered so far is also the index of the next column.
        const auto value = statement->Read(outputs.size(), IsBinary(column.code));
        outputs.push_back({column.code, column.length, std::optional<std::string>(value)});
    }
    return outputs;
}

CallResult Call(Database& database, const Declaration& declaration, const Assignment& assignment,
                const std::vector<CallArgument>& arguments) {
    const bool wantsReturnValue =
        std::ranges::count(arguments, ParameterDirection::ReturnValue, &CallArgument::direction) > 0;
    CallResult result = {Run(database, declaration, assignment)};
    std::vector<CallOutput> row;
    // A value that nobody takes as the return value is a result set of one row.
    if (!declaration.returnsSet && (wantsReturnValue || !declaration.ReturnsValue())) {
        // The exchange leaves result.rows null, so the caller sees no result set, and passes the
        // only reference held here to the reading.
        row = ReadOutputRow(std::exchange(result.rows, nullptr), database.GetDriver());
    }

    for (const CallArgument& argument : arguments) {
        if (argument.direction == ParameterDirection::ReturnValue) {
            // A procedure, a void function, a set and a function with outputs have no value to
            // give, so they report 0.
            result.outputs.push_back(declaration.ReturnsValue() ? row.at(0) : CallOutput{.value = "0"});
        } else if (argument.direction == ParameterDirection::Output) {
            // The argument is found by its address, which gives its parameter's index. The outputs
            // before that index give the column: for in, out, in, out the parameter at index 3 has
            // one output before it and takes column 1.
            const auto index = std::ranges::find(assignment, &argument) - assignment.begin();
            result.outputs.push_back(row.at(declaration.Count(&DeclaredParameter::isOutput, index)));
        }
    }
    return result;
}

}  // namespace

CallResult CallProcedure(Database& database, std::u16string_view name,
                         const std::vector<CallArgument>& arguments) {
    // Checked before anything is sent, because the declaration query reads PostgreSQL's own
    // tables.
    if (!database.GetDriver().hasProcedures) throw odbc::Error("This ODBC driver cannot call procedures.");
    const std::vector<Declaration> overloads = FindDeclarations(database, name);
    // The query lists exact names before lowered ones, so an exact match that fits is taken first.
    for (const Declaration& declaration : overloads) {
        if (const std::optional<Assignment> assignment = Assign(declaration, arguments)) {
            return Call(database, declaration, *assignment, arguments);
        }
    }
    throw odbc::Error("Procedure " + platform::Utf16ToUtf8(name) +
                      (overloads.empty() ? " does not exist." : " does not take these arguments."));
}

}  // namespace vq::standin
