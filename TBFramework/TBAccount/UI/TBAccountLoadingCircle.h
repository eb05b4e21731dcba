#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Graphic;
}

namespace TB::Account {

// A spinner: a ring of images whose alphas (set in the template) move one place along the ring
// every Framerate seconds of game time, all tinted with Color. Active while it plays. Main thread only.
class TBAccountLoadingCircle : public engine::Behaviour {
public:
    float Framerate = 0.1f;
    engine::Color Color = engine::Color::white();
    std::vector<engine::Ref<engine::ui::Graphic>> _images;
    bool _autoPlay = true;

    // Nothing while it plays.
    void Play();
    // Nothing while it is stopped.
    void Stop();
    bool IsPlaying() const { return _playing; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Spin();

    bool _playing = false;
};

}  // namespace TB::Account
