#pragma once

#include <functional>
#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/FinishListener.h"
#include "app/lesson/SectorLastCommonState.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {

class LessonBackgroundLoader;
class LessonUtilsHolder;

// Puts the shared scene and a branch of the sector back into a known state: breaks the
// branch's running behaviours, re-runs and resets the listed ones, shows and hides objects and
// hands the target common state to the skip controller. It runs as an ordinary step, and the
// skip controller runs it (under a cover) when a character is skipped. Main thread only.
class ResetSceneActivity : public Core::Activity, public ICharacterActivity {
public:
    using FadeOutCallback = std::function<void()>;

    // From now on the activity runs as a skip's reset, whatever _disableInNormalLogic says.
    void SetupSkipCallback(FadeOutCallback fadeOutCallback);
    // The reset teaches no character.
    void SetCharacter(const Character&) override {}
    void SetCharacterGroup(const std::vector<Character>&) override {}
    void SetUtils(LessonUtilsHolder* utilsHolder) override { _utilsHolder = utilsHolder; }
    float ShowButtonDelay() const { return _showButtonDelay; }
    int HideButtonActivityCount() const { return _hideButtonActivityCount; }
    bool IsSkipCharacter() const { return _isSkipCharacter; }
    // The state the reset leaves the shared scene in.
    SectorLastCommonState TargetCommonState() const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool) override {}

private:
    engine::Routine ResetRoutine();
    void StartReset();
    LessonBackgroundLoader* Loader() const;
    bool CoversScreen() const { return _useTransition || _isSkipCharacter; }

    bool _disableInNormalLogic = false;
    bool _useTransition = false;
    int _teachBoardResetIndex = -1;
    engine::Ref<engine::GameObject> _branchRoot;
    std::vector<engine::Ref<engine::Component>> _breakBehaviours;
    std::vector<engine::Ref<engine::Component>> _resetBehaviours;
    std::vector<engine::Ref<Core::FinishListener>> _reCallBehaviours;
    std::vector<engine::Ref<engine::GameObject>> _objectsToHide;
    std::vector<engine::Ref<engine::GameObject>> _objectsToActive;
    float _delayTime = 0;
    bool _customCommonState = false;
    LastStateConfig _targetCommonState;
    float _showButtonDelay = 0;
    int _hideButtonActivityCount = 2;

    bool _isSkipCharacter = false;
    FadeOutCallback _fadeOutCallback;
    LessonUtilsHolder* _utilsHolder = nullptr;

    ENGINE_DERIVED_FIELDS(Core::Activity, _disableInNormalLogic, _useTransition, _teachBoardResetIndex, _branchRoot,
                          _breakBehaviours, _resetBehaviours, _reCallBehaviours, _objectsToHide, _objectsToActive,
                          _delayTime, _customCommonState, _targetCommonState, _showButtonDelay,
                          _hideButtonActivityCount)
};

}  // namespace TB::QL::Lesson
