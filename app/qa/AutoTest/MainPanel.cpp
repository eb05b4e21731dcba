/*
 * Binds the test settings panel to the controls of its template and reads them back as plain
 * values. Initialize finds the controls by name and attaches the listeners only when the required
 * ones are there, so it must succeed before the change handlers can run. Handlers that show, hide,
 * add or remove parts call Relayout, which switches the size fitters off and on again. The skip
 * rows form a list that grows by copying a row and shrinks by its minus button.
 */
#include "app/qa/AutoTest/MainPanel.h"

#include <algorithm>

#include "app/qa/AutoTest/FindNamed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace TB::QL::QA::AutoTest {

using Quillora::ContentTester::LessonTestUnlockMode;

// Each call replaces the callback, but the toggles are collected and listened to only once. The
// listeners read _onStatusChanged when they fire, so they reach the latest callback.
void MultiChoiceGroup::Setup(std::function<void()> onStatusChanged) {
    _onStatusChanged = std::move(onStatusChanged);
    if (_initialized) return;
    _initialized = true;
    for (auto* toggle : GetComponentsInChildren<engine::ui::Toggle>(true)) {
        // The order found here defines the index that CurrentCheckedIndex reports.
        _toggles.emplace_back(toggle);
        toggle->onValueChanged().AddListener([this](bool on) {
            // A change of choice can turn one toggle off and another on; reacting only to the one
            // going on avoids a second call.
            if (on && _onStatusChanged) _onStatusChanged();
        });
    }
}

int MultiChoiceGroup::CurrentCheckedIndex() const {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        if (_toggles[i] && _toggles[i]->isOn()) return static_cast<int>(i);
    }
    // No toggle on also reads as 0, so 0 alone does not prove that the first one is checked.
    return 0;
}

void SkipConfiguration::Setup(ButtonCallback onButton) {
    _onButton = std::move(onButton);
    // A copied row brings its references into the copy; a row from the template finds its parts.
    if (!_plusButton) _plusButton = FindNamedComponent<engine::ui::Button>(transform(), "Plus");
    if (!_minusButton) _minusButton = FindNamedComponent<engine::ui::Button>(transform(), "Minus");
    if (!_minusImage && _minusButton) _minusImage = _minusButton->GetComponent<engine::ui::Image>();
    // A second Setup stops here, or one click would call _onButton twice.
    if (_listening) return;
    _listening = true;
    if (_plusButton) _plusButton->onClick().AddListener([this] {
            if (_onButton) _onButton(*this, true);
        });
    if (_minusButton) _minusButton->onClick().AddListener([this] {
            if (_onButton) _onButton(*this, false);
        });
}

void SkipConfiguration::ToggleVisual(bool shown) { gameObject()->SetActive(shown); }

// Changes the stored flag and the look only; the button still clicks, and the panel turns a
// refused click away.
void SkipConfiguration::ToggleMinusButton(bool allowed) {
    _allowMinus = allowed;
    const float grey = allowed ? AllowedMinusGrey : RefusedMinusGrey;
    if (_minusImage) _minusImage->SetColor(engine::Color(grey, grey, grey, 1));
}

std::vector<bool> SkipConfiguration::GetConfiguration() const {
    std::vector<bool> flags;
    // Inactive toggles are read too, so a hidden row still gives its flags.
    for (auto* toggle : GetComponentsInChildren<engine::ui::Toggle>(true)) flags.push_back(toggle->isOn());
    return flags;
}

bool MainPanel::Initialize(std::function<void(const std::string&)> notice) {
    _notice = std::move(notice);
    auto* root = transform();
    const auto input = [&](const char* name) { return FindNamedComponent<engine::ui::InputField>(root, name); };
    const auto toggle = [&](const char* name) { return FindNamedComponent<engine::ui::Toggle>(root, name); };
    const auto group = [&](const char* name) -> MultiChoiceGroup* {
        auto* found = FindNamed(root, name);
        if (!found) return nullptr;
        auto* choice = found->gameObject()->GetComponent<MultiChoiceGroup>();
        // An object without the group component gets one here; a missing object stays null and
        // fails the check below.
        return choice ? choice : found->gameObject()->AddComponent<MultiChoiceGroup>();
    };
    startId = input("startId");
    endId = input("endId");
    testMode = group("testMode");
    unlockMode = group("unlockMode");
    auto* extend = FindNamed(root, "unlockModeExtendPanel");
    unlockModeExtendPanel = extend ? extend->gameObject() : nullptr;
    unlockLessonCountPerDay = input("unlockLessonCountPerDay");
    skipCheck = toggle("skipCheck");
    microphoneCheck = toggle("microphoneCheck");
    skipPracticeCheck = toggle("skipPracticeCheck");
    tweenSafeModeCheck = toggle("tweenSafeMode");
    timeLimitPerLesson = input("timeLimitPerLesson");
    timeScale = input("timeScale");
    // The three fitters are optional: the check below leaves them out, and the relayout skips
    // those that are null.
    _mainFitter = FindNamedComponent<engine::ui::ContentSizeFitter>(root, "Content");
    _unlockFitter = extend ? extend->GetComponent<engine::ui::ContentSizeFitter>() : nullptr;
    _skipFitter = FindNamedComponent<engine::ui::ContentSizeFitter>(root, "SkipRows");
    auto* firstRow = FindNamed(root, "skipConfiguration");
    if (firstRow) {
        skipConfiguration = firstRow->gameObject()->GetComponent<SkipConfiguration>();
        if (!skipConfiguration) skipConfiguration = firstRow->gameObject()->AddComponent<SkipConfiguration>();
    }
    // Stands before the listeners, so a failed Initialize has attached none of them.
    if (!startId || !endId || !testMode || !unlockMode || !unlockModeExtendPanel || !unlockLessonCountPerDay || !skipCheck ||
        !skipConfiguration || !microphoneCheck || !skipPracticeCheck || !tweenSafeModeCheck || !timeLimitPerLesson || !timeScale)
        return false;

    // Needs no callback, but Setup must still run: it collects the toggles, without which the
    // checked index would stay 0.
    testMode->Setup(nullptr);
    unlockMode->Setup([this] { OnUnlockModeChanged(); });
    skipPracticeCheck->onValueChanged().AddListener([this](bool on) { OnSkipPracticeChanged(on); });
    skipCheck->onValueChanged().AddListener([this](bool on) { OnSkipCheckChanged(on); });
    _skipRows = {skipConfiguration};
    SetUpRow(*skipConfiguration);
    // A single row cannot be removed; OnSkipRowButton allows its minus once there are two.
    skipConfiguration->ToggleMinusButton(false);
    skipConfiguration->ToggleVisual(skipCheck->isOn());
    return true;
}

void MainPanel::Toggle(bool shown) {
    gameObject()->SetActive(shown);
    // Comes after SetActive, because Relayout picks its way by whether the panel is active.
    if (shown) Relayout();
}

engine::ui::InputField* MainPanel::Input(const std::string& name) const {
    for (const auto* field : {&startId, &endId, &unlockLessonCountPerDay, &timeLimitPerLesson, &timeScale}) {
        if (*field && (*field)->gameObject()->name() == name) return field->get();
    }
    return nullptr;
}

// Missing controls read as empty text, false or index 0. Texts are handed over as typed, with no
// parsing or range check.
MainPanelFields MainPanel::Fields() const {
    MainPanelFields fields;
    const auto text = [](const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); };
    const auto on = [](const engine::Ref<engine::ui::Toggle>& toggle) { return toggle && toggle->isOn(); };
    fields.startId = text(startId);
    fields.endId = text(endId);
    fields.testMode = testMode ? testMode->CurrentCheckedIndex() : 0;
    fields.unlockMode = unlockMode ? unlockMode->CurrentCheckedIndex() : 0;
    fields.unlockLessonCountPerDay = text(unlockLessonCountPerDay);
    fields.skipCheck = on(skipCheck);
    for (const auto& row : _skipRows) {
        if (row) fields.skipRows.push_back(row->GetConfiguration());
    }
    fields.microphoneCheck = on(microphoneCheck);
    fields.skipPracticeCheck = on(skipPracticeCheck);
    fields.tweenSafeMode = on(tweenSafeModeCheck);
    fields.timeLimitPerLesson = text(timeLimitPerLesson);
    fields.timeScale = text(timeScale);
    return fields;
}

void MainPanel::OnUnlockModeChanged() {
    // Compares a toggle's position with an enum value, so the toggles must stand in the order of
    // LessonTestUnlockMode.
    const bool all = unlockMode->CurrentCheckedIndex() == static_cast<int>(LessonTestUnlockMode::UnlockAll);
    unlockModeExtendPanel->SetActive(!all);
    // Unlocking all turns practice skipping on, and another mode turns it off. The silent setter
    // keeps OnSkipPracticeChanged from running.
    skipPracticeCheck->SetIsOnWithoutNotify(all);
    Relayout();
}

void MainPanel::OnSkipPracticeChanged(bool on) {
    if (on || unlockMode->CurrentCheckedIndex() != static_cast<int>(LessonTestUnlockMode::UnlockAll)) return;
    if (_notice) _notice(UnlockAllNeedsSkipText);
    // The toggle is already off when this runs, so it is put back on, silently so as not to enter
    // this handler again.
    skipPracticeCheck->SetIsOnWithoutNotify(true);
}

void MainPanel::OnSkipCheckChanged(bool on) {
    for (auto& row : _skipRows) {
        // Rows are only hidden: they stay in the list, and Fields still reports their flags next
        // to skipCheck.
        if (row) row->ToggleVisual(on);
    }
    Relayout();
}

void MainPanel::SetUpRow(SkipConfiguration& row) {
    row.Setup([this](SkipConfiguration& pressed, bool plus) { OnSkipRowButton(pressed, plus); });
}

void MainPanel::OnSkipRowButton(SkipConfiguration& row, bool plus) {
    if (plus) {
        auto* copy = engine::Instantiate(row.gameObject(), row.transform()->parent());
        copy->SetName(row.gameObject()->name());
        copy->transform()->SetSiblingIndex(row.transform()->GetSiblingIndex() + 1);
        auto* copied = copy->GetComponent<SkipConfiguration>();
        if (!copied) copied = copy->AddComponent<SkipConfiguration>();
        SetUpRow(*copied);
        // The list order can differ from the screen: with rows A and B, plus on A shows A, copy, B
        // but lists A, B, copy.
        _skipRows.emplace_back(copied);
        // Follows SetUpRow, which may first have to find the image that takes the grey.
        copied->ToggleMinusButton(true);
    } else {
        if (!row.MinusAllowed()) return;
        // Leaves the list before it is destroyed, so neither Fields nor the size test below counts
        // it.
        std::erase_if(_skipRows, [&row](const engine::Ref<SkipConfiguration>& kept) { return kept.get() == &row; });
        engine::Destroy(row.gameObject());
    }
    Relayout();
    // When one row is left it is the front one, so only that row needs updating: removing A from A
    // and B leaves B with its minus refused.
    if (!_skipRows.empty() && _skipRows.front()) _skipRows.front()->ToggleMinusButton(_skipRows.size() > 1);
}

void MainPanel::Relayout() {
    // Stops a relayout still waiting, whose late steps would switch fitters back on too early for
    // this one.
    if (_relayout) StopCoroutine(_relayout);
    for (auto* fitter : {_mainFitter.get(), _unlockFitter.get(), _skipFitter.get()}) {
        if (fitter) fitter->SetEnabled(false);
    }
    if (isActiveAndEnabled()) {
        _relayout = StartCoroutine(RelayoutRoutine());
    } else {
        // Hidden: the fitters come back at once and lay out when it shows.
        for (auto* fitter : {_unlockFitter.get(), _skipFitter.get(), _mainFitter.get()}) {
            if (fitter) fitter->SetEnabled(true);
        }
    }
}

// Inner fitters first, a frame apart, so the outer one measures their new sizes.
engine::Routine MainPanel::RelayoutRoutine() {
    // The fitters stay off for this frame, which gives rows just added or removed time to settle
    // before the inner ones measure.
    co_await engine::NextFrame();
    if (_unlockFitter) _unlockFitter->SetEnabled(true);
    if (_skipFitter) _skipFitter->SetEnabled(true);
    co_await engine::NextFrame();
    if (_mainFitter) _mainFitter->SetEnabled(true);
}

}  // namespace TB::QL::QA::AutoTest
