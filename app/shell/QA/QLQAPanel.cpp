/*
 * Builds the testers' panel out of one prefab and turns taps, slider moves and console lines into
 * calls on the app's test hooks. ToggleQAPanel makes the single panel on demand; its Initialize
 * clones the prefab's button, slider and sub-page templates and gives the clones their callbacks.
 * A finger and QL.QA.Tap both end in QLQAPanelButton::HandleOnTap, which applies the blocking
 * rules before it runs the entry's callback. Folding works through a list of plain pointers to
 * items that the panel owns elsewhere. The sub-pages keep their own visibility and register as
 * input blockers while shown, and the A/B page saves its bucket when it closes.
 */
#include "app/shell/QA/QLQAPanel.h"

#include <chrono>
#include <cmath>

#include "TBFramework/common/Timers/TimeScaleController.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/activities/ActivityManager.h"
#include "app/core/InputBlocker.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/BaseScene.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/Loader.h"
#include "app/shell/QA/QLQAPanelActions.h"
#include "app/shell/QA/QLQAPanelLinks.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLABTestWithBucket.h"
#include "app/shell/QLDeepLinker.h"
#include "app/shell/ShellLinks.h"
#include "app/utils/ComponentReferenceMonitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tween/TweenSettings.h"

namespace TB::QL::QA {
namespace {

using Type = QLQAPanelButton::Type;
// Grey marks a blocked button and White ends the block. The main button keeps the light grey that
// Initialize gives it, because a Toggle button gets neither tint.
const engine::Color Grey(0.5f, 0.5f, 0.5f, 1);
const engine::Color White(1, 1, 1, 1);
// The engine's tweening library.
constexpr const char* TweenLibraryName = "tween";

struct PanelState {
    engine::Ref<QLQAPanel> instance;
    std::vector<std::pair<std::string, std::string>> pendingABTestPanelData;
};

// The state is created on the first call, so it does not depend on the order in which globals are
// set up. The reset is registered once, on that same call, and puts back an empty state with no
// panel.
PanelState& State() {
    static PanelState state;
    static const engine::StaticStateReset reset("TB::QL::QA::QLQAPanel", [] { state = PanelState{}; });
    return state;
}

engine::ui::Text* FirstText(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

// The console's QA lines act only in test mode; a refusal says so.
bool TestModeOn() {
    if (Base::TBBaseTestMode::Instance()->IsEnabled()) return true;
    engine::Debug::LogWarning("QLQAPanel: the QA panel needs test mode.");
    return false;
}

// The wait counts real time because the panel's own Speed slider changes the time scale; at a
// scale of 0 a scaled wait would not end and the button would stay blocked. The action is taken by
// value so that the suspended coroutine holds its own copy.
engine::Routine Delay(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

}  // namespace

// The click listener captures this, so the object must stay at one address and outlive the clicks.
// The panel therefore holds its buttons through unique_ptr.
QLQAPanelButton::QLQAPanelButton(engine::GameObject* button, std::string text, Type type, TapCallback onTap)
    : _myButtonGO(button), _myType(type), _onTap(std::move(onTap)) {
    _text = FirstText(button);
    _image = button->GetComponentInChildren<engine::ui::Image>(true);
    SetText(text);
    if (auto* engineButton = button->GetComponent<engine::ui::Button>()) engineButton->onClick().AddListener([this] { HandleOnTap(); });
}

void QLQAPanelButton::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

std::string QLQAPanelButton::Text() const { return _text ? _text->text() : std::string(); }

void QLQAPanelButton::SetColor(const engine::Color& color) {
    _myColor = color;
    SetImageColor(color);
}

void QLQAPanelButton::SetImageColor(const engine::Color& color) {
    if (_image) _image->SetColor(color);
}

void QLQAPanelButton::Toggle(bool shown) {
    if (auto* object = _myButtonGO.get()) object->SetActive(shown);
}

// The console's QL.QA.Tap calls this too, so a blocked entry ignores a typed tap just as it
// ignores a finger.
void QLQAPanelButton::HandleOnTap() {
    if (!_canTap) return;
    // The block is set before the callback runs, so a second tap that arrives from within the
    // callback is dropped.
    if (_myType != Type::Toggle) {
        _canTap = false;
        SetImageColor(Grey);
    }
    if (_onTap) _onTap(*this);
    // A Once button leaves here still blocked and grey, and a Toggle button was not blocked at
    // all. What follows lifts the block of a Normal one.
    if (_myType != Type::Normal) return;
    auto* panel = QLQAPanel::Instance();
    // Without a panel nothing can run the delay, so the block is lifted at once.
    if (!panel) {
        _canTap = true;
        return;
    }
    // The delay runs on the panel because this class is no Behaviour. Folding the list hides the
    // items and not the panel's object, so an entry that folds the list still gets unblocked.
    panel->StartCoroutine(Delay(0.15f, [this] {
        SetImageColor(White);
        _canTap = true;
    }));
}

QLQAPanelScrollbar::QLQAPanelScrollbar(engine::GameObject* object) : _object(object) {
    _slider = object->GetComponentInChildren<engine::ui::Slider>(true);
    _label = FirstText(object);
}

// The start position is set without notifying, so opening the panel has no side effect: the Speed
// slider stands at 1x without touching the time scale. When the object has no slider, the text and
// value are kept but onChange is not called.
void QLQAPanelScrollbar::Setup(const std::string& text, float position, std::function<void(QLQAPanelScrollbar&)> onChange) {
    SetText(text);
    _value = position;
    if (!_slider) return;
    _slider->SetValueWithoutNotify(position);
    _slider->onValueChanged().AddListener([this, onChange](float value) {
        // The value is stored first because the callbacks read it back through Value().
        _value = value;
        if (onChange) onChange(*this);
    });
}

void QLQAPanelScrollbar::MoveTo(float position) {
    if (_slider) _slider->SetValue(position);
}

void QLQAPanelScrollbar::SetText(const std::string& text) {
    if (_label) _label->SetText(text);
}

std::string QLQAPanelScrollbar::Label() const { return _label ? _label->text() : std::string(); }

void QLQAPanelScrollbar::Toggle(bool shown) {
    if (auto* object = _object.get()) object->SetActive(shown);
}

QLQASubPanelView::QLQASubPanelView(engine::GameObject* object) : _object(object) {}

// The blocker list was given this object's address, so it must be withdrawn before the page goes,
// even if the page was never closed.
QLQASubPanelView::~QLQASubPanelView() {
    if (_blocking) Core::InputBlocker::RemoveBlocker(this);
}

// Run once for each page, since it uses up the template button. An empty list is still useful: it
// removes the template and wires the close button. If Root or its Button is missing, nothing is
// wired.
void QLQASubPanelView::Initialize(const std::vector<std::pair<std::string, std::function<void()>>>& entries) {
    auto* object = _object.get();
    auto* root = object ? object->transform()->Find("Root") : nullptr;
    auto* templateButton = root ? root->Find("Button") : nullptr;
    if (!templateButton) return;
    for (const auto& [label, action] : entries) {
        auto* clone = engine::Instantiate(templateButton->gameObject(), root);
        clone->SetName(label);
        if (auto* text = FirstText(clone)) text->SetText(label);
        // A copy, not the structured binding: clang 14 cannot capture one in a lambda.
        if (auto* button = clone->GetComponent<engine::ui::Button>()) button->onClick().AddListener([run = action] { run(); });
    }
    // The entries are clones, so the template would otherwise remain as one more button with no
    // action.
    engine::Destroy(templateButton->gameObject());
    if (auto* close = object->transform()->Find("Root/CloseButton")) {
        // Clones are added behind the existing children; this moves the close button back to the
        // end.
        close->SetAsLastSibling();
        if (auto* button = close->GetComponent<engine::ui::Button>()) button->onClick().AddListener([this] { ToggleVisual(false); });
    }
}

// A call that changes nothing returns early. So the blocker is added and removed in pairs, the
// hidden callback runs just on a real change from shown to hidden, and callers may close a page
// without asking whether it is open.
void QLQASubPanelView::ToggleVisual(bool shown) {
    auto* object = _object.get();
    if (!object || IsShown() == shown) return;
    object->SetActive(shown);
    _blocking = shown;
    shown ? Core::InputBlocker::AddBlocker(this) : Core::InputBlocker::RemoveBlocker(this);
    if (!shown && _onHidden) _onHidden();
}

// Reads the page's own flag and not that of its parents. ToggleQAPanel switches the panel off
// first and must still find an open page shown in order to close it.
bool QLQASubPanelView::IsShown() const { return _object && _object->activeSelf(); }

QLQAPanel* QLQAPanel::Instance() { return State().instance.get(); }

void QLQAPanel::ToggleQAPanel(bool on) {
    auto& state = State();
    if (on && !state.instance) {
        engine::ui::UIBuilder::EnsureEventSystem();
        const auto* prefab = engine::Resources::LoadPrefab(TemplateName);
        auto* object = prefab ? prefab->Instantiate() : nullptr;
        auto* panel = object ? object->AddComponent<QLQAPanel>() : nullptr;
        // The comma stores the panel first and then tests the result of Initialize alone. On
        // failure the reference is cleared before the half-built object is destroyed, so the next
        // call starts again with a new copy.
        if (!panel || !(state.instance = panel, panel->Initialize())) {
            engine::Debug::LogError("QLQAPanel: the template Utils/QAPanel is missing or incomplete.");
            state.instance = nullptr;
            if (object) engine::Destroy(object);
            return;
        }
        engine::DontDestroyOnLoad(object);
    }
    auto* panel = state.instance.get();
    if (!panel) return;
    panel->gameObject()->SetActive(on);
    panel->_panelOpen = false;
    panel->ShowItems(false);
    // Switching off closes the open pages, which gives the app its taps back and, on the A/B page,
    // saves a changed bucket.
    for (auto* sub : {panel->_deepLinkPanel.get(), panel->_dlcPanel.get(), panel->_abTestPanel.get()}) {
        if (sub && !on) sub->ToggleVisual(false);
    }
}

void QLQAPanel::InitializeABTestPanel(const std::vector<std::pair<std::string, std::string>>& groups) {
    // The A/B page reads the live groups each time it opens; these are kept for the record.
    State().pendingABTestPanelData = groups;
}

void QLQAPanel::ToggleSonelVoiceLogcat() { QLQAPanelLinks::ToggleSonelVoiceLogcat(); }

void QLQAPanel::Log(const std::string& text) { engine::Debug::Log("<color=pink>QAPanel: " + text + "</color>"); }

// Looks up the three templates before it creates anything, so a false result leaves no clones
// behind. The caller then destroys the object.
bool QLQAPanel::Initialize() {
    allLessonCount = LessonConfigsContainer::GetAllLessonCount();
    // Matches the progress slider's start position of 1.0, which stands for the last lesson.
    progressBarId = allLessonCount;
    auto* list = transform()->Find("List");
    auto* buttonTemplate = list ? list->Find("Button") : nullptr;
    auto* sliderTemplate = list ? list->Find("Slider") : nullptr;
    auto* subTemplate = transform()->Find("SubPanel");
    if (!buttonTemplate || !sliderTemplate || !subTemplate) return false;
    QLQAPanelLinks::CreateAutoTestConfigurationPanel(transform());
    // The prefab's button serves twice: a hidden copy is kept as the source of later entries, and
    // the original becomes the main button. That one is not put in _items, so it stays visible
    // when the list folds.
    _buttonTemplate = engine::Instantiate(buttonTemplate->gameObject(), list);
    _buttonTemplate->SetActive(false);
    sliderTemplate->gameObject()->SetActive(false);
    _mainButton = std::make_unique<QLQAPanelButton>(buttonTemplate->gameObject(), "QAPanel", Type::Toggle,
                                                    [this](QLQAPanelButton&) { TogglePanelOpen(); });
    // Pages start inactive, so the first ToggleVisual(true) counts as a change and registers the
    // blocker. The template is hidden further down, after the three copies are made.
    const auto subPanel = [&](const char* name) {
        auto* clone = engine::Instantiate(subTemplate->gameObject(), transform());
        clone->SetName(name);
        clone->SetActive(false);
        return std::make_unique<QLQASubPanelView>(clone);
    };
    _deepLinkPanel = subPanel("DeepLinkPanel");
    _dlcPanel = subPanel("DLCPanel");
    _abTestPanel = subPanel("ABTestPanel");
    _abTestPanel->SetOnHidden([this] { HandleABTestPanelHidden(); });
    _sliderTemplate = sliderTemplate->gameObject();
    subTemplate->gameObject()->SetActive(false);
    QLQAPanelLinks::InitializeSonelVoiceLogcat();

    // This label names the mode in force, not the one a tap would bring. On Preview and Staging
    // the check is first set to single lessons, and the label has to follow.
    std::string packageLabel = "Check whole package";
    const auto tier = Base::TBBaseTestMode::Instance()->TierType();
    if (tier == Base::TBBaseTestModeTierType::Preview || tier == Base::TBBaseTestModeTierType::Staging) {
        Common::RemotePackageHelper::ToggleCheckWholePackage(false);
        packageLabel = "Check single lesson";
    }

    AddButton("Unlock to progress", Type::Normal, [this](QLQAPanelButton&) { UnlockToProgress(); });
    AddButton("Set date one day before", Type::Normal, [](QLQAPanelButton&) {
        const auto& storage = DataManagement::RuntimeDataManager::StorageData;
        if (!storage) return;
        storage->DateData.PlayDate -= std::chrono::days(1);
        Log("QAPanel: Set date to " + QLDateTime::ToCultureString(storage->DateData.PlayDate) + ".");
    });
    AddButton("Switch log output", Type::Normal, [](QLQAPanelButton&) { QLLogger::QASwitchEngineLogger(!QLLogger::LogEnabled()); });
    AddButton("Open ABTest Panel", Type::Normal, [this](QLQAPanelButton&) {
        ShowABTestPanel();
        TogglePanelOpen();
    });
    AddButton("Skip", Type::Normal, [](QLQAPanelButton&) {
        if (!Core::Loader::IsLoading() && Core::Loader::LastLoadedScene() != "CcLesson") DataManagement::BaseScene::TrySkip();
    });
    AddButton("Skip current activity", Type::Normal, [](QLQAPanelButton&) {
        if (Core::Loader::LastLoadedScene() != "CcLesson") Core::ActivityManager::SkipCurrentActivity();
    });
    AddButton(packageLabel, Type::Toggle, [](QLQAPanelButton& button) {
        Common::RemotePackageHelper::ToggleCheckWholePackage(!Common::RemotePackageHelper::CheckWholePackage());
        button.SetText(Common::RemotePackageHelper::CheckWholePackage() ? "Check whole package" : "Check single lesson");
    });
    // As a Once button it stays blocked for the life of this panel, so the entry starts the full
    // download a single time.
    AddButton("Download all packages", Type::Once, [this](QLQAPanelButton&) { DownloadAllPackages(); });
    AddButton("Clear download contents", Type::Normal, [](QLQAPanelButton&) { Core::DownloadContents::RemoteContentsManager::ClearCache(); });
    AddButton("Clear all preferences", Type::Normal, [](QLQAPanelButton&) { QLQAPanelActions::ClearAllPreferences(); });
    AddButton("Open AutoTest Log", Type::Normal, [this](QLQAPanelButton&) {
        // During a running test the entry stops here and the list stays open.
        if (Common::ShellLinks::IsAutoTestRunning()) {
            engine::Debug::LogError("测试进行中无法使用日志文件！");
            return;
        }
        const auto* window = engine::Resources::LoadPrefab("ContentTester/ContentTestLogWindow");
        if (window) {
            window->Instantiate();
        } else {
            Log("the content test's log window is not in this build.");
        }
        TogglePanelOpen();
    });
    AddButton("Open AutoTest Panel", Type::Normal, [this](QLQAPanelButton&) {
        if (!QLQAPanelLinks::ToggleAutoTestConfigurationPanel(transform(), true)) Log("the auto-test configuration panel is not in this build.");
        TogglePanelOpen();
    });
    AddButton("DeepLink Panel", Type::Normal, [this](QLQAPanelButton&) { _deepLinkPanel->ToggleVisual(true); });
    AddButton("DLC Panel", Type::Normal, [this](QLQAPanelButton&) { _dlcPanel->ToggleVisual(true); });
    AddButton(std::string("Toggle ") + TweenLibraryName + " SafeMode", Type::Normal, [](QLQAPanelButton&) {
        tween::SetSafeMode(!tween::SafeMode());
        QLLogger::Log("QLQAPanel", std::string(TweenLibraryName) + " safe mode is " + (tween::SafeMode() ? "on" : "off") + " now.",
                      QLLogger::Type::Log);
    });
    AddButton("Print Memory Leak", Type::Normal, [](QLQAPanelButton&) { Utils::ComponentReferenceMonitor::PrintStatus(); });
    // Here the label names what the next tap will do, and it changes with each tap. Button()
    // compares the text now shown, so after the first tap the console has to ask for "Show all
    // UI".
    AddButton("Hide all UI", Type::Toggle, [](QLQAPanelButton& button) {
        DataManagement::RuntimeDataManager::HideAllUI = !DataManagement::RuntimeDataManager::HideAllUI;
        button.SetText(DataManagement::RuntimeDataManager::HideAllUI ? "Show all UI" : "Hide all UI");
    });
    // The member owns the slider and _items holds a plain pointer for folding. Sliders do not
    // enter _buttons, so Button() and Labels() do not see them.
    const auto slider = [&](std::unique_ptr<QLQAPanelScrollbar>& into) {
        auto* clone = engine::Instantiate(sliderTemplate->gameObject(), list);
        clone->SetActive(true);
        into = std::make_unique<QLQAPanelScrollbar>(clone);
        _items.push_back(into.get());
    };
    slider(_speed);
    _speed->Setup("Speed is 1x", 0.1f, [](QLQAPanelScrollbar& bar) {
        float speed = bar.Value() * 10.0f;
        // Ten times the position is the speed, so 0.1 is 1x and 0.25 is 2.5x. Normal speed is hard
        // to hit by hand, so near values snap to it: 0.1005 gives 1.005, which becomes exactly 1.
        if (std::abs(speed - 1.0f) < 0.01f) speed = 1.0f;
        Utils::TimeScaleController::SetTimeScale(speed);
        char text[32];
        std::snprintf(text, sizeof text, "speed is %.1fx", speed);
        bar.SetText(text);
    });
    slider(_progress);
    _progress->Setup("Progress Id is " + std::to_string(progressBarId), 1.0f, [this](QLQAPanelScrollbar& bar) {
        // Spreads the positions 0 to 1 over the ids 1 to allLessonCount and drops the fraction.
        // With 101 lessons, 0.5 gives 51 and 0.999 gives 100.9, so 100; the last lesson needs the
        // very end of the slider.
        progressBarId = static_cast<int>(1.0f + (static_cast<float>(allLessonCount) - 1.0f) * bar.Value());
        bar.SetText("progress Id is " + std::to_string(progressBarId));
    });

    // Makes one callback for each access point. Just the pointer is kept, which is enough for
    // string literals because they live as long as the program; a temporary string's text would
    // not do.
    const auto jump = [this](const char* accessPoint) {
        return [this, accessPoint] {
            QLDeepLinker::Jump(accessPoint);
            _deepLinkPanel->ToggleVisual(false);
            TogglePanelOpen();
        };
    };
    _deepLinkPanel->Initialize({{"Jump to lesson select", jump("qllessonselect")},
                                {"Jump to pinyin select", jump("qlpinyinselect")},
                                {"Jump to book select", jump("qlbookselect")},
                                {"Open welfare center", jump("qlwelfarecenter")}});
    _dlcPanel->Initialize({});
    // Its rows come with the groups each time it opens; the close button is wired now.
    _abTestPanel->Initialize({});
    _mainButton->SetColor(engine::Color(0.8f, 0.8f, 0.8f, 1));
    // Has to follow the last entry, since it hides just the items added so far.
    ShowItems(false);
    return true;
}

// The new entry goes beside the hidden template, under the same parent. Both _items and the click
// listener hold the button's address, which stays valid when _buttons grows because the vector
// moves the unique_ptr and not the button.
QLQAPanelButton* QLQAPanel::AddButton(const std::string& label, Type type, QLQAPanelButton::TapCallback onTap) {
    auto* clone = engine::Instantiate(_buttonTemplate.get(), _buttonTemplate->transform()->parent());
    clone->SetActive(true);
    clone->SetName(label);
    _buttons.push_back(std::make_unique<QLQAPanelButton>(clone, label, type, std::move(onTap)));
    _items.push_back(_buttons.back().get());
    return _buttons.back().get();
}

// This flips the state instead of setting it, so an entry tapped in the open list folds the list
// by calling it.
void QLQAPanel::TogglePanelOpen() {
    _panelOpen = !_panelOpen;
    ShowItems(_panelOpen);
}

void QLQAPanel::ShowItems(bool shown) {
    for (auto* item : _items) item->Toggle(shown);
}

// Needs the exact text now shown, and the first match wins. Once the A/B page has opened, its rows
// are found here as well, under labels such as "key: A".
QLQAPanelButton* QLQAPanel::Button(const std::string& label) {
    if (_mainButton && label == _mainButton->Text()) return _mainButton.get();
    for (auto& button : _buttons) {
        if (button->Text() == label) return button.get();
    }
    return nullptr;
}

std::vector<std::string> QLQAPanel::Labels() const {
    std::vector<std::string> labels;
    for (const auto& button : _buttons) labels.push_back(button->Text());
    return labels;
}

// The chosen lesson itself is left alone: with id 5 the lessons 1 to 4 are updated, and with id 1
// none.
void QLQAPanel::UnlockToProgress() {
    if (!Base::TBBaseTestMode::Instance()->IsEnabled()) return;
    auto* lessons = DataManagement::RuntimeDataManager::LessonsData();
    auto* tasks = DataManagement::RuntimeDataManager::LessonTaskData();
    if (!lessons) return;
    for (int id = 1; id < progressBarId; ++id) lessons->UpdateLessonState(id, DataManagement::LessonData::Type::Practice, true);
    // The tasks are worked out from the lesson states, so this comes after the loop.
    if (tasks) tasks->ModifyTasksBasedOnLessonData(*lessons);
    Log("unlocked every lesson before " + std::to_string(progressBarId) + ".");
}

void QLQAPanel::DownloadAllPackages() {
    auto packages = Common::RemotePackageHelper::GetAllPackages();
    std::string text = "Download contents:\n";
    for (const auto& package : packages) text += package + "\n";
    Log(text);
    // The list is passed as an argument and not captured: the coroutine keeps its parameters while
    // it waits, but a capture would die with the temporary lambda. The move is possible because
    // the text above is already built.
    StartCoroutine([](std::vector<std::string> list) -> engine::Routine {
        const auto result = co_await Core::DownloadContents::RemoteContentsManager::PrepareContents(list, "QA_All");
        Log(std::string("download all packages result is ") + (result.Succeedded ? "True" : "False") + ".");
    }(std::move(packages)));
}

void QLQAPanel::ShowABTestPanel() {
    auto* root = _abTestPanel->Object()->transform()->Find("Root");
    // One row per A/B key: a tap switches its group between A and B.
    for (const auto& [key, group] : GameManagement::QLABTest::GetAllGroups()) {
        const std::string name = "AB/" + key;
        // The object's name marks a key that already has its row, so opening the page again adds
        // rows just for new keys.
        if (root && !root->Find(name) && _buttonTemplate) {
            auto* row = engine::Instantiate(_buttonTemplate.get(), root);
            row->SetActive(true);
            row->SetName(name);
            auto* button = new QLQAPanelButton(row, key + ": " + group, Type::Toggle, [key = key](QLQAPanelButton& self) {
                // A group other than "A" goes to "A", so the first tap on a row showing "C" gives
                // "A" and the next gives "B".
                const std::string next = GameManagement::QLABTest::GetGroup(key) == "A" ? "B" : "A";
                GameManagement::QLABTest::OverrideGroup(key, next);
                self.SetText(key + ": " + next);
            });
            // The row is owned with the other buttons but left out of _items, so folding the list
            // does not hide it; it goes with its page.
            _buttons.emplace_back(button);
            if (auto* close = root->Find("CloseButton")) close->SetAsLastSibling();
        }
    }
    _abTestPanel->ToggleVisual(true);
    if (!_bucketScrollbar) SetupBucketSlider();
}

// Without a bucket test (no bucket yet) the slider waits for a later opening.
void QLQAPanel::SetupBucketSlider() {
    const int bucket = GameManagement::QLABTestWithBucket::GetBucket();
    auto* root = _abTestPanel->Object()->transform()->Find("Root");
    if (bucket < 1 || !root || !_sliderTemplate) return;
    _currentBucket = bucket;
    // Holds the number of steps between the first and last bucket, one less than the number of
    // buckets.
    _bucketCount = GameManagement::QLABTestWithBucket::GetBucketCount() - 1;
    auto* clone = engine::Instantiate(_sliderTemplate.get(), root);
    clone->SetName("BucketSlider");
    clone->SetActive(true);
    if (auto* close = root->Find("CloseButton")) close->SetAsLastSibling();
    _bucketScrollbar = std::make_unique<QLQAPanelScrollbar>(clone);
    // Buckets count from 1 and positions from 0. With ten buckets there are 9 steps, so bucket 4
    // stands at 3/9. A single bucket has 0 steps, and the test avoids dividing by it.
    const float position = _bucketCount > 0 ? static_cast<float>(bucket - 1) / static_cast<float>(_bucketCount) : 0.0f;
    _bucketScrollbar->Setup("Bucket: " + std::to_string(bucket), position,
                            [this](QLQAPanelScrollbar& bar) { HandleBucketChanged(bar); });
}

// Reverses the position worked out in SetupBucketSlider. Rounding comes before the 1 is added:
// with ten buckets a position of 0.5 gives 4.5 steps, rounded to 4, which is bucket 5.
void QLQAPanel::HandleBucketChanged(QLQAPanelScrollbar& bar) {
    // Halves go to the even bucket, as the slider's own rounding does.
    const int bucket = static_cast<int>(std::nearbyint(bar.Value() * static_cast<float>(_bucketCount))) + 1;
    // Many slider positions fall in one bucket, and moves within it must not count as a change.
    if (bucket == _currentBucket) return;
    _currentBucket = bucket;
    _bucketChanged = true;
    GameManagement::QLABTestWithBucket::SetBucket(bucket);
    bar.SetText("Bucket: " + std::to_string(bucket));
}

// The groups follow the new bucket, and it is kept, only once the tester leaves the page.
void QLQAPanel::HandleABTestPanelHidden() {
    // Closing the page without a bucket change saves nothing. The flag is cleared so that the next
    // closing does not save again.
    if (!_bucketChanged) return;
    _bucketChanged = false;
    GameManagement::QLABTestWithBucket::SaveDeviceData();
    Log("A/B bucket " + std::to_string(_currentBucket) + " saved.");
}

// Closes the pages while the panel still exists, so a bucket changed on an open page is saved. If
// a page's object is already gone, ToggleVisual does nothing and the page's destructor withdraws
// the blocker.
void QLQAPanel::OnDestroy() {
    for (auto* sub : {_deepLinkPanel.get(), _dlcPanel.get(), _abTestPanel.get()}) {
        if (sub) sub->ToggleVisual(false);
    }
}

void QLQAPanel::RegisterConsoleCommands() {
    Base::TBConsole::RegisterCommand("QL.QA.Toggle", "Shows the QA panel's list, or folds it (test mode only).", [](const std::vector<std::string>&) {
        if (!TestModeOn()) return;
        ToggleQAPanel(true);
        if (auto* panel = Instance()) panel->TogglePanelOpen();
    });
    Base::TBConsole::RegisterCommand("QL.QA.ToggleSonelVoiceLogcat", "Shows or hides the speech-result monitor (test mode only).",
                                     [](const std::vector<std::string>&) {
                                         if (!TestModeOn()) return;
                                         ToggleQAPanel(true);
                                         ToggleSonelVoiceLogcat();
                                     });
    Base::TBConsole::RegisterCommand("QL.QA.Tap", "Taps the QA panel's entry with the given label (test mode only).",
                                     [](const std::vector<std::string>& args) {
                                         if (!TestModeOn()) return;
                                         // Makes the panel if needed, so an entry can be tapped by
                                         // name before the panel was ever opened.
                                         ToggleQAPanel(true);
                                         std::string label;
                                         // The console hands over single words, while labels
                                         // contain spaces: "Open", "ABTest", "Panel" become "Open
                                         // ABTest Panel".
                                         for (const auto& word : args) label += (label.empty() ? "" : " ") + word;
                                         auto* panel = Instance();
                                         auto* button = panel ? panel->Button(label) : nullptr;
                                         if (!button) {
                                             engine::Debug::LogWarning("QLQAPanel: no entry \"" + label + "\".");
                                             return;
                                         }
                                         button->HandleOnTap();
                                     });
}

}  // namespace TB::QL::QA
