#pragma once

#include <memory>

#include "TBFramework/common/Input/TBFingerRotate.h"
#include "TBFramework/common/Input/TBHold.h"
#include "TBFramework/common/Input/TBPinch.h"
#include "TBFramework/common/Input/TBSwipe.h"
#include "TBFramework/common/Input/TBTwist.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace TB::QL::QA {

// The gesture recogniser's demo: a two-finger twist turns the target about its up axis, a pinch
// grows or shrinks it, and a one-finger rotation, a swipe and a hold are logged. Its gestures are
// recognised from when it starts until it is destroyed.
class TBGesturesExample : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Demo/TBGesturesExample";
    // The demo over its template's "Target"; null, logged, when the template is missing.
    static TBGesturesExample* Create();

    engine::Ref<engine::Transform> transformToModify;

    TBCommon::TBTwist* Twist() const { return _twist.get(); }
    TBCommon::TBPinch* Pinch() const { return _pinch.get(); }
    TBCommon::TBSwipe* Swipe() const { return _swipe.get(); }
    TBCommon::TBHold* Hold() const { return _hold.get(); }
    TBCommon::TBFingerRotate* FingerRotate() const { return _rotate.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<TBCommon::TBTwist> _twist;
    std::unique_ptr<TBCommon::TBPinch> _pinch;
    std::unique_ptr<TBCommon::TBFingerRotate> _rotate;
    std::unique_ptr<TBCommon::TBSwipe> _swipe;
    std::unique_ptr<TBCommon::TBHold> _hold;
};

}  // namespace TB::QL::QA
