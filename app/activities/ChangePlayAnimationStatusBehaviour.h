#pragma once

#include <string>

#include "app/activities/PlayAnimationBehaviour.h"

namespace TB::QL::Core {

// Re-configures a PlayAnimationBehaviour with its six settings, calls its starter back and
// passes control on at once. The target plays a changed name after its next initialisation.
class ChangePlayAnimationStatusBehaviour : public FinishListener {
public:
    engine::Ref<PlayAnimationBehaviour> _targetBehaviour;
    bool _useAnimationId = false;
    std::string _animationName;
    int _animationId = -1;
    bool _useCustonDuration = false;
    float _animationDuration = 1.0f;
    float _playSpeed = 1.0f;

    void StartInteract(FinishCallback callback) override {
        if (PlayAnimationBehaviour* target = _targetBehaviour.get()) {
            target->SetUseAnimationId(_useAnimationId);
            target->SetAnimationName(_animationName);
            target->SetAnimationId(_animationId);
            target->SetUseCustomDuration(_useCustonDuration);
            target->SetAnimationDuration(_animationDuration);
            target->SetPlaySpeed(_playSpeed);
        }
        if (callback) callback(nullptr);
        DoMyInteractFinish();
    }

private:
    ENGINE_DERIVED_FIELDS(FinishListener, _targetBehaviour, _useAnimationId, _animationName, _animationId,
                          _useCustonDuration, _animationDuration, _playSpeed)
};

}  // namespace TB::QL::Core
