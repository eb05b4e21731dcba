/*
 * Puts a full-screen cover or a sliding message over the app, using one instance made from a
 * prefab on first need and kept across scene loads. Static calls reach it through a shared state
 * that also holds the camera depth and a cover request put off while covers are not allowed.
 * Creation registers the instance as an input and keyboard blocker, and HideCover or OnDestroy
 * takes that back. A message's callback is moved out of its member before it is called, so
 * whichever path ends the message, it runs once.
 */
#include "app/shell/ScreenCover.h"

#include <cmath>
#include <memory>

#include "app/core/InputBlocker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {
namespace {

struct CoverState {
    bool canShowCover = true;
    ScreenCover* instance = nullptr;
    int cameraDepth = ScreenCover::DefaultCameraDepth;
    std::optional<std::pair<std::string, bool>> pendingCover;
};

CoverState& State() {
    static CoverState state;
    static const engine::StaticStateReset reset("TB::QL::Core::ScreenCover", [] { State() = CoverState{}; });
    return state;
}

void SetFirstText(engine::GameObject* panel, const std::string& text) {
    if (!panel) return;
    if (auto* label = panel->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(text);
}

}  // namespace

ScreenCover::~ScreenCover() {
    // The test for `this` matters when a new cover has been created before the old object is gone:
    // the new one must stay registered.
    if (State().instance == this) State().instance = nullptr;
}

// Creates the cover when there is none and may return null if the template cannot be used, so
// callers check the result.
ScreenCover* ScreenCover::Instance() { return State().instance ? State().instance : Create(); }

ScreenCover* ScreenCover::Create() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(resourcePath);
    engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    auto* screenCover = go ? go->GetComponent<ScreenCover>() : nullptr;
    if (!screenCover) {
        engine::Debug::LogError("ScreenCover: the template \"Utils/ScreenCover\" is missing; no cover is shown.");
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -100.0f));
    go->transform()->SetRotation(engine::Quaternion::identity());
    engine::DontDestroyOnLoad(go);
    State().instance = screenCover;
    InputBlocker::AddBlocker(screenCover);
    InputBlocker::AddKeyboardBlocker(screenCover);
    screenCover->_stopWatch.Reset();
    // Remembers the template's colour, because a cover without background sets the image to clear
    // and a later one needs the colour back.
    if (screenCover->background) screenCover->_backgroundColor = screenCover->background->color();
    // Applies a depth that was set while no cover existed.
    if (screenCover->_camera) screenCover->_camera->SetDepth(static_cast<float>(State().cameraDepth));
    return screenCover;
}

void ScreenCover::Update() {
    if (loadingIcon) {
        // Scaling by the frame time makes `speed` degrees per second: 90 over a 0.02 s frame turns
        // the icon by 1.8 degrees.
        loadingIcon->SetLocalRotation(loadingIcon->localRotation() *
                                      engine::Quaternion::Euler(0.0f, 0.0f, speed * engine::Time::deltaTime()));
    }
}

void ScreenCover::ShowCover(const std::string& text, bool hasBackground) {
    auto& state = State();
    if (!state.canShowCover) {
        // A later request replaces the waiting one, so just the latest text is kept.
        state.pendingCover.emplace(text, hasBackground);
        return;
    }
    if (ScreenCover* screenCover = Instance()) screenCover->DoShowCover(text, hasBackground);
}

void ScreenCover::DoShowCover(const std::string& text, bool hasBackground) {
    // Ends a running message first; otherwise its flow would go on and hide this cover when it
    // finished.
    EndMessage();
    if (cover) cover->SetActive(true);
    if (message) message->SetActive(false);
    SetFirstText(cover.get(), text);
    if (background) background->SetColor(hasBackground ? _backgroundColor : engine::Color::clear());
}

void ScreenCover::ShowMessage(const std::string& text, float duration, std::function<void()> callback) {
    if (ScreenCover* screenCover = Instance()) {
        screenCover->DoShowMessage(text, duration, std::move(callback));
    } else if (callback) {
        // With no cover to show, the callback still runs, at once, so a caller waiting for the
        // message's end is not left hanging.
        callback();
    }
}

void ScreenCover::DoShowMessage(const std::string& text, float duration, std::function<void()> callback) {
    EndMessage();
    if (cover) cover->SetActive(false);
    if (message) message->SetActive(true);
    if (background) background->SetColor(_backgroundColor);
    SetFirstText(message.get(), text);
    // Stored after EndMessage, which would otherwise call the new callback straight away, and
    // before the coroutine starts, which picks it up at its end.
    _messageCallback = std::move(callback);
    _messageRoutine = StartCoroutine(MessageFlow(duration));
}

// Slides the banner from below to the centre, holds it, slides it out at the top and then hides
// the cover. Without a message panel just the hold remains.
engine::Routine ScreenCover::MessageFlow(float duration) {
    engine::Transform* banner = message ? message->transform() : nullptr;
    if (banner) {
        banner->SetLocalPosition(engine::Vector3(banner->localPosition().x, -MessageOffsetY, banner->localPosition().z));
        // The flag is shared with the tween's completion handler, so it stays valid for the
        // handler even if the coroutine is stopped and its frame is gone.
        auto arrived = std::make_shared<bool>(false);
        _messageTween = tween::LocalMoveY(banner, 0.0f, MessageSlideDuration).OnComplete([arrived] { *arrived = true; });
        engine::WaitUntil slidIn([arrived] { return *arrived; });
        co_await slidIn;
    }
    // One second of the duration is left out of the hold: 3 waits 2 seconds between the slides,
    // and 1 or less does not wait at all.
    if (duration - 1.0f > 0.0f) co_await engine::WaitForSeconds(duration - 1.0f);
    if (banner) {
        auto gone = std::make_shared<bool>(false);
        _messageTween = tween::LocalMoveY(banner, MessageOffsetY, MessageSlideDuration).OnComplete([gone] { *gone = true; });
        engine::WaitUntil slidOut([gone] { return *gone; });
        co_await slidOut;
    }
    // Taken out before HideCover, which would otherwise call it itself. It runs after the cover is
    // given up, so a callback that shows another cover gets a new instance.
    auto callback = std::move(_messageCallback);
    _messageCallback = nullptr;
    HideCover();
    if (callback) callback();
}

// A message that will not reach its end hears now that it is over.
void ScreenCover::EndMessage() {
    if (_messageRoutine.IsRunning()) StopCoroutine(_messageRoutine);
    _messageRoutine = {};
    // Stops the slide as well, since the tween runs apart from the coroutine and would go on
    // moving the banner.
    _messageTween.Kill();
    auto callback = std::move(_messageCallback);
    _messageCallback = nullptr;
    if (callback) callback();
}

void ScreenCover::HideCover() {
    ScreenCover* screenCover = State().instance;
    if (!screenCover) return;
    // Cleared before the object is destroyed: OnDestroy then sees that it is no longer the
    // instance and does not remove the blockers again, and a new cover can be created meanwhile.
    State().instance = nullptr;
    InputBlocker::RemoveBlocker(screenCover);
    InputBlocker::RemoveKeyboardBlocker(screenCover);
    auto callback = std::move(screenCover->_messageCallback);
    screenCover->_messageCallback = nullptr;
    engine::Destroy(screenCover->gameObject());
    if (callback) callback();
}

void ScreenCover::OnDestroy() {
    if (State().instance != this) return;
    // Destroyed without HideCover: it still gives back its blockers.
    State().instance = nullptr;
    InputBlocker::RemoveBlocker(this);
    InputBlocker::RemoveKeyboardBlocker(this);
    auto callback = std::move(_messageCallback);
    _messageCallback = nullptr;
    if (callback) callback();
}

int ScreenCover::CameraDepth() { return State().cameraDepth; }

// The depth is kept in the shared state, so it also holds for covers created later.
void ScreenCover::SetCameraDepth(int depth) {
    State().cameraDepth = depth;
    if (ScreenCover* screenCover = State().instance; screenCover && screenCover->_camera) {
        screenCover->_camera->SetDepth(static_cast<float>(depth));
    }
}

bool ScreenCover::IsShowing() { return State().instance != nullptr; }

int ScreenCover::GetShowingTimeInSeconds() {
    ScreenCover* screenCover = State().instance;
    // Whole seconds, rounded down: 2.9 gives 2. Showing another text on the same cover does not
    // restart the count. 0 means either no cover or less than a second, which IsShowing tells
    // apart.
    return screenCover ? static_cast<int>(std::floor(screenCover->_stopWatch.GetTime())) : 0;
}

void ScreenCover::SetCanShowScreenCover(bool canShow) {
    auto& state = State();
    state.canShowCover = canShow;
    if (canShow && state.instance && state.pendingCover) {
        const auto pending = std::move(*state.pendingCover);
        // Emptied before the cover is shown, because DoShowCover may run a message's callback, and
        // a request stored by it must not be wiped afterwards.
        state.pendingCover.reset();
        state.instance->DoShowCover(pending.first, pending.second);
    }
}

}  // namespace TB::QL::Core
