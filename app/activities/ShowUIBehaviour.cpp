/*
 * Records each visual's shown scale and position, then moves it between that pose and a hidden
 * one. InitializeUI fills the two pose arrays, index for index with `uiVisuals`; ToggleUI calls it
 * if needed, then sets the poses at once or starts the coroutine that staggers one tween per
 * visual. DoMyInteractLogic, SetState and ResetState go through ToggleUI and leave in `action`
 * what the next start does. The arrays are indexed without a check, so InitializeUI must run again
 * after `uiVisuals` grows.
 */
#include "app/activities/ShowUIBehaviour.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Core {
namespace {

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// `screenHeight` is half the view's height, so the edge lies that far from the centre. With 5, a
// visual at y = 3 waits at 7 and one at -3 waits at -7; y = 0 counts as positive and goes to 10.
engine::Vector3 ShowUIBehaviour::VerticalHidePosition(const engine::Vector3& shown, float screenHeight) {
    return {shown.x, Sign(shown.y) * 2.0f * screenHeight - shown.y, shown.z};
}

engine::Vector3 ShowUIBehaviour::HorizontalHidePosition(const engine::Vector3& shown, float screenWidth) {
    return {Sign(shown.x) * 2.0f * screenWidth - shown.x, shown.y, shown.z};
}

void ShowUIBehaviour::Awake() {
    InteractBehaviourTrigger::Awake();
    if (hideOnAwake) InitializeUI();
}

void ShowUIBehaviour::OnDestroy() {
    KillVisualTweens();
    InteractBehaviourTrigger::OnDestroy();
}

void ShowUIBehaviour::InitializeUI() {
    _isInitialized = true;
    engine::Camera* camera = engine::Camera::main();
    _screenHeight = camera ? camera->orthographicSize() : 5.0f;
    // The orthographic size is half the view's height; times the aspect ratio it gives half the
    // width. A 1600 by 800 screen with size 5 gives 10. The casts keep the ratio from being cut to
    // a whole number, and the test avoids a division by zero.
    _screenWidth = camera && engine::Screen::height() > 0
                       ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) * _screenHeight
                       : 5.0f;
    // A second preparation must not take a visual that an earlier one hid for its shown form.
    const std::vector<engine::Vector3> earlierScales = std::move(_originalScaleArray);
    const std::vector<engine::Vector3> earlierPositions = std::move(_originalPositionArray);
    _originalScaleArray.clear();
    _originalPositionArray.clear();
    for (std::size_t i = 0; i < uiVisuals.size(); ++i) {
        engine::Transform* visual = uiVisuals[i];
        // A null entry gets a filler pose so that later indices still match `uiVisuals`.
        if (!visual) {
            _originalScaleArray.push_back(engine::Vector3::one());
            _originalPositionArray.push_back(engine::Vector3{0, 0, 0});
            continue;
        }
        engine::Vector3 scale = useCustomScale ? customScale : visual->localScale();
        engine::Vector3 position = visual->localPosition();
        // A visual still at the hidden pose of its type keeps the pose recorded before; otherwise
        // zero scale or the off-screen place would become what a show returns to.
        if (i < earlierScales.size() && i < earlierPositions.size()) {
            if (type == Type::Scale && visual->localScale() == engine::Vector3{0, 0, 0}) scale = earlierScales[i];
            if (type == Type::Move && position == VerticalHidePosition(earlierPositions[i], _screenHeight)) position = earlierPositions[i];
            if (type == Type::HorizontalMove && position == HorizontalHidePosition(earlierPositions[i], _screenWidth))
                position = earlierPositions[i];
        }
        _originalScaleArray.push_back(scale);
        _originalPositionArray.push_back(position);
        // With Hide as the first action the visuals count as already in view and stay put.
        if (action != Action::Show) continue;
        switch (type) {
            case Type::Scale: visual->SetLocalScale(engine::Vector3{0, 0, 0}); break;
            case Type::Move: visual->SetLocalPosition(VerticalHidePosition(position, _screenHeight)); break;
            case Type::HorizontalMove: visual->SetLocalPosition(HorizontalHidePosition(position, _screenWidth)); break;
        }
    }
}

float ShowUIBehaviour::IntervalAt(std::size_t index) const {
    if (_intervals.empty()) return 0.0f;
    // The last entry serves all later visuals: {0.2, 0.5} gives 0.2, 0.5, 0.5.
    return _intervals[std::min(index, _intervals.size() - 1)];
}

void ShowUIBehaviour::KillVisualTweens() {
    for (engine::Transform* visual : uiVisuals)
        if (visual) tween::Kill(visual);
}

void ShowUIBehaviour::StopForms() {
    for (engine::Coroutine* task : {&_scaleTask, &_moveTask, &_horizontalMoveTask}) {
        StopCoroutine(*task);
        *task = {};
    }
}

void ShowUIBehaviour::ToggleUI(bool show, Callback callback, bool withAnimation) {
    if (!_isInitialized) InitializeUI();
    KillVisualTweens();
    if (!withAnimation) {
        for (std::size_t i = 0; i < uiVisuals.size(); ++i) {
            engine::Transform* visual = uiVisuals[i];
            if (!visual) continue;
            if (type == Type::Scale) {
                visual->SetLocalScale(show ? _originalScaleArray[i] : engine::Vector3{0, 0, 0});
                continue;
            }
            // An animated horizontal hide ends by deactivating the object, so a show must turn it
            // on again.
            if (show) visual->gameObject()->SetActive(true);
            const engine::Vector3& shown = _originalPositionArray[i];
            visual->SetLocalPosition(show ? shown
                                          : type == Type::Move ? VerticalHidePosition(shown, _screenHeight)
                                                               : HorizontalHidePosition(shown, _screenWidth));
        }
        if (callback) callback();
        return;
    }
    // The forms are routines of this object: they stop with it.
    if (!gameObject()->activeInHierarchy()) {
        ToggleUI(show, std::move(callback), false);
        return;
    }
    switch (type) {
        case Type::Scale: _scaleTask = StartCoroutine(ScaleForm(show, std::move(callback))); break;
        case Type::Move: _moveTask = StartCoroutine(MoveForm(show, false, std::move(callback))); break;
        case Type::HorizontalMove: _horizontalMoveTask = StartCoroutine(MoveForm(show, true, std::move(callback))); break;
    }
}

engine::Routine ShowUIBehaviour::ScaleForm(bool show, Callback callback) {
    co_await engine::NextFrame();
    for (std::size_t i = 0; i < uiVisuals.size(); ++i) {
        engine::Transform* visual = uiVisuals[i];
        if (visual) {
            if (show) {
                tween::Scale(visual, _originalScaleArray[i], SHOW_TWEEN_DURATION).SetEase(tween::Ease::OutBounce);
            } else {
                tween::Scale(visual, engine::Vector3{0, 0, 0}, HIDE_TWEEN_DURATION).SetEase(tween::Ease::InQuad);
            }
            OnUIReadyToShow.Invoke(visual);
        }
        // The wait follows each entry, null ones and the last included, so the callback comes
        // after the sum of the intervals and not after the last tween: three visuals at 0.2 s give
        // about 0.6 s, while the third scale-in, begun at 0.4 s, lasts until 0.9 s.
        co_await engine::WaitForSeconds(IntervalAt(i));
    }
    if (callback) callback();
}

engine::Routine ShowUIBehaviour::MoveForm(bool show, bool horizontal, Callback callback) {
    for (std::size_t i = 0; i < uiVisuals.size(); ++i) {
        engine::Transform* visual = uiVisuals[i];
        if (visual) {
            const engine::Vector3& shown = _originalPositionArray[i];
            if (show) {
                visual->gameObject()->SetActive(true);
                tween::LocalMove(visual, shown, MOVE_TWEEN_DURATION).SetEase(tween::Ease::OutQuad);
                OnUIReadyToShow.Invoke(visual);
            } else {
                const engine::Vector3 hidden =
                    horizontal ? HorizontalHidePosition(shown, _screenWidth) : VerticalHidePosition(shown, _screenHeight);
                auto move = tween::LocalMove(visual, hidden, MOVE_TWEEN_DURATION).SetEase(tween::Ease::InQuad);
                // Only the horizontal form deactivates; a vertical hide leaves the object active
                // off screen.
                if (horizontal) {
                    engine::Ref<engine::GameObject> object(visual->gameObject());
                    move.OnComplete([object] {
                        if (object) object->SetActive(false);
                    });
                }
            }
        }
        co_await engine::WaitForSeconds(IntervalAt(i));
    }
    if (callback) callback();
}

void ShowUIBehaviour::DoMyInteractLogic() {
    const bool show = action == Action::Show;
    engine::Ref<ShowUIBehaviour> self(this);
    ToggleUI(show, [self] {
        if (self) self->DoMyInteractFinish();
    }, true);
    // Flips once the form is launched, not when it ends, so `action` names the opposite move while
    // the animation still runs.
    action = show ? Action::Hide : Action::Show;
}

void ShowUIBehaviour::SetState(bool show) {
    ToggleUI(show, {}, false);
    action = show ? Action::Hide : Action::Show;
}

void ShowUIBehaviour::ResetState() {
    // Stops the routine first, or a form still waiting between visuals would start further tweens
    // over the hidden pose set below.
    BreakBehaviour();
    ToggleUI(false, {}, false);
    action = Action::Show;
}

void ShowUIBehaviour::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    // Routines go before tweens, so that no form can add a tween after the kill. A stopped form
    // never reaches its callback.
    StopForms();
    KillVisualTweens();
}

void ShowUIBehaviour::OnStart(const std::string& /*eventName*/, const std::string& eventParam) {
    if (!_isInitialized) InitializeUI();
    DoInitialize();
    // Matching ignores case; any other text leaves `action` as it is, so plain starts alternate.
    const std::string param = Lower(eventParam);
    if (param == "show") action = Action::Show;
    if (param == "hide") action = Action::Hide;
    StartInteract(nullptr);
}

}  // namespace TB::QL::Core
