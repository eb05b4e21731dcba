/*
 * Plays the part of a finger by turning key states into touch phases. Start lets one component
 * become the instance; Update then moves a position each frame and, from key press to release,
 * writes it with a phase into a single record and hands that to TBInput. The record is used again
 * for every press.
 */
#include "TBFramework/common/Input/TBKeyboardTouchSimulator.h"

#include "TBFramework/common/Input/TBInput.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace TBCommon {

TBKeyboardTouchSimulator::~TBKeyboardTouchSimulator() {
    // A duplicate that Start turned away is destroyed too, and must not clear the pointer to the
    // working one.
    if (instance == this) instance = nullptr;
}

void TBKeyboardTouchSimulator::Start() {
    if (!engine::Application::isEditor() || (instance && instance != this)) {
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    if (!engine::Camera::main())
        engine::Debug::LogWarning("to work with TBKeyboardTouchSimulator you need to have the main camera with the main camera tag");
    _touch.Init(-2, engine::TouchPhase::Ended, _currentPosition, engine::Vector2::zero(), 0.0f, false, true);
}

void TBKeyboardTouchSimulator::Update() {
    // A component that Start turned away never became the instance, so it sends nothing.
    if (instance != this) return;
    using engine::Input;
    using engine::KeyCode;
    // At speed 200 and a frame of 0.02 seconds this is 4 pixels.
    const float step = speed * engine::Time::deltaTime();
    if (Input::GetKey(KeyCode::LeftArrow)) _currentPosition.x -= step;
    if (Input::GetKey(KeyCode::RightArrow)) _currentPosition.x += step;
    if (Input::GetKey(KeyCode::DownArrow)) _currentPosition.y -= step;
    if (Input::GetKey(KeyCode::UpArrow)) _currentPosition.y += step;
    const bool pressed = Input::GetKeyDown(KeyCode::RightAlt), released = Input::GetKeyUp(KeyCode::RightAlt);
    // The arrows have already moved the position by now, so steering also works while the finger
    // is up.
    if (!pressed && !released && !Input::GetKey(KeyCode::RightAlt)) return;
    // Needs the previous touchPosition, so it must come before the next line overwrites it.
    _touch.deltaPosition = _currentPosition - _touch.touchPosition;
    _touch.touchPosition = _currentPosition;
    _touch.deltaTime = engine::Time::deltaTime();
    if (pressed) {
        _touch.touchPhase = engine::TouchPhase::Began;
        _touch.fingerId = -2;  // the record was reset after its last lift
        _touch.startPosition = _currentPosition;
    } else if (released) {
        _touch.touchPhase = engine::TouchPhase::Ended;
    } else {
        _touch.touchPhase = _touch.deltaPosition.sqrMagnitude() > engine::Mathf::Epsilon ? engine::TouchPhase::Moved
                                                                                          : engine::TouchPhase::Stationary;
    }
    _touch.isFake = true;
    TBInput::Instance()->HandleFakeTouch(&_touch);
}

}  // namespace TBCommon
