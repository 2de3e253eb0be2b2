/*
 * Builds a page in memory where there is no window to create. The constructor looks up the page's
 * first and last control id and fills a platform::MemoryPage with a control for each id between
 * them, and the other methods read or change that same page. The two tables stand in for the
 * dialog resources, which are not read here, so a change to a page's controls or styles has to be
 * repeated in them.
 */
#include "tests/adonet/profile/page_window.h"

#include "adonet/resources/control_ids.h"
#include "platform/posix/memory_page.h"
#include "platform/text.h"

namespace vq::test {
namespace {

// The ids of a page's controls follow one another.
const std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> kControlsOfPage = {
    {IDD_CONNECTION, {IDC_PROFILE, IDC_CONNECT_AS_LABEL}},
    {IDD_SYSTEM, {IDC_CATALOG_OWNER, IDC_CONFIG_SECTION}},
    {IDD_TRANSACTION, {IDC_MAX_BLOB_SIZE, IDC_BIND_PROCEDURE_INPUT}},
    {IDD_SYNTAX, {IDC_DELIMIT_IDENTIFIER, IDC_ADDITIONAL_DBPARMS}},
    {IDD_DRIVER_SPECIFIC, {IDC_CLIENT_ID, IDC_FAILOVER_PARTNER}},
};

// Those whose styles in the dialog resources make a difference here.
const std::map<std::int32_t, platform::MemoryControl> kStyledControls = {
    {IDC_NAMESPACE, {.textIsEditable = false, .sorted = true}},
    {IDC_PROVIDER, {.textIsEditable = false, .sorted = true}},
    {IDC_DATA_SOURCE, {.sorted = true}},
    {IDC_CONNECT_AS, {.sorted = true, .visible = false}},
    {IDC_CONNECT_AS_LABEL, {.visible = false}},
    {IDC_ADO_RELEASE, {.textIsEditable = false}},
    {IDC_DATA_LINK, {.enabled = false}},
    {IDC_DATA_LINK_BROWSE, {.enabled = false}},
    {IDC_ISOLATION, {.textIsEditable = false, .sorted = true}},
    {IDC_OUTER_JOIN_SYNTAX, {.textIsEditable = false}},
};

}  // namespace

struct PageWindow::State {
    // Lives on the heap behind state_, so the address that Handle() gives out stays the same until
    // the PageWindow is destroyed.
    platform::MemoryPage page;
};

PageWindow::PageWindow(platform::ModuleHandle /*module*/, std::int32_t dialogId, EventHandler onEvent)
    : state_(std::make_unique<State>()) {
    // A dialog id that is not in the table makes at() throw std::out_of_range.
    const auto [first, last] = kControlsOfPage.at(dialogId);
    // The last id belongs to the page too.
    for (std::int32_t id = first; id <= last; ++id) {
        state_->page.controls[id] =
            kStyledControls.contains(id) ? kStyledControls.at(id) : platform::MemoryControl();
    }
    state_->page.onEvent = std::move(onEvent);
}

// Defined here because unique_ptr needs the complete State to delete it.
PageWindow::~PageWindow() = default;

platform::WindowHandle PageWindow::Handle() const {
    return &state_->page;
}

bool PageWindow::IsEnabled(std::int32_t control) const {
    // The control has to be one of this page; at() throws for another.
    return state_->page.controls.at(control).enabled;
}

bool PageWindow::IsVisible(std::int32_t control) const {
    return state_->page.controls.at(control).visible;
}

std::vector<std::string> PageWindow::Items(std::int32_t control) const {
    std::vector<std::string> items;
    for (const std::u16string& item : state_->page.controls.at(control).items)
        items.push_back(platform::Utf16ToUtf8(item));
    return items;
}

void PageWindow::OfferDataLinkFile(const std::u16string& file) {
    state_->page.dataLinkFile = file;
}

}  // namespace vq::test
