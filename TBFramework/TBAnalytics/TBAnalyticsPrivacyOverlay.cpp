/*
 * Builds the opt-out screen entirely in code and then runs it. Two templates, landscape and
 * portrait, share one builder that lays out the object tree and gives the component pointers to
 * the parts it later switches. Create picks a template by orientation; Initialize attaches the
 * listeners, so no tap is reported before it has run. From then on taps and link clicks raise
 * events, and the owner answers through the Show methods, which just toggle active flags.
 * CloseOverlay ends the object's life and takes effect once.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsLoadingCircle.h"
#include "TBFramework/TBAnalytics/TBAnalyticsUIButton.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Analytics {

namespace {

using engine::Color;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Over the web view (96), under the loading overlay (97) and the generic popup (98), so the
// privacy page it opens and its error popup show above it.
constexpr float OverlayCameraDepth = 95.5f;

// The English sentence is itself the lookup key, so rewording a string passed here also changes
// what the language manager is asked for.
std::string Text(const char* source) {
    return Base::TBBaseLanguageManager::Instance().GetModuleLocalizedText("TBAnalytics", source);
}

// The sentence carries the policy as its link; the link's target is not looked at.
constexpr const char* PrivacySentence =
    "Stop sending usage statistics from this device. The app keeps working as before. See our <a href=PrivacyPolicy>Privacy "
    "Policy</a>.";
constexpr Color CloseButtonPressed{0.3f, 0.34f, 0.4f, 1.0f};

// A coloured face with a white label.
void PaintButton(engine::ui::Button& button, const Color& face) {
    if (auto* image = button.GetComponent<engine::ui::Image>()) image->SetColor(face);
    if (auto* label = button.GetComponentInChildren<engine::ui::Text>()) label->SetColor(Color::white());
}

constexpr const char* LoadingDotPicture = "TBAnalytics/LoadingDot";

// A white disc, its edge smoothed over one pixel.
std::shared_ptr<engine::Texture2D> MakeDot(int size) {
    // For size 32 the centre is 15.5 and the radius 15. Pixel (15, 15) lies 0.71 from the centre
    // and is clamped to full cover; pixel (1, 15) lies 14.51 away, giving cover 0.99 and alpha
    // 252; pixel (0, 15) lies 15.51 away and comes out at 0. The colour stays white even where
    // alpha is 0, so only alpha shapes the disc.
    auto dot = std::make_shared<engine::Texture2D>(size, size);
    const float centre = static_cast<float>(size - 1) / 2.0f;
    const float radius = static_cast<float>(size) / 2.0f - 1.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            const float cover = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            dot->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(cover * 255.0f)});
        }
    dot->SetName(LoadingDotPicture);
    return dot;
}

// Eight dots on a ring, their alphas falling off behind the brightest.
void AddLoadingCircle(const UINode& parent) {
    constexpr int Dots = 8;
    constexpr float Radius = 70.0f;
    // The ring is 180 wide: dots centred 70 out and 30 across reach 85 from the middle, inside its
    // half width of 90.
    UINode ring = parent.Child("LoadingCircle").Size({2.0f * Radius + 40.0f, 2.0f * Radius + 40.0f});
    auto* circle = ring.Add<TBAnalyticsLoadingCircle>();
    circle->Color = Color(0.3f, 0.55f, 0.9f, 1.0f);
    for (int i = 0; i < Dots; ++i) {
        // Steps of 45 degrees with sine for x and cosine for y: dot 0 sits at (0, 70), dot 2 at
        // (70, 0).
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / Dots;
        UINode dot = ring.Child("Dot" + std::to_string(i))
                         .Position({Radius * std::sin(angle), Radius * std::cos(angle)})
                         .Size({30.0f, 30.0f});
        // Runs from 1 for dot 0 down to 0.125 for dot 7, so no dot starts fully transparent. The
        // images are appended in ring order, which keeps index and position in step.
        const float alpha = 1.0f - static_cast<float>(i) / Dots;
        circle->_images.emplace_back(dot.AddImage(Color(circle->Color.r, circle->Color.g, circle->Color.b, alpha), LoadingDotPicture));
    }
}

// Returns the root, which also carries the overlay component; Create looks for the component on
// exactly that object. The shape of the card decides the reference resolution: 1300 x 800 is wider
// than high and takes 1920 x 1080, 900 x 1200 takes 1080 x 1920.
engine::GameObject* Build(engine::Transform* parent, const char* name, engine::Vector2 card) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(name, parent);
    auto* camera = engine::GameObject::Create("OverlayCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clearing depth alone keeps the picture of the cameras below, which the half-transparent dim
    // layer then darkens.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(OverlayCameraDepth);
    // Laid out for a 1920 x 1080 screen (1080 x 1920 upright) and scaled to the one it shows on.
    const engine::Vector2 reference = card.x > card.y ? engine::Vector2(1920.0f, 1080.0f) : engine::Vector2(1080.0f, 1920.0f);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera, reference, 0.5f);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    canvas.Child("Dim").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));
    UINode panel = canvas.Child("Panel").Size(card);
    panel.AddImage(Color::white());

    auto* overlay = root->AddComponent<TBAnalyticsPrivacyOverlay>();
    UINode optOut = panel.Child("OptOutScreen").Stretch(40.0f);
    // Anchored to the upper 70 percent with no extra size, so the text grows with the card and
    // leaves the bottom strip to the button.
    UINode explanation = optOut.Child("Explanation").Anchors({0.0f, 0.3f}, {1.0f, 1.0f}).Size({0.0f, 0.0f});
    auto* sentence = explanation.Add<Base::UIClickableText>();
    sentence->SetFontSize(40);
    sentence->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    sentence->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    sentence->hyperlinkColor = engine::Color32(30, 120, 230, 255);
    sentence->SetText(Text(PrivacySentence));
    overlay->_optOutButton = optOut.Child("OptOutButton")
                                 .Anchors({0.5f, 0.0f}, {0.5f, 0.0f})
                                 .Pivot({0.5f, 0.0f})
                                 .Size({card.x * 0.5f, 110.0f})
                                 .AddButton(Text("Opt out"), 44);
    PaintButton(*overlay->_optOutButton, Base::UI::TBBasePopupButtonColors::Confirm);
    // The Show and Is methods use the three screen pointers without a null check, so every
    // template has to fill them.
    overlay->_optOutScreen = optOut.gameObject();

    UINode success = panel.Child("OptOutSuccessfulScreen").Stretch(40.0f);
    success.AddText(Text("This device no longer sends usage statistics."), 40);
    // Starts hidden, as the processing layer does, so a fresh overlay shows the opt-out screen
    // without any Show call.
    success.Active(false);
    overlay->_optOutSuccessfulScreen = success.gameObject();

    UINode processing = panel.Child("ProcessingOverlay").Stretch();
    processing.AddImage(Color(1.0f, 1.0f, 1.0f, 0.9f));
    AddLoadingCircle(processing);
    processing.Active(false);
    overlay->_processingOverlay = processing.gameObject();

    // A child of the panel rather than of a screen, so switching screens never hides it.
    UINode close = panel.Child("CloseButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Pivot({1.0f, 1.0f}).Size({90.0f, 90.0f});
    PaintButton(*close.AddButton("×", 44), Base::UI::TBBasePopupButtonColors::Cancel);
    // Added after the button, because its pressed effect takes the button's image.
    auto* wrapper = close.Add<TBAnalyticsUIButton>();
    wrapper->_pressedEffects.push_back({close.Get<engine::ui::Image>(), CloseButtonPressed});
    overlay->_closeButton = wrapper;
    return root;
}

}  // namespace

void TBAnalyticsPrivacyOverlay::RegisterTemplates() {
    engine::TextureCache::RegisterDrawn(LoadingDotPicture, [] { return MakeDot(32); });
    engine::Resources::RegisterPrefab(LandscapeTemplate,
                                      [](engine::Transform* parent) { return Build(parent, LandscapeTemplate, {1300.0f, 800.0f}); });
    engine::Resources::RegisterPrefab(PortraitTemplate,
                                      [](engine::Transform* parent) { return Build(parent, PortraitTemplate, {900.0f, 1200.0f}); });
}

// Without an orientation controller landscape is assumed. If the template is not found, both are
// registered and the lookup is repeated once, so callers need not register first. The result is
// null when the template or its component cannot be had, and callers must check for that.
TBAnalyticsPrivacyOverlay* TBAnalyticsPrivacyOverlay::Create() {
    const auto* orientation = Base::TBBaseOrientationController::Current();
    const bool landscape = orientation ? orientation->IsLandscape() : true;
    const auto* prefab = engine::Resources::LoadPrefab(landscape ? LandscapeTemplate : PortraitTemplate);
    if (!prefab) {
        RegisterTemplates();
        prefab = engine::Resources::LoadPrefab(landscape ? LandscapeTemplate : PortraitTemplate);
    }
    auto* root = prefab ? prefab->Instantiate() : nullptr;
    return root ? root->GetComponent<TBAnalyticsPrivacyOverlay>() : nullptr;
}

// Call once per overlay: a second call would add the button listeners again. Both searches include
// inactive objects, because the spinner sits under the processing layer, which is hidden at this
// point.
void TBAnalyticsPrivacyOverlay::Initialize() {
    _privacyPolicyTexts = GetComponentsInChildren<Base::UIClickableText>(true);
    for (auto* text : _privacyPolicyTexts) {
        text->OnLinkClicked.Add(engine::Bind(this, &TBAnalyticsPrivacyOverlay::HandleOnLinkClicked));
        text->ReEnable();
    }
    _loadingCircle = GetComponentInChildren<TBAnalyticsLoadingCircle>(true);
    // The event is read at the moment of the tap, so handlers added after Initialize are reached
    // too.
    if (_optOutButton) _optOutButton->onClick().AddListener([this] { OnOptOutButtonPressed.Invoke(); });
    if (_closeButton) {
        _closeButton->Initialize();
        _closeButton->AddOnClickListener([this] { CloseOverlay(); });
    }
    engine::DontDestroyOnLoad(gameObject());
}

void TBAnalyticsPrivacyOverlay::HandleOnLinkClicked(std::string /*target*/) { OnPrivacyPolicyTextClicked.Invoke(); }

// Also the way back from the processing layer after an attempt that did not succeed: the button
// becomes reachable again.
void TBAnalyticsPrivacyOverlay::ShowOptOutScreen() {
    _processingOverlay->SetActive(false);
    _optOutSuccessfulScreen->SetActive(false);
    _optOutScreen->SetActive(true);
}

// The opt-out screen stays active underneath, so IsOptOutScreenShown remains true while processing
// shows.
void TBAnalyticsPrivacyOverlay::ShowOptOutProcessingScreen() { _processingOverlay->SetActive(true); }

void TBAnalyticsPrivacyOverlay::ShowOptOutSuccessfulScreen() {
    _optOutScreen->SetActive(false);
    _processingOverlay->SetActive(false);
    _optOutSuccessfulScreen->SetActive(true);
}

bool TBAnalyticsPrivacyOverlay::IsOptOutScreenShown() const { return _optOutScreen->activeSelf(); }
bool TBAnalyticsPrivacyOverlay::IsProcessingShown() const { return _processingOverlay->activeSelf(); }
bool TBAnalyticsPrivacyOverlay::IsSuccessScreenShown() const { return _optOutSuccessfulScreen->activeSelf(); }

void TBAnalyticsPrivacyOverlay::Update() {
    // Escape is also what Android's back key arrives as. While processing shows, the key is
    // ignored and the attempt keeps its screen.
    if (!_closing && engine::Input::GetKeyDown(engine::KeyCode::Escape) && !IsProcessingShown()) CloseOverlay();
}

void TBAnalyticsPrivacyOverlay::CloseOverlay() {
    // A second tap, or the back key after a tap, ends here, so the close event is raised once.
    if (_closing) return;
    _closing = true;
    for (auto* text : _privacyPolicyTexts) text->OnLinkClicked.Remove(engine::Bind(this, &TBAnalyticsPrivacyOverlay::HandleOnLinkClicked));
    if (_loadingCircle) _loadingCircle->Dispose();
    // Raised last: the handlers may forget the overlay.
    const auto closed = OnCloseButtonPressed;
    // The local copy of the event keeps the handler list valid whatever happens to this object. No
    // member may be touched from here on.
    engine::Destroy(gameObject());
    closed.Invoke();
}

}  // namespace TB::Analytics
