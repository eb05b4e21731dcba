#pragma once

#include <string>

#include "TBFramework/TBMyCenter/Pages/TBMyCenterServicePage.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TB::MyCenter::AboutUs {

// The about-us page: the app's icon and version, the brand introduction, newsletter and store
// review buttons, and the version popup (a tap on the version) with the build's and every enabled
// module's versions; its paw takes the received colour once backend data has arrived. Made from
// "AboutUsOverlay_Landscape" or "_Portrait".
class AboutUsOverlay : public TBMyCenterServicePage {
public:
    static constexpr const char* LandscapeName = "AboutUsOverlay_Landscape";
    static constexpr const char* PortraitName = "AboutUsOverlay_Portrait";
    static constexpr const char* ClassName = "AboutUsOverlay";

    engine::Event<> OnBrandIntroductionButtonPressed;
    engine::Event<> OnWriteReviewButtonPressed;
    engine::Event<> OnNewsLetterButtonPressed;

    // A new, initialised page for the orientation now; null (logged) without its template.
    static AboutUsOverlay* Create();

    void Show() override;
    void Hide() override;
    void SetAppIconImage(const std::string& path);
    void ToggleNewsLetterButton(bool visible);
    void SetBackendDataIndicatorStateToReceived();
    bool IsVersionPopupShowing() const;
    void ShowVersionPopup();
    void HideVersionPopup();
    // The popup's text as it shows now.
    std::string VersionPopupContent() const;
    bool IsNewsletterButtonShown() const;

protected:
    void OnBackKey() override;

private:
    void Initialize();

    std::string _iconResourcesPath;
    bool _landscape = true;
};

}  // namespace TB::MyCenter::AboutUs
