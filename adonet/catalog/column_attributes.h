// Which field of a ColumnRecord each column of vqcatcol stands for.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "sdk/db_schema_records.h"

namespace vq::ado {

struct ColumnAttribute {
    // A Text is a char16_t*; a Number and a Flag are a std::uint32_t.
    enum Kind { Text, Number, Flag };

    std::u16string_view column;
    Kind kind;
    std::size_t offset;  // not a pointer to member, since the fields are unaligned

    template <typename T>
    T Get(const ColumnRecord& record) const {
        T value;
        std::memcpy(&value, reinterpret_cast<const std::byte*>(&record) + offset, sizeof value);
        return value;
    }

    template <typename T>
    void Set(ColumnRecord& record, T value) const {
        std::memcpy(reinterpret_cast<std::byte*>(&record) + offset, &value, sizeof value);
    }
};

inline constexpr std::u16string_view kMaskColumn = u"vqc_mask";

// In the order in which they are written and selected.
inline constexpr ColumnAttribute kColumnAttributes[] = {
    {u"vqc_labl", ColumnAttribute::Text, offsetof(ColumnRecord, label)},
    {u"vqc_lpos", ColumnAttribute::Number, offsetof(ColumnRecord, labelPosition)},
    {u"vqc_hdr", ColumnAttribute::Text, offsetof(ColumnRecord, heading)},
    {u"vqc_hpos", ColumnAttribute::Number, offsetof(ColumnRecord, headingPosition)},
    {u"vqc_jtfy", ColumnAttribute::Number, offsetof(ColumnRecord, justification)},
    {kMaskColumn, ColumnAttribute::Text, offsetof(ColumnRecord, displayFormat)},
    {u"vqc_case", ColumnAttribute::Number, offsetof(ColumnRecord, letterCase)},
    {u"vqc_hght", ColumnAttribute::Number, offsetof(ColumnRecord, height)},
    {u"vqc_wdth", ColumnAttribute::Number, offsetof(ColumnRecord, width)},
    {u"vqc_ptrn", ColumnAttribute::Text, offsetof(ColumnRecord, validationRule)},
    {u"vqc_bmap", ColumnAttribute::Flag, offsetof(ColumnRecord, bitmap)},
    {u"vqc_init", ColumnAttribute::Text, offsetof(ColumnRecord, initialValue)},
    {u"vqc_cmnt", ColumnAttribute::Text, offsetof(ColumnRecord, comment)},
    {u"vqc_edit", ColumnAttribute::Text, offsetof(ColumnRecord, editStyle)},
};

}  // namespace vq::ado
