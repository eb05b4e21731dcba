#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace TB::Base {
class UIClickableText;
}

namespace TB::Analytics {

class TBAnalyticsLoadingCircle;
class TBAnalyticsUIButton;

// The screen on which a parent opts the device out of analytics. It only shows screens and
// reports taps; the privacy controller decides. Exactly one of the opt-out screen and the
// success screen shows, the processing layer optionally over the opt-out screen. The back key
// closes it like the close button, except while the processing layer shows. Kept across scene
// loads until closed.
class TBAnalyticsPrivacyOverlay : public engine::Behaviour {
public:
    static constexpr const char* LandscapeTemplate = "TBAnalyticsPrivacyOverlayLandscape";
    static constexpr const char* PortraitTemplate = "TBAnalyticsPrivacyOverlayPortrait";

    engine::Event<> OnOptOutButtonPressed;
    // Raised after the overlay has gone.
    engine::Event<> OnCloseButtonPressed;
    engine::Event<> OnPrivacyPolicyTextClicked;

    // The template of the current orientation, made and initialised.
    static TBAnalyticsPrivacyOverlay* Create();
    static void RegisterTemplates();

    void Initialize();
    void ShowOptOutScreen();
    void ShowOptOutProcessingScreen();
    void ShowOptOutSuccessfulScreen();
    void CloseOverlay();

    bool IsOptOutScreenShown() const;
    bool IsProcessingShown() const;
    bool IsSuccessScreenShown() const;

    engine::ui::Button* _optOutButton = nullptr;
    TBAnalyticsUIButton* _closeButton = nullptr;
    engine::GameObject* _optOutScreen = nullptr;
    engine::GameObject* _optOutSuccessfulScreen = nullptr;
    engine::GameObject* _processingOverlay = nullptr;
    // Found at initialisation, inactive ones included: every link text, and the spinner.
    std::vector<Base::UIClickableText*> _privacyPolicyTexts;
    TBAnalyticsLoadingCircle* _loadingCircle = nullptr;

protected:
    void Update() override;

private:
    // Any link of any text opens the privacy policy.
    void HandleOnLinkClicked(std::string target);

    bool _closing = false;
};

}  // namespace TB::Analytics
