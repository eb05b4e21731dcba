#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

namespace TB::Base {

// The popup's background: its pictures fade in as it opens and out as the user answers.
class TBPrivacyPolicyPopupUIAnimation : public engine::Behaviour {
public:
    engine::Transform* _backgroundContainer = nullptr;
    std::vector<engine::ui::Image*> _backgroundImages;
    float _initDuration = 0.0f;
    float _animateInDuration = 0.5f;
    float _animateOutDuration = 0.3f;
    float _defaultAlpha = 0.0f;
    float _targetAlpha = 1.0f;

    // Collects every picture under the container (inactive ones too) and makes them clear at once.
    void Initialize();
    void AnimateIn();
    void AnimateOut();

private:
    void FadeTo(float alpha, float duration);
};

}  // namespace TB::Base
