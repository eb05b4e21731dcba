#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/qa/LessonTestConfigData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"  // before InputField.h, which uses it inline
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace TB::QL::QA::AutoTest {

// What the configuration panel's fields hold, as the tester typed and ticked them.
struct MainPanelFields {
    std::string startId, endId;
    int testMode = 0, unlockMode = 0;  // the checked option of each choice group
    std::string unlockLessonCountPerDay;
    bool skipCheck = false;
    std::vector<std::vector<bool>> skipRows;  // the skip rows' toggles, rows in the order they were made
    bool microphoneCheck = false;             // ticked: the microphone permission is off
    bool skipPracticeCheck = true;
    bool tweenSafeMode = false;
    std::string timeLimitPerLesson;  // minutes
    std::string timeScale;
};

// The toggles below an object as one choice: the status-change callback hears each turning on.
class MultiChoiceGroup : public engine::Behaviour {
public:
    // Collects the toggles once (in child order); a later call only replaces the callback.
    void Setup(std::function<void()> onStatusChanged);
    // The position of the first toggle that is on; 0 when none is.
    int CurrentCheckedIndex() const;
    const std::vector<engine::Ref<engine::ui::Toggle>>& Toggles() const { return _toggles; }

private:
    std::vector<engine::Ref<engine::ui::Toggle>> _toggles;
    std::function<void()> _onStatusChanged;
    bool _initialized = false;
};

// One skip combination: its toggles are the flags (on: the character is played, off: skipped),
// with a plus button that copies the row and a minus button that removes it when allowed.
class SkipConfiguration : public engine::Behaviour {
public:
    using ButtonCallback = std::function<void(SkipConfiguration& row, bool plus)>;
    static constexpr float AllowedMinusGrey = 0.3f;
    static constexpr float RefusedMinusGrey = 0.8f;

    void Setup(ButtonCallback onButton);
    void ToggleVisual(bool shown);
    void ToggleMinusButton(bool allowed);
    bool MinusAllowed() const { return _allowMinus; }
    std::vector<bool> GetConfiguration() const;
    engine::ui::Button* PlusButton() const { return _plusButton.get(); }
    engine::ui::Button* MinusButton() const { return _minusButton.get(); }
    engine::ui::Image* MinusImage() const { return _minusImage.get(); }

private:
    engine::Ref<engine::ui::Button> _plusButton;
    engine::Ref<engine::ui::Button> _minusButton;
    engine::Ref<engine::ui::Image> _minusImage;
    bool _allowMinus = true;
    ButtonCallback _onButton;
    bool _listening = false;

    ENGINE_FIELDS(_plusButton, _minusButton, _minusImage, _allowMinus)
};

// The configuration panel's form: the lessons, modes, skip rows, toggles, time-out and speed. It
// reacts to its widgets (the unlock mode shows the count per day and sets "skip practices", the
// skip check shows the skip rows) and turns its fields into one run's record. Main thread only.
class MainPanel : public engine::Behaviour {
public:
    static constexpr int DefaultTimeOutSeconds = 2700;
    static constexpr const char* UnlockAllNeedsSkipText = "全解锁模式无法测试主课外的内容，请选择其他解锁模式。";

    // False with the missing fields' lines, each ending in a line break.
    static bool IsConfigurationCorrect(const MainPanelFields& fields, std::string& message);
    // None when the start id, end id or speed is filled but not a number.
    static std::optional<Quillora::ContentTester::LessonTestConfigData> GenerateConfigurationData(const MainPanelFields& fields);
    // The filled fields that are not numbers, one per line after a heading; "" when none is.
    static std::string UnreadableFieldsMessage(const MainPanelFields& fields);

    // Finds its widgets by name; false when one is missing. `notice` shows a text to the tester.
    bool Initialize(std::function<void(const std::string&)> notice);
    void Toggle(bool shown);
    MainPanelFields Fields() const;
    bool IsConfigurationCorrect(std::string& message) const { return IsConfigurationCorrect(Fields(), message); }
    std::optional<Quillora::ContentTester::LessonTestConfigData> GenerateConfigurationData() const {
        return GenerateConfigurationData(Fields());
    }

    // The rows in the order they were made (the first row first).
    const std::vector<engine::Ref<SkipConfiguration>>& SkipRows() const { return _skipRows; }
    MultiChoiceGroup* TestModeGroup() const { return testMode.get(); }
    MultiChoiceGroup* UnlockModeGroup() const { return unlockMode.get(); }
    engine::GameObject* UnlockModeExtendPanel() const { return unlockModeExtendPanel.get(); }
    engine::ui::Toggle* SkipCheck() const { return skipCheck.get(); }
    engine::ui::Toggle* SkipPracticeCheck() const { return skipPracticeCheck.get(); }
    engine::ui::InputField* Input(const std::string& name) const;

private:
    void OnUnlockModeChanged();
    void OnSkipPracticeChanged(bool on);
    void OnSkipCheckChanged(bool on);
    void OnSkipRowButton(SkipConfiguration& row, bool plus);
    void SetUpRow(SkipConfiguration& row);
    void Relayout();
    engine::Routine RelayoutRoutine();

    engine::Ref<engine::ui::InputField> startId, endId;
    engine::Ref<MultiChoiceGroup> testMode, unlockMode;
    engine::Ref<engine::GameObject> unlockModeExtendPanel;
    engine::Ref<engine::ui::InputField> unlockLessonCountPerDay;
    engine::Ref<engine::ui::Toggle> skipCheck;
    engine::Ref<SkipConfiguration> skipConfiguration;
    engine::Ref<engine::ui::Toggle> microphoneCheck, skipPracticeCheck, tweenSafeModeCheck;
    engine::Ref<engine::ui::InputField> timeLimitPerLesson, timeScale;
    engine::Ref<engine::ui::ContentSizeFitter> _mainFitter, _unlockFitter, _skipFitter;
    std::vector<engine::Ref<SkipConfiguration>> _skipRows;
    engine::Coroutine _relayout;
    std::function<void(const std::string&)> _notice;
};

}  // namespace TB::QL::QA::AutoTest
