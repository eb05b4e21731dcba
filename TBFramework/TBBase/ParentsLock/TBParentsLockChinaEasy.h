#pragma once

#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Slider;
}

namespace TB::Base {

// The slider panel: drag the slider to its end and let go. A release at 96 % of the range or
// more passes; anything less slides back (counting the releases past half as wrong ones). It
// never fails; it is passed or cancelled.
class TBParentsLockChinaEasy : public TBParentsLockBase {
public:
    static constexpr float FaultTolerance = 0.96f;
    static constexpr float ShakeDuration = 0.5f;
    static constexpr float Magnitude = 70.0f;

    engine::ui::Slider* _slider = nullptr;
    float _wrongBackSpeed = 6.0f;

    void OnPointDown();
    void OnPointerUp();
    void ForceClose() override;
    unsigned wrongTime() const { return _wrongTime; }

protected:
    void HandleOnInitialize() override;
    void HandleOnShow() override;

private:
    engine::Routine SlideBack();
    unsigned _wrongTime = 0;
};

}  // namespace TB::Base
