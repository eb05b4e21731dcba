#include "app/lesson/ResetSceneActivity.h"

#include "app/activities/FinishListener.h"

namespace TB::QL::Lesson {

void ResetSceneActivity::SetupSkipCallback(FadeOutCallback fadeOutCallback) {
    _isSkipCharacter = true;
    _fadeOutCallback = std::move(fadeOutCallback);
}
SectorLastCommonState ResetSceneActivity::TargetCommonState() const { return {}; }
void ResetSceneActivity::Initialize() {}
void ResetSceneActivity::DoStart() { DoFinish(); }
engine::Routine ResetSceneActivity::ResetRoutine() { co_return; }

}  // namespace TB::QL::Lesson
