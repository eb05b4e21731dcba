/*
 * Runs the loading circle, the button wrapper and the privacy overlay in a simulated canvas and
 * checks what they paint and which events they raise. The tests build the objects, move time on
 * with RunFor or Step, call handlers or invoke events directly, and then compare colours, counters
 * and state. They reach into underscore-named members both to set up and to inspect. Order matters
 * in the setup: the ring gets its dots while inactive, and the wrapper gets its pressed effects
 * before Initialize.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyOverlay.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBAnalytics/TBAnalyticsLoadingCircle.h"
#include "TBFramework/TBAnalytics/TBAnalyticsUIButton.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Analytics {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

class TBAnalyticsPrivacyOverlayTest : public engine::testing::EngineTest {
protected:
    // Reads the alphas in the order of _images, so the expected lists below can be read as
    // positions around the ring, with the first dot added at index 0.
    std::vector<float> Alphas(const TBAnalyticsLoadingCircle& circle) {
        std::vector<float> alphas;
        for (const auto& image : circle._images) alphas.push_back(image->color().a);
        return alphas;
    }
};

// Five dots with falling alphas: each step carries every alpha one dot further, tinted with the
// circle's colour; it turns only while active, and not at all once disposed.
TEST_F(TBAnalyticsPrivacyOverlayTest, TheLoadingCircleCarriesItsAlphasOneDotFurtherEachStep) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
    auto ring = canvas.Child("Ring");
    // The ring stays inactive until its colour and all five dots are in place, because activation
    // takes a step at once and would otherwise work on an incomplete ring.
    ring.Active(false);
    auto* circle = ring.Add<TBAnalyticsLoadingCircle>();
    circle->Color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    // The dots start blue while the circle is red, so the colour checks below can tell a tinted
    // dot from an untouched one.
    for (float alpha : {1.0f, 0.8f, 0.6f, 0.4f, 0.2f}) circle->_images.emplace_back(ring.Child("Dot").AddImage(engine::Color(0, 0, 1, alpha)));
    ring.Active(true);
    // No time has passed since activation, so this is the immediate first step: the last dot's 0.2
    // wraps round to the front and the others move one place on.
    EXPECT_THAT(Alphas(*circle), Pointwise(FloatNear(1e-5f), {0.2f, 1.0f, 0.8f, 0.6f, 0.4f}));
    EXPECT_EQ(circle->_images[0]->color().r, 1.0f) << "tinted";
    EXPECT_EQ(circle->_images[0]->color().b, 0.0f);
    // Long enough for one more step but not for two: 0.4 wraps to the front next.
    RunFor(0.15f);
    EXPECT_THAT(Alphas(*circle), Pointwise(FloatNear(1e-5f), {0.4f, 0.2f, 1.0f, 0.8f, 0.6f}));

    ring.Active(false);
    RunFor(0.5f);
    EXPECT_THAT(Alphas(*circle), Pointwise(FloatNear(1e-5f), {0.4f, 0.2f, 1.0f, 0.8f, 0.6f})) << "still while inactive";
    ring.Active(true);
    // Reactivation steps at once again, starting from the alphas kept while inactive, so 0.6 comes
    // round to the front without any RunFor.
    EXPECT_THAT(Alphas(*circle), Pointwise(FloatNear(1e-5f), {0.6f, 0.4f, 0.2f, 1.0f, 0.8f})) << "on again from where it stood";
    circle->Dispose();
    RunFor(0.5f);
    // Switching off and on restarted the circle above; after Dispose the same toggle must neither
    // start it nor move an alpha.
    ring.Active(false);
    ring.Active(true);
    EXPECT_FALSE(circle->IsTurning());
    EXPECT_THAT(Alphas(*circle), Pointwise(FloatNear(1e-5f), {0.6f, 0.4f, 0.2f, 1.0f, 0.8f}));
}

// The wrapper paints the pressed colour while held and the colour it found when released, and
// leaves an uninteractable button alone.
TEST_F(TBAnalyticsPrivacyOverlayTest, TheButtonWrapperPaintsItsPressedColoursOnlyWhileInteractable) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
    auto node = canvas.Child("Close");
    auto* button = node.AddButton("×");
    auto* image = node.Get<engine::ui::Image>();
    // White is set before the wrapper exists, so it is the colour that a release has to bring
    // back.
    image->SetColor(engine::Color::white());
    auto* wrapper = node.Add<TBAnalyticsUIButton>();
    const engine::Color pressed(0.5f, 0.5f, 0.5f, 1.0f);
    wrapper->_pressedEffects.push_back({image, pressed});
    wrapper->Initialize();
    // Initialize turns the button's own transition off, which leaves the wrapper as the only one
    // of the two that recolours the image.
    EXPECT_EQ(button->transition(), engine::ui::Selectable::Transition::None);
    int clicks = 0;
    wrapper->AddOnClickListener([&] { ++clicks; });
    engine::ui::PointerEventData data;
    wrapper->OnPointerDown(data);
    EXPECT_EQ(image->color(), pressed);
    wrapper->OnPointerUp(data);
    EXPECT_EQ(image->color(), engine::Color::white());
    // The click is invoked on the button itself, which shows that a listener added through the
    // wrapper hangs on the button's own click event.
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    // The image is white from the release before, so staying white means that this press painted
    // nothing.
    wrapper->OnPointerDown(data);
    EXPECT_EQ(image->color(), engine::Color::white());
}

// The overlay's sentence carries the privacy policy as a link: any link raises the policy event;
// the processing layer shows the turning circle, and the back key waits while it shows.
TEST_F(TBAnalyticsPrivacyOverlayTest, TheSentencesLinkOpensThePolicyAndTheCircleTurnsWhileProcessing) {
    auto* overlay = TBAnalyticsPrivacyOverlay::Create();
    ASSERT_NE(overlay, nullptr);
    overlay->Initialize();
    int policy = 0;
    overlay->OnPrivacyPolicyTextClicked.Add([&] { ++policy; });
    ASSERT_EQ(overlay->_privacyPolicyTexts.size(), 1u);
    auto* sentence = overlay->_privacyPolicyTexts[0];
    // The link list and its boxes are read only after a frame has run, since the boxes come from
    // drawing the text.
    Step();
    ASSERT_EQ(sentence->hrefInfos().size(), 1u);
    EXPECT_EQ(sentence->hrefInfos()[0].name, "PrivacyPolicy");
    EXPECT_FALSE(sentence->hrefInfos()[0].boxes.empty()) << "drawn, so it can be tapped";
    sentence->OnLinkClicked.Invoke("PrivacyPolicy");
    sentence->OnLinkClicked.Invoke("elsewhere");
    EXPECT_EQ(policy, 2) << "the target is not looked at";

    ASSERT_NE(overlay->_loadingCircle, nullptr);
    EXPECT_FALSE(overlay->_loadingCircle->IsTurning()) << "hidden with the processing layer";
    overlay->ShowOptOutProcessingScreen();
    EXPECT_TRUE(overlay->_loadingCircle->IsTurning());
    engine::Input::InjectBackKey();
    // The key needs a frame to be handled; without this step the next check would say little about
    // the back key.
    Step();
    EXPECT_TRUE(overlay->IsProcessingShown()) << "the back key waits for the attempt";
    // Going back to the opt-out screen hides the processing layer, and the circle stops with it.
    overlay->ShowOptOutScreen();
    EXPECT_FALSE(overlay->_loadingCircle->IsTurning());

    int closed = 0;
    overlay->OnCloseButtonPressed.Add([&] { ++closed; });
    // The press travels from the inner button through the wrapper to the overlay's own close
    // event.
    overlay->_closeButton->button()->Press();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace TB::Analytics
