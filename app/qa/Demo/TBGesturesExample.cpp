/*
 * Builds a demo object whose target is turned and resized by touch gestures. Create attaches the
 * behaviour and picks the target; Start then makes five gestures, subscribes a handler to each and
 * hands them to the shared recogniser as raw pointers. This object keeps ownership, so OnDestroy
 * has to take them out of the recogniser before the members are freed.
 */
#include "app/qa/Demo/TBGesturesExample.h"

#include <string>

#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::QA {

namespace {

using TBCommon::SwipeDirection;

const char* Name(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left: return "Left";
        case SwipeDirection::Right: return "Right";
        case SwipeDirection::Up: return "Up";
        case SwipeDirection::Down: return "Down";
        case SwipeDirection::UpLeft: return "UpLeft";
        case SwipeDirection::DownLeft: return "DownLeft";
        case SwipeDirection::UpRight: return "UpRight";
        case SwipeDirection::DownRight: return "DownRight";
        default: return "None";
    }
}

}  // namespace

TBGesturesExample* TBGesturesExample::Create() {
    auto* object = InstantiateTemplate(TemplateName, "TBGesturesExample");
    if (!object) return nullptr;
    auto* demo = object->AddComponent<TBGesturesExample>();
    auto* target = FindNamed(object->transform(), "Target");
    // Without a "Target" child the whole template object is turned and scaled instead.
    demo->transformToModify = target ? target : object->transform();
    return demo;
}

void TBGesturesExample::Start() {
    using namespace TBCommon;
    _twist = std::make_unique<TBTwist>(0.0f);
    _pinch = std::make_unique<TBPinch>(0.0f);
    _rotate = std::make_unique<TBFingerRotate>(10.0f, 0.0f, 0.0f, RotateDirection::Left);
    _swipe = std::make_unique<TBSwipe>(1.0f, 0.5f);
    _hold = std::make_unique<TBHold>(1, 0.5f, 1.0f);
    _twist->OnTwist += [this](TBTwistResult result) {
        // The target is tested at each event, as it is a public field that can change or be
        // cleared after Start.
        if (transformToModify) transformToModify->Rotate(engine::Vector3(0, 1, 0), result.deltaAngle);
    };
    _pinch->OnPinch += [this](TBPinchResult result) {
        if (!transformToModify) return;
        const auto scale = transformToModify->localScale();
        // The delta is added to all three axes, not multiplied: a scale of 1 with a delta of 0.2
        // becomes 1.2, and 2 becomes 2.2.
        transformToModify->SetLocalScale(scale + engine::Vector3(result.deltaScale, result.deltaScale, result.deltaScale));
    };
    _rotate->OnRotate += [](TBFingerRotateResult result) {
        engine::Debug::Log(std::string("TBGesturesExample: rotate ") + (result.rotateDirection == RotateDirection::Left ? "Left" : "Right"));
    };
    _swipe->OnSwipe += [](TBSwipeResult result) { engine::Debug::Log(std::string("TBGesturesExample: swipe ") + Name(result.swipeDirection)); };
    _hold->OnHold += [](float seconds) { engine::Debug::Log("TBGesturesExample: hold " + std::to_string(seconds)); };
    // Registered last, so each handler is already in place when the recogniser first sees its
    // gesture.
    for (TBGesture* gesture : std::initializer_list<TBGesture*>{_twist.get(), _pinch.get(), _rotate.get(), _swipe.get(), _hold.get()})
        TBGestureRecognizer::AddGesture(gesture);
}

void TBGesturesExample::OnDestroy() {
    for (TBCommon::TBGesture* gesture :
         std::initializer_list<TBCommon::TBGesture*>{_twist.get(), _pinch.get(), _rotate.get(), _swipe.get(), _hold.get()}) {
        // The pointers are still null if the object is destroyed before Start has run.
        if (gesture) TBCommon::TBGestureRecognizer::RemoveGesture(gesture);
    }
}

}  // namespace TB::QL::QA
