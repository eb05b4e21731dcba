/*
 * Passes TBInput's touch events on to the registered gestures. The first call that needs the
 * gesture list subscribes three handlers to TBInput, and from then on each event runs through Feed
 * to the gestures in the list. List, handlers and the initialized flag live in one static state
 * that is reset as a whole, so the next use subscribes again.
 */
#include "TBFramework/common/Input/TBGestureRecognizer.h"

#include <algorithm>

#include "TBFramework/common/Input/TBGesture.h"
#include "TBFramework/common/Input/TBInput.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"

namespace TBCommon {
namespace {

struct State {
    bool initialized = false;
    std::vector<TBGesture*> gestures;
    TBInputHandler down{&TBGestureRecognizer::OnTouchDown};
    TBInputHandler touching{&TBGestureRecognizer::OnTouching};
    TBInputHandler up{&TBGestureRecognizer::OnTouchUp};
};

State& S() {
    static State state;
    return state;
}

const engine::StaticStateReset reset("TBCommon::TBGestureRecognizer", [] { S() = State{}; });

template <class F>
void Feed(F&& call) {
    auto& gestures = S().gestures;
    // The size is read anew each round and no iterator is held, so a gesture added by a callback
    // may grow the list and is fed the same event.
    for (size_t i = 0; i < gestures.size(); ++i) call(gestures[i]);
}

}  // namespace

std::vector<TBGesture*>& TBGestureRecognizer::Gestures() {
    if (!S().initialized) Initialize();
    return S().gestures;
}

void TBGestureRecognizer::Initialize() {
    State& s = S();
    // Keeps the handlers to one subscription and the list from being cleared again.
    if (s.initialized) return;
    s.gestures.clear();
    TBInput::OnTouchDown.Add(s.down);
    TBInput::OnTouching.Add(s.touching);
    TBInput::OnTouchUp.Add(s.up);
    s.initialized = true;
}

void TBGestureRecognizer::AddGesture(TBGesture* gesture) { Gestures().push_back(gesture); }

void TBGestureRecognizer::RemoveGesture(TBGesture* gesture) {
    auto& gestures = Gestures();
    const auto it = std::find(gestures.begin(), gestures.end(), gesture);
    if (it != gestures.end()) gestures.erase(it);
}

void TBGestureRecognizer::RemoveAllGestures() { Gestures().clear(); }

void TBGestureRecognizer::OnTouchDown(TBTouch* touch) {
    Feed([touch](TBGesture* g) { g->TouchDown(touch); });
}
void TBGestureRecognizer::OnTouching(TBTouch* touch) {
    Feed([touch](TBGesture* g) { g->Touching(touch); });
}
void TBGestureRecognizer::OnTouchUp(TBTouch* touch) {
    Feed([touch](TBGesture* g) { g->TouchUp(touch); });
}

float TBGestureRecognizer::ScreenPixelsPerCm() {
    const float dpi = engine::Screen::dpi();
    // 320 dots per inch give about 126 pixels per centimetre, so 252 pixels are 2 cm.
    return dpi == 0.0f ? 62.992126f : dpi / inchesToCentimeters;
}

float TBGestureRecognizer::ScreenPixelsToCM(float pixels) { return pixels / ScreenPixelsPerCm(); }

}  // namespace TBCommon
