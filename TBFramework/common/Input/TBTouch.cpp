/*
 * Holds the data of one finger and moves it between use and rest. Init fills the record and marks
 * where the touch began, Reset returns it to the free state, and ToString prints it for logs. The
 * distance a gesture such as TBTap measures depends on that starting point.
 */
#include "TBFramework/common/Input/TBTouch.h"

#include <fmt/format.h>

#include "TBFramework/common/Input/TBRaycastReceiver.h"

namespace TBCommon {
namespace {

std::string Text(engine::Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

}  // namespace

TBTouch::TBTouch(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition,
                 engine::Vector2 deltaPosition, float deltaTime, bool isOverUI, bool isFake) {
    Init(fingerId, touchPhase, touchPosition, deltaPosition, deltaTime, isOverUI, isFake);
}

// Returns the record itself so a caller can fill and pass it on in one expression. It leaves
// raycastReceiver alone, so clearing that link before reuse is the work of Reset.
TBTouch* TBTouch::Init(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition,
                       engine::Vector2 deltaPosition, float deltaTime, bool isOverUI, bool isFake) {
    this->fingerId = fingerId;
    this->touchPhase = touchPhase;
    this->touchPosition = touchPosition;
    this->deltaPosition = deltaPosition;
    this->deltaTime = deltaTime;
    this->isOverUI = isOverUI;
    this->isFake = isFake;
    // Later changes to touchPosition leave this value alone, so the difference between the two is
    // the finger's net travel.
    startPosition = touchPosition;
    return this;
}

void TBTouch::Reset() {
    fingerId = FreeRecordId;
    touchPhase = engine::TouchPhase::Canceled;
    touchPosition = deltaPosition = startPosition = engine::Vector2::zero();
    deltaTime = 0.0f;
    isFake = isOverUI = false;
    raycastReceiver = nullptr;
}

std::string TBTouch::ToString() const {
    return "finger id : " + std::to_string(fingerId) + "\ntouchPhase : " + engine::ToString(touchPhase) +
           "\ntouchPosition : " + Text(touchPosition) + "\ndeltaPosition : " + Text(deltaPosition) +
           "\ndeltaTime : " + fmt::format("{}", deltaTime) + "\nisOverUI : " + (isOverUI ? "True" : "False") +
           "\nisFake : " + (isFake ? "True" : "False");
}

}  // namespace TBCommon
