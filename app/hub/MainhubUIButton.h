#pragma once

#include "app/hub/UIButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace TB::QL::Core {
class TapChecker;
}

namespace TB::QL::MainHub {

// A hub button as a scene component: its visual, tap checker and tap hint, with the bottom
// buttons' visual, hint, bounce and appear operations. Its set-up only readies the tap checker
// and keeps no tap callback: whoever places it listens to the checker. It appears only
// vertically (from above for FromTop, from below otherwise). The hub itself uses UIButton.
// Main thread only.
class MainhubUIButton : public engine::Behaviour {
public:
    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<engine::GameObject> buttonVisual;

    void Setup();
    void ToggleButtonVisual(bool on);
    void ToggleButtonFunction(bool on);
    void ToggleHint(bool on);
    void ShowAppearAnimation(UIButton::AppearDirection direction, std::function<void()> completion);
    void PlayBounce();
    bool IsVisible() const;
    bool ShowingHint() const { return showingHint; }
    const engine::Vector3& HintPosition() const { return hintPosition; }

protected:
    void OnDestroy() override;

private:
    int hintID = -1;
    bool showingHint = false;
    engine::Vector3 hintPosition;
    bool _bouncing = false;
};

}  // namespace TB::QL::MainHub
