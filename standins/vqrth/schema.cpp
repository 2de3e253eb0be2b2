/*
 * Answers questions about a database's tables, keys, indexes, procedures and types, mostly by
 * calling ODBC's catalog functions and copying their rows into the bridge's layouts. ReadSchema
 * turns the caller's restrictions into names and picks the function for the collection, which
 * reads through ReadAbout, except for the data types, and builds its rows with MakeRow. Primary
 * keys take a longer way, since a driver may not name them: ReadPrimaryKey then looks for a
 * matching unique index. The index list, the key list and ReadKeyColumns all rely on it.
 */
#include "standins/vqrth/schema.h"

#include <algorithm>
#include <cstdio>

#include "platform/text.h"
#include "standins/vqrth/data_types.h"
#include "standins/vqrth/reader.h"

namespace vq::standin {
namespace {

// The columns of the catalog functions' results. All of them begin alike.
enum : std::size_t { kOwner = 1, kObject = 2 };
namespace tables {
enum : std::size_t { kType = 3 };
}
namespace columns {
// Positions count from 0, while ODBC numbers result columns from 1: COLUMN_NAME is its fourth
// column and so 3 here.
enum : std::size_t { kName = 3, kSqlType = 4, kNullable = 10, kDefault = 12, kNumber = 16 };
}
namespace statistics {
enum : std::size_t { kNonUnique = 3, kIndexOwner, kIndex, kType, kPosition, kColumn, kSortOrder };
}
namespace primary_keys {
enum : std::size_t { kColumn = 3, kName = 5 };
}
namespace foreign_keys {
// In these rows kOwner and kObject name the referenced table, and the child has columns of its
// own.
enum : std::size_t { kChildOwner = 5, kChildTable, kColumn, kPosition, kDeleteRule = 10, kName };
}
namespace procedures {
enum : std::size_t { kType = 7 };
}
namespace procedure_columns {
enum : std::size_t { kName = 3, kDirection, kSqlType };
}
// How far these stand after the SQL type of a column or a parameter.
enum : std::size_t { kTypeNameOffset = 1, kSizeOffset = 2, kScaleOffset = 4, kRadixOffset = 5 };

using Rows = std::vector<Variant>;

// A text argument of a catalog function. An empty one restricts nothing.
class Name {
public:
    Name() = default;
    explicit Name(std::u16string_view text) : text_(platform::Utf16ToUtf8(text)) {}

    // For an argument that takes a search pattern.
    Name Escaped() const {
        Name pattern;
        // The name my_table becomes my\_table. Unescaped, the underscore would match any character
        // and bring in myxtable too.
        for (const char c : text_) pattern.text_.append(c == '_' || c == '%' || c == '\\' ? "\\" : "") += c;
        return pattern;
    }

    // ODBC takes a null pointer as no restriction, while an empty text would ask for objects that
    // have no owner.
    SQLCHAR* Text() const { return text_.empty() ? nullptr : odbc::AsSqlText(text_.c_str()); }
    SQLSMALLINT Length() const { return text_.empty() ? 0 : SQL_NTS; }

private:
    // Text points into this string, so a Name must live until the catalog call has returned.
    std::string text_;
};

struct ObjectName {
    Name owner;
    Name name;

    // Only for functions that take patterns, here SQLTables, SQLColumns and SQLProcedureColumns.
    // The statistics and key functions take plain names and would look for the backslashes.
    ObjectName Escaped() const { return {owner.Escaped(), name.Escaped()}; }
};

// `owner` and `name` are positions in the restrictions. One that is not there gives an empty Name,
// which restricts nothing.
ObjectName Restriction(SafeArrayView restrictions, std::size_t owner, std::size_t name) {
    const auto at = [&](std::size_t index) {
        const Variant* element = restrictions.At(index);
        return element ? Name(element->Text()) : Name();
    };
    return {at(owner), at(name)};
}

// Most catalog functions begin with a catalog, an owner and a name.
template <typename Function, typename... More>
std::vector<TextRow> ReadAbout(Database& database, Function function, const ObjectName& object,
                               More... more) {
    // The catalog is left open. ReadCatalog reads every row before it returns, so `object` may be
    // a temporary.
    return ReadCatalog(database, function, nullptr, SQLSMALLINT{0}, object.owner.Text(),
                       object.owner.Length(), object.name.Text(), object.name.Length(), more...);
}

constexpr SQLSMALLINT kNoLength = 0;

Variant MakeRow(std::size_t size, std::initializer_list<std::pair<std::size_t, Variant>> cells) {
    SafeArray row = SafeArray::OfSize(size);
    for (const auto& [index, value] : cells) row.Variants()[index] = value;
    return row;
}

// Drivers write a missing owner or name either as a null or as an empty text.
Variant OptionalText(const std::u16string& text) {
    return text.empty() ? Variant::Null() : text;
}

struct DeclaredType {
    std::u16string name;  // always one of the listed types, which is all that callers can match
    std::int32_t length = 0;
    std::int32_t scale = 0;
};

// Works for columns and parameters alike, as both results have the type name, size, scale and
// radix at the same distances from the SQL type. From the declaration VARCHAR(40) it looks up
// varchar and takes the length 40; DECIMAL(10,2) gives the length 10 and the scale 2.
DeclaredType TypeOf(const TextRow& row, std::size_t sqlTypeColumn, const Driver& driver,
                    const std::vector<DataType>& types) {
    const std::u16string declared = row.Text(sqlTypeColumn + kTypeNameOffset);
    const std::size_t open = std::min(declared.find(u'('), declared.size());
    const std::u16string name =
        platform::AsciiLowered(platform::Trimmed(std::u16string_view(declared).substr(0, open)));
    const ProviderCode code = ProviderCodeOf(driver, row.Number(sqlTypeColumn), name);

    auto listed = std::ranges::find_if(
        types, [&](const DataType& type) { return platform::EqualsIgnoringCase(type.name, name); });
    // A declared name that is not listed takes the first listed type with the same code. If there
    // is none either, the trimmed, lower-case name stands.
    if (listed == types.end()) listed = std::ranges::find(types, code, &DataType::code);
    DeclaredType type = {listed == types.end() ? name : listed->name};

    if (open < declared.size()) {  // SQLite has the declaration itself, and no reliable numbers beside it
        // Reading at most nine digits keeps each number within 32 bits. With (40) only the length
        // is set, and with a word in the parentheses both stay 0.
        std::sscanf(platform::Utf16ToUtf8(declared.substr(open)).c_str(), "( %9d , %9d", &type.length,
                    &type.scale);
        return type;
    }
    type.length = IsLong(code) ? kUnlimitedLength : std::max(row.Number(sqlTypeColumn + kSizeOffset), 0);
    // A missing radix reads as 0, and the scale then stays 0 whatever its own column holds.
    if (IsDecimal(code) && row.Number(sqlTypeColumn + kRadixOffset) != 0)
        type.scale = row.Number(sqlTypeColumn + kScaleOffset);
    return type;
}

Rows Tables(Database& database, const ObjectName& table) {
    Rows rows;
    for (const TextRow& row : ReadAbout(database, SQLTables, table.Escaped(), nullptr, kNoLength)) {
        rows.push_back(MakeRow(table_row::kSize, {{table_row::kOwner, OptionalText(row.Text(kOwner))},
                                                  {table_row::kName, row.Value(kObject)},
                                                  {table_row::kType, row.Value(tables::kType)}}));
    }
    return rows;
}

Rows Columns(Database& database, const ObjectName& table) {
    const std::vector<DataType> types = ListDataTypes(database);
    Rows rows;
    for (const TextRow& row : ReadAbout(database, SQLColumns, table.Escaped(), nullptr, kNoLength)) {
        const DeclaredType type = TypeOf(row, columns::kSqlType, database.GetDriver(), types);
        // ODBC writes an explicit default of null as the bare word NULL, and a text default in
        // quotes, so 'NULL' is kept. Where there is no default at all, the value copied below is
        // null already.
        const bool hasDefault = row.Text(columns::kDefault) != u"NULL";
        rows.push_back(
            MakeRow(column_row::kSize,
                    {{column_row::kName, row.Value(columns::kName)},
                     {column_row::kTypeName, type.name},
                     {column_row::kLength, type.length},
                     {column_row::kScale, type.scale},
                     {column_row::kNullable, row.Number(columns::kNullable)},
                     {column_row::kDefault, hasDefault ? row.Value(columns::kDefault) : Variant::Null()},
                     {column_row::kNumber, row.Number(columns::kNumber)}}));
    }
    return rows;
}

// SQL_INDEX_ALL includes indexes that are not unique, and SQL_QUICK lets the driver leave out
// counts that are not at hand. ODBC sorts the rows by index and position, which UniqueKeys needs.
std::vector<TextRow> ReadIndexes(Database& database, const ObjectName& table) {
    return ReadAbout(database, SQLStatistics, table, SQLUSMALLINT{SQL_INDEX_ALL}, SQLUSMALLINT{SQL_QUICK});
}

// The columns stand in the order of the key. `name` is that of the constraint and stays empty in
// what UniqueKeys gives.
struct Key {
    std::u16string name;
    std::u16string index;
    std::vector<std::u16string> columns;
};

std::vector<Key> UniqueKeys(const std::vector<TextRow>& indexes) {
    std::vector<Key> keys;
    for (const TextRow& row : indexes) {
        // ODBC may add a row of statistics on the table itself, with nulls for uniqueness and
        // position. Both read as 0, so without the second test it would pass for a unique index.
        if (row.Number(statistics::kNonUnique) != 0 || row.Number(statistics::kPosition) == 0) continue;
        const std::u16string index = row.Text(statistics::kIndex);
        // Compares only with the last key, so the rows of an index must be adjacent. Rows a 1, a 2
        // and b 1 give a with two columns and b with one.
        if (keys.empty() || keys.back().index != index) keys.push_back({.index = index});
        keys.back().columns.push_back(row.Text(statistics::kColumn));
    }
    return keys;
}

// Without columns when the table has none.
Key ReadPrimaryKey(Database& database, const ObjectName& table) {
    Key key;
    for (const TextRow& row : ReadAbout(database, SQLPrimaryKeys, table)) {
        // PostgreSQL gives the index of a primary key the name of the constraint, so one name
        // serves for both.
        key.name = key.index = row.Text(primary_keys::kName);
        key.columns.push_back(row.Text(primary_keys::kColumn));
    }
    if (!key.name.empty()) return key;
    // SQLite has no name for it, and gives its columns in the order of the table. Its index knows better.
    for (const Key& unique : UniqueKeys(ReadIndexes(database, table))) {
        // For the key (b, a) of a table (a, b), the driver gives a, b and the index b, a; the
        // index's order is returned. A table without a key has no columns here and matches no
        // index, as each has at least one.
        if (std::ranges::is_permutation(unique.columns, key.columns)) return unique;
    }
    // An INTEGER PRIMARY KEY of SQLite has no index, so its column is returned with an empty index
    // name.
    return key;
}

Rows Indexes(Database& database, const ObjectName& table) {
    // The index rows do not say which index is the primary key's, so its name is found first.
    const std::u16string keyIndex = ReadPrimaryKey(database, table).index;
    Rows rows;
    for (const TextRow& row : ReadIndexes(database, table)) {
        rows.push_back(MakeRow(index_row::kSize,
                               {{index_row::kTable, row.Value(kObject)},
                                {index_row::kNonUnique, row.Number(statistics::kNonUnique)},
                                {index_row::kOwner, OptionalText(row.Text(statistics::kIndexOwner))},
                                {index_row::kName, row.Value(statistics::kIndex)},
                                {index_row::kType, row.Number(statistics::kType)},
                                {index_row::kPosition, row.Number(statistics::kPosition)},
                                {index_row::kColumn, row.Value(statistics::kColumn)},
                                {index_row::kSortOrder, row.Value(statistics::kSortOrder)},
                                {index_row::kIsPrimaryKey, row.Text(statistics::kIndex) == keyIndex}}));
    }
    return rows;
}

Rows PrimaryKey(Database& database, const ObjectName& table) {
    const Key key = ReadPrimaryKey(database, table);
    Rows rows;
    // The cells hold no position, so the order of the rows alone tells the order of the key.
    for (const std::u16string& column : key.columns) {
        rows.push_back(MakeRow(
            primary_key_row::kSize,
            {{primary_key_row::kColumn, column}, {primary_key_row::kKeyName, OptionalText(key.name)}}));
    }
    return rows;
}

// One of the two tables is empty. ODBC lets the rows of two keys between the same tables alternate.
std::vector<TextRow> ReadForeignKeys(Database& database, const ObjectName& parent, const ObjectName& child) {
    std::vector<TextRow> keys =
        ReadAbout(database, SQLForeignKeys, parent, nullptr, kNoLength, child.owner.Text(),
                  child.owner.Length(), child.name.Text(), child.name.Length());
    // The sort must be stable to keep each key's columns in order: fk1 1, fk2 1, fk1 2, fk2 2
    // becomes fk1 1, fk1 2, fk2 1, fk2 2. Keys without a name stay in the driver's order.
    std::ranges::stable_sort(keys, {}, [](const TextRow& row) { return row.Text(foreign_keys::kName); });
    return keys;
}

Rows ForeignKeys(Database& database, const ObjectName& table) {
    // Rules pass through as ODBC's numbers, apart from SQL_NO_ACTION, which callers get as
    // kRestrictRule. The build fails should the two shared numbers ever differ.
    static_assert(SQL_CASCADE == foreign_key_row::kCascadeRule &&
                  SQL_SET_NULL == foreign_key_row::kSetNullRule);
    Rows rows;
    for (const TextRow& row : ReadForeignKeys(database, {}, table)) {
        const std::int32_t rule = row.Number(foreign_keys::kDeleteRule);
        rows.push_back(MakeRow(
            foreign_key_row::kSize,
            {{foreign_key_row::kReferencedOwner, OptionalText(row.Text(kOwner))},
             {foreign_key_row::kReferencedTable, row.Value(kObject)},
             {foreign_key_row::kColumn, row.Value(foreign_keys::kColumn)},
             {foreign_key_row::kPosition, row.Number(foreign_keys::kPosition)},
             {foreign_key_row::kDeleteRule, rule == SQL_NO_ACTION ? foreign_key_row::kRestrictRule : rule},
             {foreign_key_row::kKeyName, OptionalText(row.Text(foreign_keys::kName))}}));
    }
    return rows;
}

Rows ReferencingTables(Database& database, const ObjectName& table) {
    Rows rows;
    // Here the table is the parent, so the rows give the child's side. A child whose key has two
    // columns comes twice, with different positions.
    for (const TextRow& row : ReadForeignKeys(database, table, {})) {
        rows.push_back(MakeRow(referencing_row::kSize,
                               {{referencing_row::kOwner, OptionalText(row.Text(foreign_keys::kChildOwner))},
                                {referencing_row::kTable, row.Value(foreign_keys::kChildTable)},
                                {referencing_row::kPosition, row.Number(foreign_keys::kPosition)}}));
    }
    return rows;
}

Rows Procedures(Database& database) {
    Rows rows;
    for (const TextRow& row : ReadAbout(database, SQLProcedures, {})) {
        rows.push_back(
            MakeRow(procedure_row::kSize, {{procedure_row::kOwner, OptionalText(row.Text(kOwner))},
                                           {procedure_row::kName, row.Value(kObject)},
                                           {procedure_row::kType, row.Number(procedures::kType)}}));
    }
    return rows;
}

std::int32_t DirectionOf(std::int32_t odbcDirection) {
    switch (odbcDirection) {
    case SQL_PARAM_INPUT_OUTPUT: return parameter_row::kInputOutput;
    case SQL_PARAM_OUTPUT: return parameter_row::kOutput;
    case SQL_RETURN_VALUE: return parameter_row::kReturnValue;
    // Input parameters and those of unknown kind come here. Result columns would as well, so
    // Parameters drops them first.
    default: return parameter_row::kInput;
    }
}

Rows Parameters(Database& database, const ObjectName& procedure) {
    const std::vector<DataType> types = ListDataTypes(database);
    Rows rows;
    for (const TextRow& row :
         ReadAbout(database, SQLProcedureColumns, procedure.Escaped(), nullptr, kNoLength)) {
        const std::int32_t direction = row.Number(procedure_columns::kDirection);
        if (direction == SQL_RESULT_COL) continue;
        const DeclaredType type = TypeOf(row, procedure_columns::kSqlType, database.GetDriver(), types);
        rows.push_back(
            MakeRow(parameter_row::kSize, {{parameter_row::kName, row.Value(procedure_columns::kName)},
                                           {parameter_row::kDirection, DirectionOf(direction)},
                                           {parameter_row::kTypeName, type.name},
                                           {parameter_row::kLength, type.length},
                                           {parameter_row::kScale, type.scale}}));
    }
    return rows;
}

Rows DataTypes(Database& database) {
    Rows rows;
    for (const DataType& type : ListDataTypes(database)) {
        const bool varies = IsLong(type.code) || type.code == ProviderCode::VarChar ||
                            type.code == ProviderCode::NVarChar || type.code == ProviderCode::VarBinary;
        rows.push_back(
            MakeRow(data_type_row::kSize, {{data_type_row::kName, type.name},
                                           {data_type_row::kProviderCode, type.code},
                                           {data_type_row::kColumnSize, type.size},
                                           {data_type_row::kCreateParameters, type.createParameters},
                                           {data_type_row::kIsFixedLength, !varies},
                                           {data_type_row::kIsLong, IsLong(type.code)}}));
    }
    return rows;
}

}  // namespace

std::vector<Variant> ReadSchema(Database& database, SchemaCollection collection, SafeArrayView restrictions) {
    const auto named = [&](std::size_t owner, std::size_t name) {
        return Restriction(restrictions, owner, name);
    };
    // Columns, PrimaryKey and ReferencingTables share this layout. The others that take
    // restrictions have layouts of their own.
    const ObjectName table = named(table_restriction::kOwner, table_restriction::kTable);
    switch (collection) {
    case SchemaCollection::Tables:
        return Tables(database, named(table_list_restriction::kOwner, table_list_restriction::kTable));
    case SchemaCollection::Columns: return Columns(database, table);
    case SchemaCollection::Indexes:
        return Indexes(database, named(index_restriction::kOwner, index_restriction::kTable));
    case SchemaCollection::PrimaryKey: return PrimaryKey(database, table);
    case SchemaCollection::ForeignKeys:
        return ForeignKeys(database, named(foreign_key_restriction::kOwner, foreign_key_restriction::kTable));
    case SchemaCollection::ReferencingTables: return ReferencingTables(database, table);
    case SchemaCollection::Procedures: return Procedures(database);
    case SchemaCollection::Parameters:
    case SchemaCollection::CallParameters:
        return Parameters(database, named(parameter_restriction::kOwner, parameter_restriction::kProcedure));
    case SchemaCollection::DataTypes: return DataTypes(database);
    }
    throw odbc::Error("There is no such schema collection.");
}

std::u16string ReadKeyColumns(Database& database, std::u16string_view owner, std::u16string_view table) {
    const ObjectName name = {Name(owner), Name(table)};
    Key key = ReadPrimaryKey(database, name);
    // Without a primary key the first unique index in the driver's order is taken; with none
    // either, the result is empty.
    if (key.columns.empty()) {
        if (const std::vector<Key> keys = UniqueKeys(ReadIndexes(database, name)); !keys.empty())
            key = keys.front();
    }
    std::u16string list;
    // The columns a and b become a,b with no spaces or quotes.
    for (const std::u16string& column : key.columns) list.append(list.empty() ? u"" : u",").append(column);
    return list;
}

}  // namespace vq::standin
