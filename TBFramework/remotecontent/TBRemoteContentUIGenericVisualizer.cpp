/*
 * Builds the generic remote-content windows in code and runs them. BuildVisualizer makes a camera,
 * a canvas and four panels, all hidden at first, and stores the parts that change later in the
 * component's fields. The request, progress and error windows each keep a callback when displayed,
 * and their buttons lead back to the component, which calls it. The loading panel has no buttons,
 * only a coroutine that animates its text. RegisterTemplate has to run before the template can be
 * loaded by name.
 */
#include "TBFramework/remotecontent/TBRemoteContentUIGenericVisualizer.h"

#include <cmath>

#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Common::RemoteContent {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

// Above the app's screens and the loading overlay, with the generic popup (98).
constexpr float VisualizerCameraDepth = 98.0f;
// Seconds that each dot pattern stays on screen; the three patterns make a cycle of about 3
// seconds.
constexpr float DotsInterval = 1.0f;

// Makes a hidden window: a half-transparent black backdrop over the whole canvas with a white card
// on it. It returns the card, since content is added there; callers reach the window itself as the
// card's parent.
UINode Window(UINode& canvas, const char* name) {
    UINode window = canvas.Child(name).Stretch();
    window.AddImage(Color(0.0f, 0.0f, 0.0f, 0.5f));
    UINode card = window.Child("Card").Size({900.0f, 520.0f});
    card.AddImage(Color::white());
    window.Active(false);
    return card;
}

const Color DarkText(0.2f, 0.2f, 0.2f, 1.0f);  // on the white card

engine::ui::Text* Dark(engine::ui::Text* text) {
    text->SetColor(DarkText);
    return text;
}

// A text block hung from the card's top edge, "top" units down. The anchors span the card's width,
// so the size's x is relative to it: -80 on a 900 wide card leaves 820.
engine::ui::Text* Message(UINode& card, const char* name, float top) {
    return Dark(card.Child(name).Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -top}).Size({-80.0f, 220.0f})
                    .AddText("", 40));
}

// A green button with a white label.
engine::ui::Button* ButtonAt(UINode& card, const char* name, const char* label, float x, float width = 300.0f) {
    // Placed from the middle of the card's bottom edge, x to the right. The request's two buttons,
    // at 200 and -200 and 300 wide, therefore leave a gap of 100 between them.
    UINode node = card.Child(name).Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({x, 80.0f}).Size({width, 100.0f});
    auto* button = node.AddButton(label, 36);
    node.Get<engine::ui::Image>()->SetColor(Color(0.16f, 0.55f, 0.3f, 1.0f));
    return button;
}

engine::GameObject* BuildVisualizer(engine::Transform* parent) {
    engine::ui::UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(TBRemoteContentUIGenericVisualizer::TemplateName, parent);
    auto* visualizer = root->AddComponent<TBRemoteContentUIGenericVisualizer>();
    auto* camera = engine::GameObject::Create("VisualizerCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth only, so the picture drawn by cameras of lower depth stays visible behind the
    // half-transparent backdrops.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(VisualizerCameraDepth);
    UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", root->transform(), camera, {1920.0f, 1080.0f}, 0.5f);
    engine::ui::UIBuilder::KeepCameraToCanvas(*camera, canvas);

    UINode request = Window(canvas, "RequestUI");
    // The card's parent is the full-canvas window; switching that object shows or hides backdrop
    // and card together.
    visualizer->requestUI = request.gameObject()->transform()->parent()->gameObject();
    visualizer->requestText = Message(request, "RequestText", 60.0f);
    auto* accept = ButtonAt(request, "AcceptButton", "Download", 200.0f);
    accept->onClick().AddListener([visualizer] { visualizer->Accept(); });
    // The argument includes inactive objects in the search. It is needed because Window has
    // already deactivated the window that holds the button.
    visualizer->acceptText = accept->GetComponentInChildren<engine::ui::Text>(true);
    auto* decline = ButtonAt(request, "CancelButton", "Not now", -200.0f);
    decline->onClick().AddListener([visualizer] { visualizer->Cancel(); });
    visualizer->declineText = decline->GetComponentInChildren<engine::ui::Text>(true);

    UINode progress = Window(canvas, "ProgressUI");
    visualizer->progressUI = progress.gameObject()->transform()->parent()->gameObject();
    visualizer->progressTitleText = Message(progress, "ProgressTitleText", 40.0f);
    UINode track = progress.Child("ProgressTrack").Position({0.0f, -20.0f}).Size({700.0f, 40.0f});
    track.AddImage(Color(0.85f, 0.85f, 0.85f, 1.0f));
    // With the pivot on the left edge, scaling x makes the bar grow rightwards: a progress of 0.5
    // fills the left 350 units of the 700 wide track.
    UINode bar = track.Child("ProgressBar").Stretch().Pivot({0.0f, 0.5f});
    bar.AddImage(Color(0.2f, 0.7f, 0.3f, 1.0f));
    visualizer->progressBar = bar.rectTransform();
    visualizer->progressText = Dark(progress.Child("ProgressText").Position({0.0f, -90.0f}).Size({300.0f, 60.0f}).AddText("0%", 36));
    auto* background = ButtonAt(progress, "BackgroundButton", "Continue in background", 0.0f, 460.0f);
    background->onClick().AddListener([visualizer] { visualizer->CancelDownload(); });
    visualizer->toBackgroundText = background->GetComponentInChildren<engine::ui::Text>(true);

    UINode error = Window(canvas, "ErrorUI");
    visualizer->errorUI = error.gameObject()->transform()->parent()->gameObject();
    visualizer->errorText = Message(error, "ErrorText", 60.0f);
    auto* close = ButtonAt(error, "CloseButton", "Close", 0.0f);
    close->onClick().AddListener([visualizer] { visualizer->CloseErrorMessage(); });
    visualizer->closeText = close->GetComponentInChildren<engine::ui::Text>(true);

    // Sits 40 units inside the canvas's bottom right corner and has no backdrop, so the screen
    // beneath is not dimmed while content is checked.
    UINode loading = canvas.Child("GenericLoadingUI").Anchors({1.0f, 0.0f}, {1.0f, 0.0f}).Pivot({1.0f, 0.0f}).Position({-40.0f, 40.0f})
                         .Size({240.0f, 80.0f});
    loading.AddImage(Color::white());
    visualizer->genericLoadingUI = loading.gameObject();
    visualizer->genericLoadingText = Dark(loading.Child("GenericLoadingText").Stretch().AddText("", 48));
    loading.Active(false);
    return root;
}

// A button's label in the device's language; the template's label stays while the module's texts
// have not given one (their keys, such as "Cancel" for the move to the background, are no labels).
void Label(const engine::Ref<engine::ui::Text>& label, const std::string& localised, const char* key) {
    if (label && localised != key) label->SetText(localised);
}

void Show(const engine::Ref<engine::GameObject>& window, bool shown) {
    if (window) window->SetActive(shown);
}

}  // namespace

void TBRemoteContentUIGenericVisualizer::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplateName, &BuildVisualizer); }

TBRemoteContentUIGenericVisualizer::TBRemoteContentUIGenericVisualizer() : genericLoadingAnimation{".", ". .", ". . ."} {}

// Keeps one callback at a time: a further request before the user has answered replaces the
// earlier callback, which is then not called.
void TBRemoteContentUIGenericVisualizer::DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> callback) {
    userResponseCallback = std::move(callback);
    if (requestText) requestText->SetText(TBRemoteContentLocalization::GetRequestDownloadMessage(sizeInMb));
    Label(acceptText, TBRemoteContentLocalization::GetAcceptMessage(), TBRemoteContentLocalization::acceptMsg);
    Label(declineText, TBRemoteContentLocalization::GetDeclineMessage(), TBRemoteContentLocalization::declineMsg);
    Show(requestUI, true);
}

void TBRemoteContentUIGenericVisualizer::Accept() {
    // Hidden before the callback runs, so that a callback which displays the request again does
    // not have its window closed straight afterwards. Cancel keeps the same order.
    Show(requestUI, false);
    if (userResponseCallback) userResponseCallback(true);
}

void TBRemoteContentUIGenericVisualizer::Cancel() {
    Show(requestUI, false);
    if (userResponseCallback) userResponseCallback(false);
}

void TBRemoteContentUIGenericVisualizer::DisplayDownloadProgress(std::function<void()> callback) {
    cancelDownloadCallback = std::move(callback);
    Show(progressUI, true);
    if (progressTitleText) progressTitleText->SetText(TBRemoteContentLocalization::GetDownloadInProgressMessage());
    Label(toBackgroundText, TBRemoteContentLocalization::GetToBackgroundMessage(), TBRemoteContentLocalization::toBackgroundMsg);
    // Text and bar go back to zero, as the instance is reused and could still show the end of an
    // earlier download.
    if (progressText) progressText->SetText("0%");
    if (progressBar) progressBar->SetLocalScale({0.0f, 1.0f, 1.0f});
}

void TBRemoteContentUIGenericVisualizer::UpdateDownloadProgress(float progress) {
    // Expects a fraction from 0 to 1; nothing clamps it here. Truncating keeps the text from
    // running ahead: 0.999 shows 99%, not 100%.
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::trunc(progress * 100.0f))) + "%");
    if (progressBar) progressBar->SetLocalScale({progress, 1.0f, 1.0f});
}

// Runs when the user chooses to continue in the background: it closes the window and reports that
// through the callback, but stops no download itself.
void TBRemoteContentUIGenericVisualizer::CancelDownload() {
    Show(progressUI, false);
    if (cancelDownloadCallback) cancelDownloadCallback();
}

void TBRemoteContentUIGenericVisualizer::DisplayErrorMessage(engine::ContentFailure failure, std::function<void()> callback) {
    if (errorText) errorText->SetText(TBRemoteContentLocalization::GetErrorMessage(failure));
    Label(closeText, TBRemoteContentLocalization::GetCloseMessage(), TBRemoteContentLocalization::closeMsg);
    closedErrorCallback = std::move(callback);
    Show(errorUI, true);
}

void TBRemoteContentUIGenericVisualizer::CloseErrorMessage() {
    // Unlike the other buttons' methods, this one leaves its window open; the window goes with a
    // later Hide or when the instance is destroyed.
    if (closedErrorCallback) closedErrorCallback();
}

void TBRemoteContentUIGenericVisualizer::DisplayGenericLoading() {
    // The panel must be active before the coroutine starts, because the animation loop ends as
    // soon as it finds the panel inactive.
    Show(genericLoadingUI, true);
    // A second call while the panel is showing restarts the animation; otherwise two coroutines
    // would write to the same text.
    if (loadingAnimationRoutine.IsRunning()) StopCoroutine(loadingAnimationRoutine);
    loadingAnimationRoutine = StartCoroutine(AnimateGenericLoading());
}

engine::Routine TBRemoteContentUIGenericVisualizer::AnimateGenericLoading() {
    std::size_t index = 0;
    while (genericLoadingUI && genericLoadingUI->activeSelf()) {
        if (genericLoadingText) genericLoadingText->SetText(genericLoadingAnimation[index]);
        // Steps through 0, 1, 2 and back to 0 with the constructor's three patterns. The list must
        // not be empty, since its size is the divisor and its first entry is read at once.
        index = (index + 1) % genericLoadingAnimation.size();
        co_await engine::WaitForSeconds(DotsInterval);
    }
}

// Closes whatever is showing without calling any stored callback, so hiding a request does not
// count as an answer to it.
void TBRemoteContentUIGenericVisualizer::Hide() {
    Show(progressUI, false);
    Show(requestUI, false);
    Show(errorUI, false);
    Show(genericLoadingUI, false);
    // Stopped explicitly, as the loop on its own would notice the hidden panel only after its
    // current wait.
    if (loadingAnimationRoutine) StopCoroutine(loadingAnimationRoutine);
    loadingAnimationRoutine = {};
}

}  // namespace TB::Common::RemoteContent
