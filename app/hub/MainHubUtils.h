#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/hub/UIButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace TB::QL::MainHub {

class IconGridLayout;
class MainHubModule;

// The hub's bottom buttons and its first-run guide: sets the buttons up and routes their taps,
// decides which show and which can be tapped, and runs the guide check the hub performs on entry
// and after game-state changes (eye-protection popup and first-day hint on a fresh install, the
// buttons' appear animation after the tutorial lesson, the referral popup). Main thread only.
class MainHubUtils : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "MainHub";
    static constexpr const char* ShownHubHintKey = "ShownHubHint";
    static constexpr const char* ShowAntiBluePopupKey = "ShowAntiBluePopup";
    static constexpr const char* FirstDayHintVoice = "QL_VO_LessonSelect_Hint_02";
    static constexpr const char* FirstDayFingerHintVoice = "QL_VO_LessonSelect_Hint_01";

    // Scene data. Filled before InitializeUIButtons and not resized afterwards.
    std::vector<std::unique_ptr<UIButton>> uIButtons;
    engine::Ref<engine::Transform> firstDayTapHintParent;
    IconGridLayout* bottomIconLayout = nullptr;

    void InitializeUIButtons(std::function<void(MainHubModule*)> tapHandler);
    void ToggleUIButtons(bool visible, bool tappable);
    void CheckUserGuide(engine::Transform* studyCenterButton, MainHubModule* activeModule, std::function<void()> completion,
                        bool isFromAnotherScene);
    void StopHint();
    bool FindUIButton(UIButton::Type type, UIButton*& button) const;
    void LogEnterAnalyticsEvent();

    // Whether photo recognition is offered on this device and in this region.
    static bool IsOcrOffered();

protected:
    void OnDestroy() override;

private:
    void GuideAfterPopup(MainHubModule* activeModule, std::function<void()> completion);
    void Finish(std::function<void()> completion);
    void OfferReferral(std::function<void()> completion);
    engine::Routine FirstDayHintFlow();

    int _firstDayHintId = -1;
    int _firstDayFingerHintId = -1;
    bool _inTutorial = false;
};

}  // namespace TB::QL::MainHub
