#pragma once

#include <functional>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/TapChecker.h"
#include "app/utils/TransformInfo.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

class LessonAnimal;

// One tap target of a tap activity: its tap checkers (the first below it when none is set), how
// many taps it takes, its hints (a breathing or a mascot's hint on hintVisual, tap markers) and
// its right and wrong reactions. Counted taps go to OnTap, the activity's judge. Main thread only.
class GeneralTapObject : public Core::InteractBehaviourTrigger {
public:
    using TapHandler = std::function<void(GeneralTapObject*)>;

    bool correct = true;
    engine::Ref<Core::TapChecker> tapChecker;
    std::vector<engine::Ref<Core::TapChecker>> additionalCheckers;
    int tapCount = 1;
    engine::Ref<engine::Transform> hintVisual;
    engine::Ref<Core::InteractBehaviourTrigger> onCorrectBehaviour;
    engine::Ref<Core::InteractBehaviourTrigger> onWrongBehaviour;

    bool IsCorrect() const { return correct; }
    void SetIsCorrect(bool value) { correct = value; }
    bool IsTriggered() const { return _isTriggered; }
    Core::TapChecker* TapChecker() const { return tapChecker.get(); }
    int CurrentCount() const { return currentCount; }
    bool InHint() const { return inHint; }
    int UIHintCount() const { return static_cast<int>(uiHintIDList.size()); }

    void Setup(TapHandler onTap);
    void ToggleEnable(bool on);
    void ToggleHint(bool on);
    void ToggleUIHint(bool on);
    void ShowBounce(float delay);
    void ToggleTapCount(bool on) { checkTapCount = on; }
    void PlayCorrectOrWrongBehaviour(std::function<void()> callback);
    void PlayPuffEffect();
    void ResetHintVisual();
    // Out of the game for good (a character already learnt): it never takes a tap again.
    void DisableForever();
    bool IsDisabledForever() const { return _disabledForever; }
    void ToggleHighlight(bool /*on*/) {}

protected:
    virtual float breathHintScaleFactor() const { return 1.1f; }
    // Forgets earlier taps, for an object dealt again.
    void ResetTaps() {
        _isTriggered = false;
        currentCount = 0;
    }
    virtual void DoEachTapBehaviour() {}
    void DoMyInteractLogic() override;
    void OnDestroy() override;

private:
    void HandleOnTap(const Core::TapInfo& info);
    LessonAnimal* HintMascot() const;

    int currentCount = 0;
    bool checkTapCount = false;
    TapHandler OnTap;
    engine::Vector3 hintVisualOriginalScale = engine::Vector3::one();
    bool inHint = false;
    std::vector<engine::Ref<Core::TapChecker>> tapCheckerList;
    Utils::TransformInfo hintVisualOriginalInfo;
    bool _disabledForever = false;
    bool _isTriggered = false;
    bool _listenersSet = false;
    std::vector<int> uiHintIDList;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, correct, tapChecker, additionalCheckers, tapCount, hintVisual,
                          onCorrectBehaviour, onWrongBehaviour)
};

}  // namespace TB::QL::Lesson
