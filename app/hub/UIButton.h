#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Button;
}
namespace TB::QL::Core {
class TapChecker;
}

namespace TB::QL::MainHub {

class MainHubModule;

// One bottom button of the hub: what it opens, its visual, its tap (a tap checker, or on a canvas
// a UI button) and its hint. A button not enabled at set-up stays hidden and ignores every later
// toggle. Held by MainHubUtils, which keeps it in place once set up (its handlers point at it).
// Main thread only.
class UIButton {
public:
    enum class Type { DailyTask = 0, MiniGame = 1, GradeRead = 2, Album = 3, FeedNubo = 4, CharacterLibrary = 5, Pinyin = 6, Ocr = 7 };
    enum class AppearDirection { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

    static constexpr int HintSortingOrder = 49;
    static constexpr float AppearDelay = 0.3f;
    static constexpr float AppearDuration = 0.5f;

    Type ButtonType = Type::DailyTask;
    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<engine::ui::Button> button;
    // The object holding the module the button opens; may be empty.
    engine::Ref<engine::GameObject> module;
    engine::Ref<engine::GameObject> buttonVisual;

    UIButton() = default;
    UIButton(const UIButton&) = delete;
    UIButton& operator=(const UIButton&) = delete;
    ~UIButton();

    void Setup(bool enable, std::function<void(MainHubModule*)> tapHandler);
    void ToggleButtonVisual(bool on);
    void ToggleButtonFunction(bool on);
    void ToggleHint(bool on);
    // A button not enabled does nothing and never calls `completion`.
    void ShowAppearAnimation(AppearDirection direction, std::function<void()> completion);
    void PlayBounce();
    bool IsVisible() const;
    bool Enabled() const { return _enable; }
    bool ShowingHint() const { return showingHint; }

    // What the hub's buttons share (MainhubUIButton too): the tap hint at a button's place, shown
    // or stopped once for each change; the appear move from `offset` away (world units) and the
    // squash, after the appear delay.
    static void ToggleTapHint(bool on, bool& showingHint, int& hintID, const engine::Vector3& hintPosition);
    static void Appear(engine::Transform* visual, const engine::Vector3& offset, std::function<void()> completion);

private:
    void OnTapped();

    bool _enable = false;
    int hintID = -1;
    bool showingHint = false;
    engine::Vector3 hintPosition;
    bool _bouncing = false;
    bool _hooked = false;
    std::function<void(MainHubModule*)> _tapHandler;
};

const char* ToString(UIButton::Type type);

}  // namespace TB::QL::MainHub
