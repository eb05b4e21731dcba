/*
 * Feeds TBInput a made-up second finger while left Alt is held, mirrored from the mouse. The frame
 * in which Alt goes down fixes the centre; each later frame updates one touch record from the
 * mouse position and left button and passes it on; releasing Alt sends a final Ended. Start and
 * Update both do nothing outside the editor.
 */
#include "TBFramework/common/Input/TBDoubleTouchSimulator.h"

#include "TBFramework/common/Input/TBInput.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace TBCommon {

void TBDoubleTouchSimulator::Start() {
    if (!engine::Application::isEditor()) return;
    engine::DontDestroyOnLoad(gameObject());
    if (!engine::Camera::main())
        engine::Debug::LogWarning("to work with TBDoubleTouchSimulator you need to have the main camera with the main camera tag");
    // The record starts out as an ended touch, so no finger counts as down before the first press.
    _secondTouch.Init(-2, engine::TouchPhase::Ended, _currentPosition, engine::Vector2::zero(), 0.0f, false, true);
}

void TBDoubleTouchSimulator::Update() {
    if (!engine::Application::isEditor()) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    _currentPosition = engine::Vector2(mouse.x, mouse.y);
    using engine::Input;
    using engine::KeyCode;
    // This frame only stores the centre and returns, so the first fake touch goes out on the next
    // frame at the earliest.
    if (Input::GetKeyDown(KeyCode::LeftAlt)) {
        _startPosition = _currentPosition;
        _isAltPressed = true;
        return;
    }
    if (Input::GetKey(KeyCode::LeftAlt)) {
        // Point reflection: with the centre at (100, 100) and the mouse at (130, 90), the finger
        // is at (70, 110).
        const engine::Vector2 mirror = _startPosition * 2.0f - _currentPosition;
        // Must come before touchPosition is overwritten, as it needs the previous position.
        _secondTouch.deltaPosition = mirror - _secondTouch.touchPosition;
        _secondTouch.touchPosition = mirror;
        _secondTouch.deltaTime = engine::Time::deltaTime();
        // Press and release are tested before the held state, so those frames report Began and
        // Ended rather than Moved or Stationary.
        if (Input::GetMouseButtonDown(0)) {
            _secondTouch.touchPhase = engine::TouchPhase::Began;
            _secondTouch.fingerId = -2;  // the record was reset after its last lift
            _secondTouch.startPosition = mirror;
        } else if (Input::GetMouseButtonUp(0)) {
            _secondTouch.touchPhase = engine::TouchPhase::Ended;
        } else if (Input::GetMouseButton(0)) {
            _secondTouch.touchPhase = _secondTouch.deltaPosition.sqrMagnitude() > engine::Mathf::Epsilon
                                          ? engine::TouchPhase::Moved
                                          : engine::TouchPhase::Stationary;
        } else {
            // With Alt held and no button down, the finger is still reported, as Moved.
            _secondTouch.touchPhase = engine::TouchPhase::Moved;
        }
        _secondTouch.isFake = true;
        TBInput::Instance()->HandleFakeTouch(&_secondTouch);
        return;
    }
    if (Input::GetKeyUp(KeyCode::LeftAlt)) {
        _isAltPressed = false;
        // Ends the finger at its last mirrored position, whatever the mouse button is doing.
        _secondTouch.touchPhase = engine::TouchPhase::Ended;
        _secondTouch.isFake = true;
        TBInput::Instance()->HandleFakeTouch(&_secondTouch);
    }
}

}  // namespace TBCommon
