#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace TB::Base {

// A panel's entrance: scaled from nothing to full size over 0.5 s, backing out past it a little.
class TBPrivacyPolicyPopupUIPanelAnimation : public engine::Behaviour {
public:
    engine::Event<> OnPopupAnimateInDone;
    engine::Transform* _popupTransform = nullptr;
    float _animateInDuration = 0.5f;
    engine::Vector3 _defaultScale{0.0f, 0.0f, 0.0f};
    engine::Vector3 _TargetScale{1.0f, 1.0f, 1.0f};

    void AnimateIn();
    void Dispose();

private:
    void HandleAnimateInDone() { OnPopupAnimateInDone.Invoke(); }
};

}  // namespace TB::Base
