// Where each value stands in the arrays of variants that travel through the data bridge. An element that is
// Empty or Null is absent. `kSize` is the number of elements that the layout needs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vq {

// --- Connecting ---

namespace connect_value {
enum : std::size_t {
    kConnectionText,
    kIsolation,  // an IsolationLevel
    kCommandTimeout,
    kUser,
    kProcedureCacheSize,
    kNewerProviderRelease,
    kNamespace,
    kSize,
    // Only for the Oracle provider.
    kServerFailover = kSize,
    kClientId,
    kOracleSize,
};
}

namespace shared_connect_value {
enum : std::size_t {
    kShareId,
    kCommandTimeout,
    kProcedureCacheSize,
    kNewerProviderRelease,
    kNamespace,
    kSize,
    // Only for the runtime's own connection object.
    kConnectionObject = kSize,
    kIsolation = 8,
    kExternalSize,
};
}

enum class IsolationLevel : std::int32_t {
    NotSet = -1,
    Chaos = 0,
    ReadCommitted = 1,
    ReadUncommitted = 2,
    RepeatableRead = 3,
    Serializable = 4,
    Snapshot = 5,
};

namespace config_value {
enum : std::size_t { kDbParm, kIdentityStatement, kSize };
}

// --- Restrictions of the schema collections ---

// Columns, PrimaryKey and ReferencingTables.
namespace table_restriction {
enum : std::size_t { kOwner = 1, kTable = 2, kSize };
}

// Tables.
namespace table_list_restriction {
enum : std::size_t { kOwner = 1, kTable = 2, kSize = 4 };
}

namespace index_restriction {
enum : std::size_t { kOwner = 1, kTable = 4, kSize };
}

namespace foreign_key_restriction {
enum : std::size_t { kOwner = 4, kTable = 5, kSize };
}

// Parameters and CallParameters.
namespace parameter_restriction {
enum : std::size_t { kPackage, kOwner, kProcedure, kSize };
}

// --- Rows of the schema collections ---

namespace table_row {
enum : std::size_t { kOwner, kName, kType, kSize };
}

namespace column_row {
enum : std::size_t { kName, kTypeName, kLength, kScale, kNullable, kDefault, kNumber, kSize };
}

// One row for each key column. Position 0 marks a row of statistics.
namespace index_row {
enum : std::size_t {
    kTable,
    kNonUnique,
    kOwner,
    kName,
    kType,
    kPosition,
    kColumn,
    kSortOrder,  // "A" for ascending
    kIsPrimaryKey,
    kSize,
    kInformixColumnNumbers = kSize,
};
inline constexpr std::int32_t kClusteredType = 1;
}  // namespace index_row

// One row for each key column, in key order.
namespace primary_key_row {
enum : std::size_t { kColumn, kKeyName, kSize, kInformixKeyName = 0, kInformixColumnNumbers = 1 };
}

// One row for each key column.
namespace foreign_key_row {
enum : std::size_t {
    kReferencedOwner,
    kReferencedTable,
    kColumn,
    kPosition,
    kDeleteRule,
    kKeyName,
    kSize,
    kInformixColumnNumbers = kSize,
};
inline constexpr std::int32_t kCascadeRule = 0;
inline constexpr std::int32_t kRestrictRule = 1;
inline constexpr std::int32_t kSetNullRule = 2;
}  // namespace foreign_key_row

// Informix describes a whole key in one row, which ends with up to this many column numbers.
inline constexpr std::size_t kInformixKeyColumns = 8;

namespace referencing_row {
enum : std::size_t { kOwner, kTable, kPosition, kSize };
}

namespace procedure_row {
enum : std::size_t { kOwner, kName, kType, kSize, kInformixNumber = kSize, kOrvIsSystem = kSize };
inline constexpr std::int32_t kProcedureType = 1;
inline constexpr std::int32_t kFunctionType = 2;
}  // namespace procedure_row

namespace parameter_row {
enum : std::size_t {
    kName,
    kDirection,
    kTypeName,
    kLength,
    kOctetLength,
    kScale,
    kSize,
    kOleDbProviderCode = 6,
    kOraclePosition = 7,
};
inline constexpr std::int32_t kInput = 1;
inline constexpr std::int32_t kInputOutput = 2;
inline constexpr std::int32_t kOutput = 3;
inline constexpr std::int32_t kReturnValue = 4;
inline constexpr std::int32_t kOtherReturnValue = 5;
}  // namespace parameter_row

namespace data_type_row {
enum : std::size_t {
    kName = 0,
    kProviderCode = 1,
    kColumnSize = 2,
    kCreateParameters = 4,
    kAutoIncrement = 6,
    kIsFixedLength = 9,
    kIsLong = 11,
    kMaxScale = 16,
    kSize,
};
}

// --- The schema of a result: one row for each column ---

namespace result_column_row {
enum : std::size_t {
    kName = 0,
    kLength = 2,
    kPrecision,
    kScale,
    kAllowsNull,
    kProviderCode,
    kAutoIncrement,
    kSize,
};
// A precision or a scale that does not apply to the type.
inline constexpr std::int32_t kNotApplicable = 255;
}  // namespace result_column_row

// --- The OLE DB provider answers with its own rowsets ---

namespace oledb_data_type_row {
enum : std::size_t {
    kName = 0,
    kProviderCode = 1,
    kColumnSize = 2,
    kCreateParameters = 5,
    kAutoIncrement = 11,
    kMaxScale = 14,
    kIsLong = 18,
    kIsFixedLength = 20,
    kSize,
};
}

namespace oledb_column_row {
enum : std::size_t {
    kName = 3,
    kNumber = 6,
    kFlags = 9,
    kNullable = 10,
    kProviderCode = 11,
    kMaxLength = 13,
    kPrecision = 15,
    kScale = 16,
    kDateTimePrecision = 17,
    kSize,
};
inline constexpr std::int32_t kWritableFlag = 0x4;
inline constexpr std::int32_t kWriteUnknownFlag = 0x8;
inline constexpr std::int32_t kFixedLengthFlag = 0x10;
inline constexpr std::int32_t kLongFlag = 0x80;
inline constexpr std::int32_t kRowVersionFlag = 0x200;
}  // namespace oledb_column_row

namespace oledb_result_column_row {
enum : std::size_t {
    kName = 0,
    kLength = 2,
    kPrecision = 3,
    kScale = 4,
    kProviderCode = 6,
    kIsLong = 7,
    kAllowsNull = 8,
    kIsReadOnly = 9,
    kIsRowVersion = 10,
    kAutoIncrement = 13,
    kSize,
};
}

}  // namespace vq
