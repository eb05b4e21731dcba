/*
 * Runs a window that switches between a list of log files and the text of one of them. Start
 * blocks input, looks up the template's named parts, wires the buttons and fills the list with one
 * row per file. A click on a row comes back through its callback to OnChooseItem, which reads the
 * file into _openText and spreads its entries over a pool of text rows. Sharing and the query
 * methods then work from that state. OnClose steps back from the text to the list first, and
 * destroys the window when the list is already showing.
 */
#include "app/qa/Tools/ContentTestLogWindow.h"

#include <algorithm>

#include "TBFramework/TBBase/Native/TBBaseNativeSharing.h"
#include "app/core/InputBlocker.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "app/qa/ContentTestLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillora::ContentTester {

using TB::QL::QA::FindNamed;
using TB::QL::QA::FindNamedComponent;

// The folder has to come without a trailing separator, because one more character is dropped after
// it: "/logs/a.txt" with "/logs" becomes "/a.txt" and then "a.txt".
std::string ContentTestLogWindowItem::DisplayName(const std::string& path, const std::string& folder) {
    std::string name = path;
    if (name.rfind(folder, 0) == 0) name.erase(0, folder.size());
    if (!name.empty()) name.erase(0, 1);
    return name;
}

// May be called again on the same row: _wired keeps the button at one listener, and that listener
// reads _callback and _path at the time of the click, so the latest values apply.
void ContentTestLogWindowItem::Initialize(const std::string& path, std::function<void(const std::string&)> callback) {
    _path = path;
    _callback = std::move(callback);
    if (!_button) _button = gameObject()->GetComponent<engine::ui::Button>();
    if (!_nameText) _nameText = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    if (_nameText) _nameText->SetText(DisplayName(path, ContentTestLogger::SavePath().string()));
    if (_button && !_wired) {
        _wired = true;
        _button->onClick().AddListener([this] {
            if (_callback) _callback(_path);
        });
    }
}

ContentTestLogWindow::ContentTestLogWindow() = default;
ContentTestLogWindow::~ContentTestLogWindow() = default;

// Looks everything up before wiring anything, so an incomplete template ends with no listeners and
// with _listView, _contentView and _cleanConfirm still null. The methods that test those
// references then do nothing or answer false.
bool ContentTestLogWindow::FindParts() {
    auto* root = transform();
    auto* list = FindNamed(root, "ListView");
    auto* content = FindNamed(root, "ContentView");
    auto* confirm = FindNamed(root, "CleanConfirmation");
    auto* item = FindNamed(root, "LogItem");
    _firstRow = FindNamedComponent<engine::ui::Text>(root, "ContentRow");
    _title = FindNamedComponent<engine::ui::Text>(root, "Title");
    // The order matters: found[0] to found[4] below are matched to their handlers by position in
    // this list.
    const char* buttons[] = {"CloseButton", "ShareButton", "CleanButton", "ConfirmCleanButton", "CancelCleanButton"};
    std::vector<engine::ui::Button*> found;
    for (const char* name : buttons) found.push_back(FindNamedComponent<engine::ui::Button>(root, name));
    if (!list || !content || !confirm || !item || !_firstRow || !_title ||
        std::any_of(found.begin(), found.end(), [](auto* b) { return !b; })) {
        engine::Debug::LogError(std::string("ContentTestLogWindow: the template ") + TemplateName + " is incomplete.");
        return false;
    }
    _listView = list->gameObject();
    _contentView = content->gameObject();
    _cleanConfirm = confirm->gameObject();
    _itemTemplate = item->gameObject()->GetComponent<ContentTestLogWindowItem>();
    if (!_itemTemplate) _itemTemplate = item->gameObject()->AddComponent<ContentTestLogWindowItem>();
    found[0]->onClick().AddListener([this] { OnClose(); });
    found[1]->onClick().AddListener([this] { OnShare(); });
    found[2]->onClick().AddListener([this] { OnClean(); });
    found[3]->onClick().AddListener([this] { OnConfirmClean(); });
    found[4]->onClick().AddListener([this] { OnCancelClean(); });
    // The template's own row is the first of the pool; OnChooseItem adds copies behind it.
    _rows = {_firstRow};
    return true;
}

void ContentTestLogWindow::Start() {
    // Blocking starts before the parts are looked up, so a window with an incomplete template
    // blocks input too, until OnDestroy takes the blocker away.
    TB::QL::Core::InputBlocker::AddBlocker(this);
    _blocking = true;
    if (!FindParts()) return;
    std::string folder = ContentTestLogger::SavePath().string();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    _title->SetText("日志位置：" + folder);
    _listView->SetActive(true);
    _contentView->SetActive(false);
    _cleanConfirm->SetActive(false);
    FillList();
}

// Removes the blocker only if Start added it, since an object can be destroyed before it has
// started.
void ContentTestLogWindow::OnDestroy() {
    if (_blocking) TB::QL::Core::InputBlocker::RemoveBlocker(this);
    _blocking = false;
}

// The template row serves the first path and copies under the same parent serve the others: three
// logs make two copies.
void ContentTestLogWindow::FillList() {
    const auto paths = ContentTestLogReader::GetLogPathList();
    if (paths.empty()) {
        // Nothing to list: the template row would show a file that is not there.
        engine::Destroy(_itemTemplate->gameObject());
        _itemTemplate = nullptr;
        return;
    }
    const auto choose = [this](const std::string& path) { OnChooseItem(path); };
    _items = {_itemTemplate};
    _itemTemplate->Initialize(paths.front().string(), choose);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        auto* copy = engine::Instantiate(_itemTemplate->gameObject(), _itemTemplate->transform()->parent());
        auto* item = copy->GetComponent<ContentTestLogWindowItem>();
        item->Initialize(paths[i].string(), choose);
        _items.emplace_back(item);
    }
}

// The row pool grows to the longest file opened and never shrinks. After a file of five entries,
// one of two entries reuses rows 0 and 1 and hides rows 2 to 4; a file without entries hides all
// of them, the first included.
void ContentTestLogWindow::OnChooseItem(const std::string& path) {
    if (!_contentView) return;
    _openText = ContentTestLogReader::GetLogContent(path);
    _listView->SetActive(false);
    _contentView->SetActive(true);
    const auto entries = ContentTestLogger::ColorLogFileText(_openText, true);
    while (_rows.size() < entries.size()) {
        auto* copy = engine::Instantiate(_firstRow->gameObject(), _firstRow->transform()->parent());
        _rows.emplace_back(copy->GetComponent<engine::ui::Text>());
    }
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (!_rows[i]) continue;
        const bool used = i < entries.size();
        if (used) _rows[i]->SetText(entries[i]);
        _rows[i]->gameObject()->SetActive(used);
    }
}

// Closing has two levels: from an open file it returns to the list and forgets the text, and from
// the list it ends the window.
void ContentTestLogWindow::OnClose() {
    if (_contentView && _contentView->activeSelf()) {
        _openText.clear();
        _contentView->SetActive(false);
        _listView->SetActive(true);
        return;
    }
    engine::Destroy(gameObject());
}

// Shares the text as it was read from the file, not the coloured entries on the rows, and does
// nothing while the list is showing.
void ContentTestLogWindow::OnShare() {
    if (_contentView && _contentView->activeSelf()) TB::Base::TBBaseNativeSharing::Instance()->Share(_openText);
}

void ContentTestLogWindow::OnClean() {
    if (_cleanConfirm) _cleanConfirm->SetActive(true);
}

// The window goes away together with the logs, because its rows would still name the deleted
// files.
void ContentTestLogWindow::OnConfirmClean() {
    ContentTestLogReader::DeleteAllLogs();
    engine::Destroy(gameObject());
}

void ContentTestLogWindow::OnCancelClean() {
    if (_cleanConfirm) _cleanConfirm->SetActive(false);
}

std::vector<std::string> ContentTestLogWindow::ListedNames() const {
    std::vector<std::string> names;
    for (const auto& item : _items)
        if (item) names.push_back(ContentTestLogWindowItem::DisplayName(item->Path(), ContentTestLogger::SavePath().string()));
    return names;
}

std::vector<std::string> ContentTestLogWindow::ShownEntries() const {
    std::vector<std::string> shown;
    if (!ShowsContent()) return shown;
    // Rows left over from a longer file stay in the pool with their old text, so inactive ones
    // must be skipped.
    for (const auto& row : _rows)
        if (row && row->gameObject()->activeSelf()) shown.push_back(row->text());
    return shown;
}

bool ContentTestLogWindow::ShowsList() const { return _listView && _listView->activeSelf(); }
bool ContentTestLogWindow::ShowsContent() const { return _contentView && _contentView->activeSelf(); }
bool ContentTestLogWindow::ShowsCleanConfirmation() const { return _cleanConfirm && _cleanConfirm->activeSelf(); }

const std::string& ContentTestLogWindow::Title() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::string none;
    return _title ? _title->text() : none;
}

}  // namespace Quillora::ContentTester
