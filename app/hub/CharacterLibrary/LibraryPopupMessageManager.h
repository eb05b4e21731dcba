#pragma once

#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL::CharacterLibrary {

class LibraryPopupMessageManager;

// One sliding note: slides in from the side, shows 2 s, fades. Main thread only.
class LibraryPopupMessage : public engine::Behaviour {
public:
    enum class State { Waiting = 0, Appearing = 1, Showing = 2 };
    static constexpr float SlideX = -1100.0f;
    static constexpr float SlideDuration = 0.7f;
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float FadeDuration = 0.7f;

    State CurrentState = State::Waiting;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> image;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::ui::Image> _checkImage;

    void StartLife(LibraryPopupMessageManager* manager);
    void MoveDown(float distance, float duration);

protected:
    void OnDestroy() override;

private:
    engine::Routine Life(LibraryPopupMessageManager* manager);

    tween::TweenHandle _moveXTweener;
    tween::TweenHandle _moveYTweener;
    tween::TweenHandle _changeAlphaTweener;
};

// The library's sliding messages: one comes in at a time, in the order asked, pushing the shown
// ones down. Main thread only.
class LibraryPopupMessageManager : public engine::Behaviour {
public:
    static constexpr float StackStep = 200.0f;
    static constexpr float StackDuration = 0.3f;

    // Made where a message starts, under `messageParent`.
    engine::Prefab::Builder messageTemplate;
    engine::Ref<engine::Transform> messageParent;

    void ShowMessage(const std::string& text, bool withCheck);
    std::size_t PendingCount() const { return _pendingMessages.size(); }
    std::size_t ShowingCount() const { return _showingMessages.size(); }

    // From a message's life.
    void OnMessageShowing(LibraryPopupMessage* message);
    void OnMessageFaded();

private:
    void TryStartNext();

    std::deque<engine::Ref<LibraryPopupMessage>> _pendingMessages;
    std::deque<engine::Ref<LibraryPopupMessage>> _showingMessages;
};

}  // namespace TB::QL::CharacterLibrary
