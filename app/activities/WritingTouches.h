#pragma once

#include "TBFramework/common/Input/TBInput.h"
#include "engine/core/Delegate.h"

namespace TB::QL::SVGCharacter {

// Adds (or removes) a traced stroke's three handlers on TBInput's touch events; `subscribed`
// keeps it from doing either twice.
template <class Stroke>
void SubscribeTouches(Stroke* stroke, bool subscribe, bool& subscribed) {
    using Handler = engine::Delegate<void(TBCommon::TBTouch*)>;
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    const auto down = Handler::FromMethod(stroke, &Stroke::HandleTouchDown);
    const auto touching = Handler::FromMethod(stroke, &Stroke::HandleTouching);
    const auto up = Handler::FromMethod(stroke, &Stroke::HandleTouchUp);
    if (subscribe) {
        TBCommon::TBInput::OnTouchDown.Add(down);
        TBCommon::TBInput::OnTouching.Add(touching);
        TBCommon::TBInput::OnTouchUp.Add(up);
    } else {
        TBCommon::TBInput::OnTouchDown.Remove(down);
        TBCommon::TBInput::OnTouching.Remove(touching);
        TBCommon::TBInput::OnTouchUp.Remove(up);
    }
}

}  // namespace TB::QL::SVGCharacter
