#pragma once

#include <string>

#include "app/activities/SVGAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace TB::QL::MainHub {

// The main module's train: it blinks now and then while idle and leaves when an entry is taken.
// Main thread only.
class Train : public engine::Behaviour {
public:
    static constexpr const char* IdleClip = "Train_Idle";
    static constexpr const char* StartClip = "Train_Start";
    static constexpr const char* TobrikBlinkClip = "Train_Idle_TobrikBlink";
    static constexpr const char* NuboBlinkClip = "Train_Idle_NuboBlink";
    static constexpr const char* EyeClip = "Train_Idle_Eye";

    engine::Ref<Core::SVGAnimator> train;
    engine::Ref<Core::SVGAnimator> eye;

    // The departure: the eyes go and the train starts.
    void Play();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandlePlayEvent(Core::SVGAnimator::PlayEvent playEvent, const std::string& clipName);

    bool _listening = false;
};

}  // namespace TB::QL::MainHub
