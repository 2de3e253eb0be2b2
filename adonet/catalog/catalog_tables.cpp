#include "adonet/catalog/catalog_tables.h"

#include "platform/text.h"

namespace vq::ado {
namespace {

using enum CatalogColumnKind;

constexpr bool kKey = true;

constexpr CatalogColumn kTableColumns[] = {
    {u"vqt_tnam", TableName, 0, kKey},
    {u"vqt_tid", Int},
    {u"vqt_ownr", OwnerName, 0, kKey},
    {u"vqd_fhgt", Small},
    {u"vqd_fwgt", Small},
    {u"vqd_fitl", Text, 1},
    {u"vqd_funl", Text, 1},
    {u"vqd_fchr", Small},
    {u"vqd_fptc", Small},
    {u"vqd_ffce", Text, 18},
    {u"vqh_fhgt", Small},
    {u"vqh_fwgt", Small},
    {u"vqh_fitl", Text, 1},
    {u"vqh_funl", Text, 1},
    {u"vqh_fchr", Small},
    {u"vqh_fptc", Small},
    {u"vqh_ffce", Text, 18},
    {u"vql_fhgt", Small},
    {u"vql_fwgt", Small},
    {u"vql_fitl", Text, 1},
    {u"vql_funl", Text, 1},
    {u"vql_fchr", Small},
    {u"vql_fptc", Small},
    {u"vql_ffce", Text, 18},
    {u"vqt_cmnt", Text, 254},
};

constexpr CatalogColumn kColumnColumns[] = {
    {u"vqc_tnam", TableName, 0, kKey},
    {u"vqc_tid", Int},
    {u"vqc_ownr", OwnerName, 0, kKey},
    {u"vqc_cnam", TableName, 0, kKey},
    {u"vqc_cid", Small},
    {u"vqc_labl", Text, 254},
    {u"vqc_lpos", Small},
    {u"vqc_hdr", Text, 254},
    {u"vqc_hpos", Small},
    {u"vqc_jtfy", Small},
    {u"vqc_mask", Text, 31},
    {u"vqc_case", Small},
    {u"vqc_hght", Small},
    {u"vqc_wdth", Small},
    {u"vqc_ptrn", Text, 31},
    {u"vqc_bmap", Text, 1},
    {u"vqc_init", Text, 254},
    {u"vqc_cmnt", Text, 254},
    {u"vqc_edit", Text, 31},
    {u"vqc_tag", Text, 254},
};

constexpr CatalogColumn kFormatColumns[] = {
    {u"vqf_name", Text, 30, kKey},
    {u"vqf_frmt", Text, 254},
    {u"vqf_type", Small},
    {u"vqf_cntr", Int},
};

constexpr CatalogColumn kValidationColumns[] = {
    {u"vqv_name", Text, 30, kKey}, {u"vqv_vald", Text, 254}, {u"vqv_type", Small}, {u"vqv_cntr", Int},
    {u"vqv_msg", Text, 254},
};

constexpr CatalogColumn kEditStyleColumns[] = {
    {u"vqe_name", Text, 30, kKey}, {u"vqe_edit", Text, 254}, {u"vqe_type", Small},    {u"vqe_cntr", Int},
    {u"vqe_seqn", Small, 0, kKey}, {u"vqe_flag", Int},       {u"vqe_work", Text, 32},
};

// vqf_type and vqf_cntr.
constexpr std::u16string_view kNumberFormat = u"81, 0";
constexpr std::u16string_view kDateTimeFormat = u"84, 0";

constexpr SeedRow kDefaultDisplayFormats[] = {
    {u"[General]", kNumberFormat},
    {u"0", kNumberFormat},
    {u"0.00", kNumberFormat},
    {u"#,##0", kNumberFormat},
    {u"#,##0.00", kNumberFormat},
    {u"$#,##0;($#,##0)", kNumberFormat},
    {u"$#,##0;[RED]($#,##0)", kNumberFormat},
    {u"$#,##0.00;($#,##0.00)", kNumberFormat},
    {u"$#,##0.00;[RED]($#,##0.00)", kNumberFormat},
    {u"0%", kNumberFormat},
    {u"0.00%", kNumberFormat},
    {u"0.00E+00", kNumberFormat},
    {u"m/d/yy", kDateTimeFormat},
    {u"d-mmm-yy", kDateTimeFormat},
    {u"d-mmm", kDateTimeFormat},
    {u"mmm-yy", kDateTimeFormat},
    {u"h:mm AM/PM", kDateTimeFormat},
    {u"h:mm:ss AM/PM", kDateTimeFormat},
    {u"h:mm:ss", kDateTimeFormat},
    {u"m/d/yy h:mm", kDateTimeFormat},
};

// vqe_type, vqe_cntr, vqe_seqn, vqe_flag and vqe_work.
constexpr std::u16string_view kTextMask = u"90, 1, 1, 32, '00'";
constexpr std::u16string_view kNumberMask = u"90, 1, 1, 32, '10'";
constexpr std::u16string_view kDateMask = u"90, 1, 1, 32, '20'";
constexpr std::u16string_view kTimeMask = u"90, 1, 1, 32, '30'";
constexpr std::u16string_view kDateTimeMask = u"90, 1, 1, 32, '40'";

constexpr SeedRow kDefaultEditMasks[] = {
    {u"###,###.00", kNumberMask},
    {u"#####", kNumberMask},
    {u"###-##-####", kTextMask},
    {u"MM/DD/YY", kDateMask},
    {u"DD/MM/YY", kDateMask},
    {u"MM/DD/YYYY", kDateMask},
    {u"DD/MM/YYYY", kDateMask},
    {u"DD/MMM/YY", kDateMask},
    {u"JJJ/YY", kDateMask},
    {u"JJJ/YYYY", kDateMask},
    {u"HH:MM:SS", kTimeMask},
    {u"HH:MM:SS:FFF", kTimeMask},
    {u"HH:MM:SS:FFFFFF", kTimeMask},
    {u"MM/DD/YY HH:MM:SS", kDateTimeMask},
    {u"DD/MM/YY HH:MM:SS", kDateTimeMask},
    {u"MM/DD/YYYY HH:MM:SS", kDateTimeMask},
    {u"DD/MM/YYYY HH:MM:SS", kDateTimeMask},
    {u"DD/MMM/YY HH:MM:SS", kDateTimeMask},
    {u"JJJ/YY HH:MM:SS", kDateTimeMask},
    {u"JJJ/YYYY HH:MM:SS", kDateTimeMask},
    {u"DD/MM/YY HH:MM:SS:FFFFFF", kDateTimeMask},
};

constexpr CatalogTableEntry kCatalogTables[] = {
    {kTablesCatalog, u"vqcatt_x", kTableColumns},
    {kColumnsCatalog, u"vqcatc_x", kColumnColumns},
    {kFormatsCatalog, u"vqcatf_x", kFormatColumns, kDefaultDisplayFormats, 5},
    {kValidationsCatalog, u"vqcatv_x", kValidationColumns},
    {kEditStylesCatalog, u"vqcate_x", kEditStyleColumns, kDefaultEditMasks, 10},
};

}  // namespace

std::span<const CatalogTableEntry> CatalogTables() {
    return kCatalogTables;
}

const CatalogTableEntry* FindCatalogTable(std::u16string_view name) {
    for (const CatalogTableEntry& table : kCatalogTables)
        if (platform::EqualsIgnoringCase(table.name, name)) return &table;
    return nullptr;
}

}  // namespace vq::ado
