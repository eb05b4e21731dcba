/*
 * Runs one hub button from set-up to tap. Setup stores the handler and hooks the tap sources, and
 * both of them lead to OnTapped, which logs, bounces, stops the hint and calls the handler. The
 * _enable flag set there gates the toggles, the hint and the animations, so Setup has to come
 * first. Appear and ToggleTapHint are static and work only on what they are passed, so other
 * buttons can share them.
 */
#include "app/hub/UIButton.h"

#include <utility>

#include "app/activities/TapChecker.h"
#include "app/analytics/QLAnalytics.h"
#include "app/hub/MainHubModule.h"
#include "app/shell/HintHelper.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "tween/Shortcuts.h"

namespace TB::QL::MainHub {

const char* ToString(UIButton::Type type) {
    switch (type) {
        case UIButton::Type::DailyTask: return "DailyTask";
        case UIButton::Type::MiniGame: return "MiniGame";
        case UIButton::Type::GradeRead: return "GradeRead";
        case UIButton::Type::Album: return "Album";
        case UIButton::Type::FeedNubo: return "FeedNubo";
        case UIButton::Type::CharacterLibrary: return "CharacterLibrary";
        case UIButton::Type::Pinyin: return "Pinyin";
        case UIButton::Type::Ocr: return "Ocr";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "None";
}

// The tap handler captures this button, so it must not outlive it. Clear empties the checker's
// whole OnTap list, including handlers added elsewhere.
UIButton::~UIButton() {
    if (tapChecker && _hooked) tapChecker->OnTap.Clear();
}

// A disabled button returns early, with its visual hidden and nothing hooked. A later enabled call
// replaces the tap handler, but _hooked keeps the listeners from being added twice, so one tap
// still gives one OnTapped.
void UIButton::Setup(bool enable, std::function<void(MainHubModule*)> tapHandler) {
    _enable = enable;
    if (!_enable) {
        if (buttonVisual) buttonVisual->SetActive(false);
        return;
    }
    _tapHandler = std::move(tapHandler);
    if (tapChecker) tapChecker->Setup();
    // A button with no module gets no tap listeners, and a later Setup with one can still hook
    // them.
    if (module && !_hooked) {
        _hooked = true;
        if (tapChecker)
            tapChecker->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) { OnTapped(); }));
        if (button) button->onClick().AddListener(engine::Delegate<void()>([this] { OnTapped(); }));
    }
    // Taken once, from where the visual stands now. Appear moves the visual away from its rest
    // place, so Setup should run before it or the hint would show at the shifted point.
    if (buttonVisual) hintPosition = buttonVisual->transform()->position();
}

void UIButton::OnTapped() {
    // The hint state is logged before ToggleHint(false) below clears it; in the other order the
    // log would always say "None".
    QLAnalytics::LogHubTapButton(module ? module->name() : std::string("None"), showingHint ? ToString(ButtonType) : "None");
    const std::string gameState = QLAnalytics::GetGameState();
    switch (ButtonType) {
        case Type::FeedNubo: QLAnalytics::LogFeedNubo("HubTap"); break;
        case Type::GradeRead: QLAnalytics::LogReadingEnter(gameState, "HubTap", 1); break;
        case Type::MiniGame: QLAnalytics::LogMiniGameEnter(gameState, "HubTap"); break;
        default: break;
    }
    if (buttonVisual) Utils::InteractTweener::Bounce(buttonVisual->transform());
    ToggleHint(false);
    // The handler gets null when there is no module object or it carries no MainHubModule.
    if (_tapHandler) _tapHandler(module ? module->GetComponent<MainHubModule>() : nullptr);
}

void UIButton::ToggleButtonVisual(bool on) {
    if (!_enable || !buttonVisual) return;
    buttonVisual->SetActive(on);
}

void UIButton::ToggleButtonFunction(bool on) {
    if (!_enable) return;
    if (tapChecker) tapChecker->ToggleEnable(on);
    if (button) button->SetInteractable(on);
}

void UIButton::ToggleHint(bool on) {
    if (!_enable) return;
    ToggleTapHint(on, showingHint, hintID, hintPosition);
}

// Acts only when the wanted state differs from showingHint, so repeated calls neither stack hints
// nor stop one twice. The caller owns both the flag and the id, and -1 marks that no hint is held.
void UIButton::ToggleTapHint(bool on, bool& showingHint, int& hintID, const engine::Vector3& hintPosition) {
    if (on && !showingHint) {
        showingHint = true;
        Core::HintHelper::ShowTapHintAt(hintPosition, hintID, HintSortingOrder);
    } else if (!on && showingHint) {
        showingHint = false;
        Core::HintHelper::StopTapHint(hintID);
        hintID = -1;
    }
}

void UIButton::ShowAppearAnimation(AppearDirection direction, std::function<void()> completion) {
    if (!_enable || !buttonVisual) return;
    buttonVisual->SetActive(true);
    engine::Vector3 offset;
    // Appear subtracts the offset, so the signs look reversed: FromBottom's +3 in y starts the
    // visual 3 units below its rest place, and FromRight's -10 in x starts it 10 units to the
    // right.
    switch (direction) {
        case AppearDirection::FromBottom: offset = {0.0f, 3.0f, 0.0f}; break;
        case AppearDirection::FromTop: offset = {0.0f, -3.0f, 0.0f}; break;
        case AppearDirection::FromLeft: offset = {10.0f, 0.0f, 0.0f}; break;
        case AppearDirection::FromRight: offset = {-10.0f, 0.0f, 0.0f}; break;
    }
    Appear(buttonVisual->transform(), offset, std::move(completion));
}

void UIButton::Appear(engine::Transform* visual, const engine::Vector3& offset, std::function<void()> completion) {
    // The offset is in world units, as the camera sees it.
    const engine::Vector3 rest = visual->position();
    // Shift and squash are applied at once, before the 0.3 s delay, so the visual waits out of
    // place at half height and does not jump when the tweens begin.
    visual->SetPosition(rest - offset);
    visual->SetLocalScale({1.0f, 0.5f, 1.0f});
    // Move and scale share delay, duration and ease, so both end about 0.8 s after the call; that
    // is why one completion, on the move, is enough.
    tween::Move(visual, rest, AppearDuration)
        .SetDelay(AppearDelay)
        .SetEase(tween::Ease::OutBounce)
        .SetTarget(visual->gameObject())
        .OnComplete([completion = std::move(completion)] {
            if (completion) completion();
        });
    tween::Scale(visual, engine::Vector3::one(), AppearDuration)
        .SetDelay(AppearDelay)
        .SetEase(tween::Ease::OutBounce)
        .SetTarget(visual->gameObject());
}

void UIButton::PlayBounce() {
    // Calls made while a bounce runs are dropped; its completion clears the flag and lets the next
    // one through.
    if (!_enable || !buttonVisual || _bouncing) return;
    _bouncing = true;
    Utils::InteractTweener::Bounce(buttonVisual->transform(), [this] { _bouncing = false; });
}

bool UIButton::IsVisible() const { return _enable && buttonVisual && buttonVisual->activeSelf(); }

}  // namespace TB::QL::MainHub
