#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class CanvasGroup;
}

namespace TB::Starter2::Core {

// Cross-fades a picture (its canvas group) in or out over scaled game time. The callback comes
// after `time` seconds from a routine of its own; it does not wait on the visual fade.
class TBStarterFader : public engine::Behaviour {
public:
    void Fade(bool isFadeIn, float time, std::function<void()> callback);
    float Alpha() const;

protected:
    void Update() override;

private:
    engine::Routine CallAfter(float time, std::function<void()> callback);

    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _fading = false;
};

}  // namespace TB::Starter2::Core
