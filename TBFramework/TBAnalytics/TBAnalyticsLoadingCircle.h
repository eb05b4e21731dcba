#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Graphic;
}

namespace TB::Analytics {

// The privacy overlay's spinner: a ring of images whose alphas travel one image further every
// Framerate seconds of game time, all tinted with Color. It turns while its object is active,
// and starts again from the colours it shows when reactivated. Main thread only.
class TBAnalyticsLoadingCircle : public engine::Behaviour {
public:
    float Framerate = 0.1f;
    engine::Color Color = engine::Color::white();
    std::vector<engine::Ref<engine::ui::Graphic>> _images;

    // Stops it for good: it no longer turns when reactivated.
    void Dispose();
    bool IsTurning() const { return _turning; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Turn();

    bool _turning = false;
    bool _disposed = false;
};

}  // namespace TB::Analytics
