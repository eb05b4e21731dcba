/*
 * Builds the study window's object tree and runs the window while it is open. The builders nest:
 * the window's builder calls one for each tab page and for the guide, and a null from one of these
 * makes the whole build return null. Initialize then publishes the window as the current instance,
 * creates the proxy through which pages open the chapter sheet and the warning, and gives the tab
 * bar its start index. Page, visibility and instance sit in one static state, which tab taps, the
 * guide, Hide and OnDestroy have to keep in step with the window.
 */
#include "app/studycenter/StudyCenter.h"

#include <fmt/format.h>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/MainHubMenuType.h"
#include "app/data/QLGameSettings.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/ShellLinks.h"
#include "app/studycenter/LearningReportWeChatBoard.h"
#include "app/studycenter/StudyCenterData.h"
#include "app/studycenter/StudyCenterGuide.h"
#include "app/studycenter/StudyCenterScreens.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using Common::Popup::QLPopupTemplates;
using DataManagement::QLGameSettings;
using engine::ui::Button;
using engine::ui::Text;

struct StudyCenterState {
    bool onScreen = false;
    // Not owned. OnDestroy has to clear it, or static callers would reach a destroyed window.
    StudyCenter* instance = nullptr;
    int page = 0;
};

// The reset callback calls State() again, so it may run only once both statics have been
// initialised.
StudyCenterState& State() {
    static StudyCenterState state;
    static const engine::StaticStateReset reset("TB::QL::StudyCenter", [] {
        State().onScreen = false;
        State().instance = nullptr;
        State().page = 0;
    });
    return state;
}

}  // namespace

// Null when the component, the share board or Finish fails; BuildWindow then gives up the whole
// window. The pointers bound here are the ones the page later writes its figures into, so the node
// paths have to match the screen's own.
LearningReportPage* StudyCenter::BuildReportPage(engine::Transform* area) {
    StudyCenterScreen screen("LearningReportPage", area);
    auto* report = screen.Add<LearningReportPage>();
    if (!report) return nullptr;
    report->_learnedCharacters = screen.Get<Text>("Figure0/Value");
    report->_masteredCharacters = screen.Get<Text>("Figure1/Value");
    report->_learnedDays = screen.Get<Text>("Figure2/Value");
    report->_completeRate = screen.Get<Text>("Figure3/Value");
    report->_completeRateProgress = screen.Get<engine::ui::Image>("CompleteRateBar/Fill");
    // The field holds the game object rather than the transform, so the node has to be tested
    // before it is followed.
    if (auto* lesson = screen.Node("DailyReportLearnCharacters")) report->_dailyReportLearnCharacters = lesson->gameObject();
    report->_lessonTitle = screen.Get<Text>("DailyReportLearnCharacters/Title");
    report->_characterParent = screen.Node("DailyReportLearnCharacters/Characters");
    report->checkNewReportButton = screen.Get<Button>("DailyReportLearnCharacters/CheckNewReportButton");
    report->checkAllReportsButton = screen.Get<Button>("DailyReportLearnCharacters/CheckAllReportsButton");
    // The board is placed under the finished component's own transform, not looked up by a path on
    // this screen.
    report->wechatBoard = LearningReportWeChatBoard::Place(report->transform());
    if (!report->wechatBoard) return nullptr;
    return screen.Finish() ? report : nullptr;
}

namespace {

// What a settings row drives; its label and buttons are the file's.
struct RowSpec {
    const char* name;
    const char* key;
    GameSettingsItemUI::UIType type;
    // Used by rows of type Button: a GameSettingsPage::ButtonType cast to int. Other rows leave it
    // at 0.
    int buttonType = 0;
    const char* hint = nullptr;  // the page's rows explain themselves in a bubble
};

// Adds the settings component to the row's node and fills it from the spec. A MultiChoice row
// collects its numbered buttons; other types have exactly one entry in `choices`, so a choice's
// position in the list is its index. Null when the component can't be added.
GameSettingsItemUI* BindRow(StudyCenterScreen& screen, const RowSpec& rowSpec) {
    auto* item = screen.Add<GameSettingsItemUI>(rowSpec.name);
    if (!item) return nullptr;
    const std::string path = rowSpec.name;
    item->key = rowSpec.key;
    item->type = rowSpec.type;
    item->buttonType = rowSpec.buttonType;
    if (rowSpec.type == GameSettingsItemUI::UIType::MultiChoice) {
        // The first choice is fetched through the screen by its full path; the later ones are
        // probed below, where not finding one is the normal end of the loop.
        item->choices.emplace_back(screen.Get<Button>(path + "/Choice0"));
        // Stops at the first missing number, so the nodes must be numbered without gaps: with
        // Choice1, Choice2 and Choice4 present, Choice4 is never bound.
        for (int i = 1; auto* choice = item->transform()->Find(fmt::format("Choice{}", i)); ++i)
            item->choices.emplace_back(choice->gameObject()->GetComponent<Button>());
    } else {
        auto* button = screen.Get<Button>(path + "/Button");
        item->choices.emplace_back(button);
        // A toggle shows its state on its own button, so the button's label doubles as the value
        // text.
        if (button && rowSpec.type == GameSettingsItemUI::UIType::Toggle) item->valueText = QLPopupTemplates::ButtonLabel(button);
    }
    // Rows without a hint, such as those of the rest-time window, keep both hint fields unset.
    if (rowSpec.hint) {
        item->HintText = rowSpec.hint;
        item->hintButton = screen.Get<Button>(path + "/HintButton");
    }
    return item;
}

// The six rows are stored without a test of each; whether the window is returned depends on
// Finish.
FreezeTimeSettingWindow* BuildFreezeTimeWindow(engine::Transform* page) {
    StudyCenterScreen screen("FreezeTimeSettingWindow", page);
    auto* component = screen.Add<FreezeTimeSettingWindow>();
    if (!component) return nullptr;
    component->_closeButton = screen.Get<Button>("CloseButton");
    using UI = GameSettingsItemUI::UIType;
    // The braces fill RowSpec by position: name, key, type. The button type stays 0 and the hint
    // null, as these rows have neither.
    component->_enableNoonItem = BindRow(screen, {"EnableNoon", QLGameSettings::NoonFreezeTimeEnableKey, UI::Toggle});
    component->_noonStartItem = BindRow(screen, {"NoonStart", QLGameSettings::NoonFreezeTimeBeginKey, UI::MultiChoice});
    component->_noonEndItem = BindRow(screen, {"NoonEnd", QLGameSettings::NoonFreezeTimeEndKey, UI::MultiChoice});
    component->_enableNightItem = BindRow(screen, {"EnableNight", QLGameSettings::NightFreezeTimeEnableKey, UI::Toggle});
    component->_nightStartItem = BindRow(screen, {"NightStart", QLGameSettings::NightFreezeTimeBeginKey, UI::MultiChoice});
    component->_nightEndItem = BindRow(screen, {"NightEnd", QLGameSettings::NightFreezeTimeEndKey, UI::MultiChoice});
    return screen.Finish() ? component : nullptr;
}

CacheManageWindow* BuildDownloads(engine::Transform* page) {
    StudyCenterScreen screen("CacheManageWindow", page);
    auto* component = screen.Add<CacheManageWindow>();
    if (!component) return nullptr;
    component->_backButton = screen.Get<Button>("BackButton");
    component->_status = screen.Get<Text>("Status");
    // Node names count from 1 and the array from 0: Phase1 goes to phaseParents[0], Phase3 to
    // phaseParents[2].
    for (int i = 0; i < 3; ++i) component->phaseParents[i] = screen.Node(fmt::format("Phase{}", i + 1));
    return screen.Finish() ? component : nullptr;
}

// The hint bubble at `name`: its visual part is moved to the tapped hint button.
void BindHintBubble(StudyCenterScreen& screen, const char* name, engine::Ref<engine::GameObject>& bubble,
                    engine::Ref<engine::Transform>& visual) {
    if (auto* node = screen.Node(name)) bubble = node->gameObject();
    visual = screen.Node(std::string(name) + "/Visual");
}

// Binds the rows from one table, then builds the rest-time and download windows under the page's
// own transform. Either of those two failing fails the page.
GameSettingsPage* BuildSettings(engine::Transform* area) {
    StudyCenterScreen screen("GameSettingsPage", area);
    auto* settings = screen.Add<GameSettingsPage>();
    if (!settings) return nullptr;
    using UI = GameSettingsItemUI::UIType;
    using Button = GameSettingsPage::ButtonType;
    // A row's place in this table is its place in `items`. Rows that change a setting carry its
    // key; the last three open something instead and are told apart by their button type.
    const RowSpec rows[] = {
        {"BGMItem", QLGameSettings::BGMKey, UI::Toggle, 0, "打开后，学习时播放背景音乐。"},
        {"LearningTimeLimitItem", QLGameSettings::LearningTimeLimitKey, UI::MultiChoice, 0, "每天学到设定的时长后，会提醒孩子休息。"},
        {"LessonsPerDayItem", QLGameSettings::LessonsPerDayKey, UI::MultiChoice, 0, "每天最多可以学习的新课数量。"},
        {"SkipCharacterItem", QLGameSettings::SkipCharacterKey, UI::MultiChoice, 0, "课程中的汉字是否可以跳过不学。"},
        {"SkipReviewItem", QLGameSettings::SkipReviewKey, UI::Toggle, 0, "打开后，孩子可以跳过复习环节。"},
        {"WritingCountItem", QLGameSettings::WritingCountKey, UI::Toggle, 0, "打开后，每个汉字要书写两遍。"},
        {"AntiBlueRayItem", QLGameSettings::AntiBlueRayKey, UI::Toggle, 0, "打开后，屏幕会减少蓝光，保护孩子的眼睛。"},
        {"FreezeTimeItem", "", UI::Button, static_cast<int>(Button::FreezeTime), "在午休和夜间的设定时段，会提醒孩子休息。"},
        {"DownloadCacheItem", "", UI::Button, static_cast<int>(Button::DownloadCache), "下载或删除各章的课程内容。"},
        {"UploadLogItem", "", UI::Button, static_cast<int>(Button::UploadLog), "遇到问题时，上传日志帮助我们查找原因。"},
    };
    for (const auto& rowSpec : rows) settings->items.emplace_back(BindRow(screen, rowSpec));
    // The eye protection row is listed a second time here, as a game object, so that the page can
    // handle it apart from the other rows.
    if (auto* eye = screen.Node("AntiBlueRayItem")) settings->_eyeProtectionItems.emplace_back(eye->gameObject());
    settings->_freezeTimeState = screen.Get<Text>("FreezeTimeItem/State");
    BindHintBubble(screen, "HintPopupBelow", settings->_hintPopupBelow, settings->_hintPopupBelowVisual);
    BindHintBubble(screen, "HintPopupUpper", settings->_hintPopupUpper, settings->_hintPopupUpperVisual);
    settings->_freezeTimeWindow = BuildFreezeTimeWindow(settings->transform());
    settings->_cacheManageWindow = BuildDownloads(settings->transform());
    // Finish is still called for this screen on the failing path; the comma operator drops its
    // result and returns null.
    if (!settings->_freezeTimeWindow || !settings->_cacheManageWindow) return screen.Finish(), nullptr;
    return screen.Finish() ? settings : nullptr;
}

// Binds the parent for the content and the two paging buttons; no lesson entries are created at
// this point.
ChooseProgressPage* BuildStartPoint(engine::Transform* area) {
    StudyCenterScreen screen("ChooseProgressPage", area);
    auto* component = screen.Add<ChooseProgressPage>();
    if (!component) return nullptr;
    component->_scrollContent = screen.Node("Content");
    component->_previousButton = screen.Get<Button>("PreviousButton");
    component->_nextButton = screen.Get<Button>("NextButton");
    return screen.Finish() ? component : nullptr;
}

// Page order matters: a page's position in `_pageList` decides which page and tab its button leads
// to in StudyCenterGuide::Initialize.
StudyCenterGuide* BuildGuide(engine::Transform* root) {
    StudyCenterScreen screen("StudyCenterGuide", root);
    auto* guide = screen.Add<StudyCenterGuide>();
    if (!guide) return nullptr;
    guide->_mask = screen.Get<engine::ui::Image>("");
    for (int i = 0; i < 3; ++i) {
        const std::string page = fmt::format("Page{}", i);
        auto* component = screen.Add<StudyCenterGuidePage>(page);
        // Stopping at the first page that can't be added keeps the list free of gaps, so positions
        // still equal page numbers.
        if (!component) break;
        component->_dialogue = screen.Node(page + "/Dialogue");
        component->_confirmButton = screen.Get<engine::ui::Button>(page + "/ConfirmButton");
        guide->_pageList.emplace_back(component);
    }
    return screen.Finish() ? guide : nullptr;
}

// Creates the window component first, then the tab bar and its pages, then the overlays. Each
// child builder receives a transform of this screen as its parent, so that node must exist before
// the call.
engine::GameObject* BuildWindow(engine::Transform* parent) {
    StudyCenterScreen screen("StudyCenter", parent);
    auto* window = screen.Add<StudyCenter>();
    if (!window) return nullptr;
    auto* tabs = screen.Add<PageTabs>("PageTabs");
    engine::Transform* area = screen.Node("MainPage");
    if (!tabs || !area) return screen.Finish();
    // This order defines the page indices used everywhere else: 0 report, 1 settings, 2 start
    // point. The names below must follow the same order, or a tab would open another tab's page.
    PageBase* pages[] = {StudyCenter::BuildReportPage(area), BuildSettings(area), BuildStartPoint(area)};
    const char* names[] = {"ReportTab", "SettingsTab", "StartPointTab"};
    for (int i = 0; i < 3; ++i) {
        auto* button = screen.Get<Button>(std::string("PageTabs/") + names[i]);
        if (!button || !pages[i]) return screen.Finish(), nullptr;
        tabs->tabs.push_back({button, pages[i], button->gameObject()->GetComponent<engine::ui::Image>(), QLPopupTemplates::ButtonLabel(button), true});
        // Every page starts hidden. The one to show is chosen later, when Initialize gives the tab
        // bar its start index.
        pages[i]->gameObject()->SetActive(false);
    }
    window->tabs = tabs;
    window->mainPage = area->gameObject();
    if (auto* chapter = screen.Add<ChapterPage>("ChapterPage")) {
        window->chapterPage = chapter;
        chapter->background = screen.Get<engine::ui::Image>("ChapterPage/Card");
        chapter->titleText = screen.Get<Text>("ChapterPage/Card/Title");
        chapter->characterParent = screen.Node("ChapterPage/Card/Characters");
        chapter->button = screen.Get<Button>("ChapterPage/Card/ActionButton");
        chapter->_closeButton = screen.Get<Button>("ChapterPage/Card/CloseButton");
    }
    if (auto* warning = screen.Add<WarningWindow>("WarningWindow")) {
        window->warningWindow = warning;
        warning->confirm = screen.Get<Button>("WarningWindow/Card/ConfirmButton");
        warning->cancel = screen.Get<Button>("WarningWindow/Card/CancelButton");
    }
    window->_closeButton = screen.Get<Button>("CloseButton");
    window->_studyCenterGuide = BuildGuide(screen.root()->transform());
    // The window's methods tolerate a missing guide, but the builder does not: without one there
    // is no window.
    if (!window->_studyCenterGuide) return screen.Finish(), nullptr;
    return screen.Finish();
}

}  // namespace

void StudyCenter::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplatePath, &BuildWindow); }

StudyCenter* StudyCenter::Instance() { return State().instance; }

bool StudyCenter::IsOnScreen() { return State().onScreen; }

// The early return means each change is announced once: Hide followed by OnDestroy raises a single
// false. The flag is written before the events go out, so a listener that asks IsOnScreen gets the
// new value.
void StudyCenter::SetOnScreen(bool onScreen) {
    if (State().onScreen == onScreen) return;
    State().onScreen = onScreen;
    Common::ShellLinks::StudyCenterVisibilityChanged().Invoke(onScreen);
    // The study-time limit hears the window as a hub menu.
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(MainHubMenuType::StudyCenter,
                                                                                             onScreen);
}

engine::Event<bool>& StudyCenter::OnVisibilityChanged() { return Common::ShellLinks::StudyCenterVisibilityChanged(); }

void StudyCenter::Initialize(const std::any& param) {
    // Set before anything else because OnEnable marks the window visible only if it is already the
    // current instance.
    State().instance = this;
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing, and the page then falls back to 0.
    const auto* data = std::any_cast<Data>(&param);
    State().page = data ? data->StartPageIndex : 0;
    QLWindowBase::Initialize(param);
    // Has to exist before the tabs are initialised, since they receive its raw pointer. The window
    // owns it, so pages must not use it after the window is gone.
    _proxy = std::make_unique<StudyCenterProxy>();
    _proxy->showChapterRequest = [this](const ChapterPageData& chapter, std::function<void(bool)> confirm) {
        if (chapterPage) chapterPage->Show(chapter, std::move(confirm));
    };
    _proxy->showWarningRequest = [this](std::function<void(bool)> callback) {
        if (warningWindow) warningWindow->Show(std::move(callback));
    };
    if (_studyCenterGuide) _studyCenterGuide->Initialize([this](int index) { HandleGuideTab(index); });
    if (chapterPage) chapterPage->Setup();
    if (tabs) tabs->Initialize(_proxy.get(), State().page, [this](int index) { HandleOnTabTap(index); });
    if (mainPage) mainPage->SetActive(true);
    if (chapterPage) chapterPage->Close();
}

// Repeats the set-up with the existing proxy and the tab bar's own index, so the parent stays on
// the same page. Running it again relies on the guide replacing its button listeners rather than
// adding to them.
void StudyCenter::Refresh() {
    if (_studyCenterGuide) _studyCenterGuide->Initialize([this](int index) { HandleGuideTab(index); });
    if (chapterPage) chapterPage->Setup();
    if (tabs) tabs->Initialize(_proxy.get(), tabs->CurrentIndex, [this](int index) { HandleOnTabTap(index); });
}

void StudyCenter::HandleOnTabTap(int index) {
    // Logged before the switch, while CurrentIndex still names the tab being left: a tap on tab 2
    // from tab 0 logs tab 2's name, then tab 0's.
    if (tabs) QLAnalytics::LogStudyCenterChangePage(PageTabs::GetTapName(index), PageTabs::GetTapName(tabs->CurrentIndex));
    if (tabs) tabs->ToggleTo(index);
    State().page = index;
}

void StudyCenter::OnEnable() {
    if (State().instance == this) SetOnScreen(true);
}

// The same switch as a tap, but without the page-change log, because the guide moved the tab and
// not the parent.
void StudyCenter::HandleGuideTab(int index) {
    if (tabs) tabs->ToggleTo(index);
    State().page = index;
}

// Holds the answer until DoCloseWindowLogic delivers it. Without game settings the guide does not
// start, since there would be nowhere to record that it was shown.
void StudyCenter::DoLogic(std::function<void(bool confirm)> answer) {
    _answer = std::move(answer);
    // Once per child, even when left unfinished.
    auto* settings = DataManagement::RuntimeDataManager::GameSettings();
    if (settings && _studyCenterGuide && settings->GetItem(QLGameSettings::StudyCenterGuideKey, 0) == 0) {
        _studyCenterGuide->StartGuide();
        settings->SetItem(QLGameSettings::StudyCenterGuideKey, 1);
    }
}

void StudyCenter::DoCloseWindowLogic() {
    // The answer is moved into a local first, so the callback being run stays alive even if it
    // destroys this window. Closing always answers true; with no answer stored, nothing is called.
    if (auto answer = std::move(_answer)) answer(true);
}

void StudyCenter::Hide(std::function<void()> done) {
    QLWindowBase::Hide(std::move(done));
    // Visibility goes off as soon as the base call returns, whether or not `done` has run by then.
    SetOnScreen(false);
}

void StudyCenter::OnDestroy() {
    // Only the current instance may clear the state: if a newer window has already taken over, the
    // old one's destruction must not mark it closed. The pointer is cleared first, so listeners to
    // the event find no instance.
    if (State().instance == this) {
        State().instance = nullptr;
        SetOnScreen(false);
    }
    QLWindowBase::OnDestroy();
}

void StudyCenter::ToggleToPage(int pageIndex) {
    if (!State().onScreen) return;
    State().page = pageIndex;
    // Being on screen does not prove there is an instance, as SetOnScreen is public, hence the
    // separate test.
    if (auto* window = State().instance; window && window->tabs) window->tabs->ToggleTo(pageIndex);
}

// After a close this is still the last page shown, until the next Initialize or a static reset.
int StudyCenter::CurrentPage() { return State().page; }

}  // namespace TB::QL
