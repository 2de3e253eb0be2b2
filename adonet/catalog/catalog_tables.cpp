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

constexpr CatalogTable kCatalogTables[] = {
    {u"vqcattbl", kTableColumns},      {u"vqcatcol", kColumnColumns},    {u"vqcatfmt", kFormatColumns},
    {u"vqcatvld", kValidationColumns}, {u"vqcatedt", kEditStyleColumns},
};

}  // namespace

std::span<const CatalogTable> CatalogTables() {
    return kCatalogTables;
}

const CatalogTable* FindCatalogTable(std::u16string_view name) {
    for (const CatalogTable& table : kCatalogTables)
        if (platform::EqualsIgnoringCase(table.name, name)) return &table;
    return nullptr;
}

}  // namespace vq::ado
