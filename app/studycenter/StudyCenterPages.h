#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL {

enum class StudyCenterPageType { LearningReport = 0, GameSettings = 1, ChooseProgress = 2 };
enum class ChapterColor { Blue = 0, Purple = 1, Green = 2 };

// What the chapter sheet shows of one chapter.
struct ChapterPageData {
    ChapterColor Color = ChapterColor::Blue;
    std::string Title;
    std::vector<int> Characters;
    std::string ButtonText;
    bool IsRedButton = false;
};

// The window's services handed to every page: the chapter sheet, the warning window and the
// login and offline checks. A request that is not bound does nothing.
class StudyCenterProxy {
public:
    std::function<void(const ChapterPageData&, std::function<void(bool)>)> showChapterRequest;
    std::function<void(std::function<void(bool)>)> showWarningRequest;

    static ChapterPageData BuildChapterData(int chapter, ChapterColor color, std::string buttonText, bool isRedButton);
    void ShowChapterPage(int chapter, ChapterColor color, std::string buttonText, bool isRedButton,
                         std::function<void(bool)> confirm);
    // Runs the callback when a user is logged in, after a login when none is.
    void CheckLogin(std::function<void()> callback, const std::string& accessPoint);
    void ShowPopupWindow(const std::string& mainText, const std::string& confirmText, std::function<void(bool)> callback,
                         const std::string& subText);
    void ShowOfflinePopup();
    void ShowWarningWindow(std::function<void(bool)> callback);
};

// One tab's page.
class PageBase : public engine::Behaviour {
public:
    virtual StudyCenterPageType PageType() const = 0;
    virtual void Initialize(StudyCenterProxy* proxy) { _proxy = proxy; }
    virtual void SetupLayout() {}
    void Toggle(bool on);

protected:
    StudyCenterProxy* _proxy = nullptr;
};

// The tab bar: each tab shows one page; the settings page lays out once, the others on every showing.
class PageTabs : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::ui::Button> visual;
        engine::Ref<PageBase> page;
        engine::Ref<engine::ui::Image> face;
        engine::Ref<engine::ui::Text> label;
        bool firstTime = true;
    };
    std::vector<Tab> tabs;
    int CurrentIndex = 0;

    void Initialize(StudyCenterProxy* proxy, int startIndex, std::function<void(int)> tap);
    void ToggleTo(int index);
    static const char* GetTapName(int index);

private:
    void ToggleTab(Tab& tab, bool on);
};

// The sheet of one chapter's characters with one action button.
class ChapterPage : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::Transform> characterParent;

    void Setup();
    void Show(const ChapterPageData& data, std::function<void(bool)> callback);
    void Close();
    const std::vector<engine::Ref<engine::GameObject>>& Chips() const { return _chips; }

private:
    void HandleOnButtonTap();
    void OnTapClose();
    std::function<void(bool)> _callback;
    std::vector<engine::Ref<engine::GameObject>> _chips;
    bool _wired = false;
};

// A confirm/cancel question over the window.
class WarningWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> confirm;
    engine::Ref<engine::ui::Button> cancel;

    void Show(std::function<void(bool)> callback);

private:
    void ClosePage(bool confirmed);
    std::function<void(bool)> _callback;
    bool _initialized = false;
};

// The report: learnt and mastered characters, learning days, the learnt share and one lesson's
// characters by band.
class LearningReportWeChatBoard;

class LearningReportPage : public PageBase {
public:
    engine::Ref<LearningReportWeChatBoard> wechatBoard;
    engine::Ref<engine::ui::Text> _learnedCharacters, _masteredCharacters, _learnedDays, _completeRate;
    engine::Ref<engine::ui::Image> _completeRateProgress;
    engine::Ref<engine::GameObject> _dailyReportLearnCharacters;
    engine::Ref<engine::ui::Text> _lessonTitle;
    engine::Ref<engine::Transform> _characterParent;
    engine::Ref<engine::ui::Button> checkNewReportButton, checkAllReportsButton;

    StudyCenterPageType PageType() const override { return StudyCenterPageType::LearningReport; }
    void SetupLayout() override;
    void ResetData();
    void FillReportData();

private:
    void WireButtons(bool hasReport);
};

// One setting row: a switch, a row of choices or a button, for one key of the child's settings.
class GameSettingsItemUI : public engine::Behaviour {
public:
    enum class UIType { MultiChoice = 0, Toggle = 1, Button = 2 };
    std::string key;
    UIType type = UIType::Toggle;
    int buttonType = 0;
    std::vector<engine::Ref<engine::ui::Button>> choices;
    engine::Ref<engine::ui::Text> valueText;
    std::string HintText;
    engine::Ref<engine::ui::Button> hintButton;
    // Where the row's hint was tapped, its key and text, and whether its bubble opens upwards.
    using HintTap = std::function<void(const engine::Vector3& position, const std::string& key, const std::string& hint, bool upper)>;
    // Set by the page (the row's type and value) or by the rest-time window (the row and value).
    std::function<void(UIType, int)> changeRequest;
    std::function<void(GameSettingsItemUI*, int)> customChangeRequest;

    void Setup(int value, std::function<void(UIType, int)> request, HintTap hintTap = {});
    void SetAsLastItem() { _isLastItem = true; }
    bool IsLastItem() const { return _isLastItem; }
    void OnClickHintButton();
    void CustomSetup(int value, std::function<void(GameSettingsItemUI*, int)> request);
    void SetValue(int value);
    int Value() const { return _value; }

private:
    void DoSetup();
    void SendChangeValueRequest(int value);
    int _value = 0;
    HintTap _hintTap;
    bool _isLastItem = false;
};

// The rest periods at noon and at night.
class FreezeTimeSettingWindow : public engine::Behaviour {
public:
    static constexpr float EnableAlpha = 1.0f;
    static constexpr float DisableAlpha = 0.5f;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<GameSettingsItemUI> _enableNightItem, _nightStartItem, _nightEndItem;
    engine::Ref<GameSettingsItemUI> _enableNoonItem, _noonStartItem, _noonEndItem;

    void Show(std::function<void()> closed);
    void Hide();
    void HandleChangeValueRequest(GameSettingsItemUI* row, int target);
    // The opacity a choice label has now.
    float LabelAlpha(const GameSettingsItemUI* row, int index) const;

private:
    void Initialize();
    void RefreshVisual();
    std::function<void()> _closed;
    bool _nightEnabled = false, _noonEnabled = false;
    int _noonBegin = 1, _noonEnd = 0;
    bool _initialized = false;
};

class CacheManageWindow;

// The study settings: every change writes the child's setting at once.
class GameSettingsPage : public PageBase {
public:
    enum class ButtonType { UploadLog = 0, FreezeTime = 1, DownloadCache = 2 };
    std::vector<engine::Ref<GameSettingsItemUI>> items;
    engine::Ref<engine::ui::Text> _freezeTimeState;
    engine::Ref<FreezeTimeSettingWindow> _freezeTimeWindow;
    engine::Ref<CacheManageWindow> _cacheManageWindow;
    enum class HintPopupType { Below = 0, Upper = 1 };
    engine::Ref<engine::GameObject> _hintPopupBelow, _hintPopupUpper;
    engine::Ref<engine::Transform> _hintPopupBelowVisual, _hintPopupUpperVisual;
    // Hidden where the platform offers no eye protection.
    std::vector<engine::Ref<engine::GameObject>> _eyeProtectionItems;

    StudyCenterPageType PageType() const override { return StudyCenterPageType::GameSettings; }
    void Initialize(StudyCenterProxy* proxy) override;
    void SetupLayout() override;
    void RefreshFreezeTimeItem();
    void HandleOnHintTap(const engine::Vector3& position, const std::string& key, const std::string& hint, bool upper);
    void HandleOnHintPopupTap();
    void ToggleHint(HintPopupType type, bool on);

private:
    void HandleChange(GameSettingsItemUI* row, GameSettingsItemUI::UIType type, int value);
    void DoButtonLogic(ButtonType type);
    void DoUploadLogLogic();
};

// Every main and comprehensive lesson as a card, two to a row; a tap offers a new start point.
class ChooseProgressPage : public PageBase {
public:
    static constexpr int ShownRows = 3;
    engine::Ref<engine::Transform> _scrollContent;
    engine::Ref<engine::ui::Button> _previousButton, _nextButton;

    StudyCenterPageType PageType() const override { return StudyCenterPageType::ChooseProgress; }
    void Initialize(StudyCenterProxy* proxy) override;
    void SetupLayout() override;
    void HandleOnCardTap(int lessonId);
    void ChangeLessonProgressAsync(int lessonId);
    void UpdateProgressLabel();
    const std::vector<std::vector<int>>& Rows() const { return _rows; }
    // The row of the progress lesson, and the first row shown.
    int StartRow() const { return _startRow; }
    int FirstShownRow() const { return _firstRow; }
    // The cards of ShownRows rows from `first` (kept inside the list).
    void ShowRows(int first);

private:
    std::vector<std::vector<int>> _rows;
    int _startRow = 0;
    int _firstRow = 0;
};

// One tile per chapter, grouped by phase; a tile whose content is not on the device has a label.
class CacheManageWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> phaseParents[3];
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::Text> _status;

    void Initialize(StudyCenterProxy* proxy);
    void ToggleVisual(bool on);
    bool IsChapterDownloaded(int chapter) const;
    bool HasLabel(int chapter) const;
    bool Ready() const { return _generateGridsOver; }
    void ShowChapterPage(ChapterColor color, int chapter);
    void Download(int chapter);
    void Delete(int chapter);
    static std::vector<std::string> GetContentsInChapter(int chapter);

private:
    void CheckCacheState(std::function<void()> done);
    void GenerateGrids();
    void UpdateChapterLabel(int chapter);
    StudyCenterProxy* _proxy = nullptr;
    std::map<int, bool> _chapterCacheStates;
    std::map<int, engine::Ref<engine::GameObject>> _grids;
    std::map<int, engine::Ref<engine::GameObject>> _labels;
    bool _generateGridsOver = false;
    bool _initializing = false;
};

}  // namespace TB::QL
