#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/IInputBlocker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quillora::ContentTester {

// One row of the log window's list: a log file by its name below the log folder; a click hands
// over its full path.
class ContentTestLogWindowItem : public engine::Behaviour {
public:
    void Initialize(const std::string& path, std::function<void(const std::string&)> callback);
    const std::string& Path() const { return _path; }
    // The name the row shows: the path without the log folder and its separator.
    static std::string DisplayName(const std::string& path, const std::string& folder);

private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _nameText;
    std::string _path;
    std::function<void(const std::string&)> _callback;
    bool _wired = false;
    ENGINE_FIELDS()
};

// The testers' window over the content-test logs, made from its template by the QA panel: the
// list of log files, one file shown as coloured entries, sharing its text and deleting every log.
// Blocks taps and swipes while it lives. Main thread only.
class ContentTestLogWindow : public engine::Behaviour, public TB::QL::Core::IInputBlocker {
public:
    static constexpr const char* TemplateName = "ContentTester/ContentTestLogWindow";

    ContentTestLogWindow();
    ~ContentTestLogWindow() override;

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    void OnChooseItem(const std::string& path);
    void OnClose();
    void OnShare();
    void OnClean();
    void OnConfirmClean();
    void OnCancelClean();

    // What the window shows, for the runner and the tests.
    std::vector<std::string> ListedNames() const;
    std::vector<std::string> ShownEntries() const;
    bool ShowsList() const;
    bool ShowsContent() const;
    bool ShowsCleanConfirmation() const;
    const std::string& Title() const;
    const std::string& OpenText() const { return _openText; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool FindParts();
    void FillList();

    engine::Ref<engine::GameObject> _listView, _contentView, _cleanConfirm;
    engine::Ref<ContentTestLogWindowItem> _itemTemplate;
    engine::Ref<engine::ui::Text> _firstRow, _title;
    std::vector<engine::Ref<engine::ui::Text>> _rows;
    std::vector<engine::Ref<ContentTestLogWindowItem>> _items;
    std::string _openText;
    bool _blocking = false;
    ENGINE_FIELDS()
};

}  // namespace Quillora::ContentTester
