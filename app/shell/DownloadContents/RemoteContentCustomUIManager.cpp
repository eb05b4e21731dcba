/*
 * Builds the download dialog's template in code and drives the single dialog made from it. A
 * request, progress or error call fetches the dialog through GetUI, blocks the game's input, and
 * hands over a callback that lifts the block before it tells the caller. The dialog is held in one
 * static reference shared by the static queries and the instance methods, so it outlives a single
 * request. RegisterTemplate has to run before the dialog is first needed.
 */
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"

#include <stdexcept>

#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"
#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "app/shell/Loader.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core::DownloadContents {
namespace {

using Common::Popup::QLPopupTemplates;
using engine::Color;
using engine::ui::UINode;

// Above the loader's cover: a request can come while a scene loads.
constexpr float CameraDepth = 95.0f;
const Color InkColor(0.25f, 0.25f, 0.25f, 1.0f);

// The one slot for the live dialog, shared by every instance of the manager. The reset registered
// beside it empties the slot with the other static state.
engine::Ref<RemoteContentUI>& Live() {
    static engine::Ref<RemoteContentUI> ui;
    static const engine::StaticStateReset reset("TB::QL::Core::DownloadContents::RemoteContentCustomUIManager",
                                                [] { ui = {}; });
    return ui;
}

// Gives an empty text for a null exception and for one not derived from std::exception, so the
// search for InvalidKeyMark simply finds nothing in those cases.
std::string MessageOf(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

// Windows start inactive, so a freshly built dialog shows none of them until RemoteContentUI
// activates one.
UINode Window(const UINode& parent, const char* name, engine::Vector2 size) {
    UINode window = parent.Child(name);
    window.Size(size);
    window.AddImage(Color::white(), QLPopupTemplates::CardPicture);
    window.gameObject()->SetActive(false);
    return window;
}

// The text starts empty; RemoteContentUI fills it in Initialize or when the window is shown.
engine::ui::Text* Label(const UINode& parent, const char* name, engine::Vector2 position, engine::Vector2 size, int fontSize) {
    UINode node = parent.Child(name);
    node.Position(position).Size(size);
    auto* text = node.AddText("", fontSize);
    text->SetColor(InkColor);
    return text;
}

// Creates the hierarchy, stores each part in the component's public fields, and wires the buttons
// last, when all of them exist. RemoteContentUI uses many of these fields without a null check, so
// a part removed here must also go there.
engine::GameObject* BuildTemplate(engine::Transform* parent) {
    engine::ui::UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(RemoteContentUI::TemplateName, parent);
    // The template stays once built, its camera on over every scene: seeing only its canvas, it
    // costs nothing while the canvas is hidden.
    const UIOverlay overlay = UIOverlay::Create(root->transform(), CameraDepth);
    UINode canvas = overlay.canvas;
    auto* ui = root->AddComponent<RemoteContentUI>();

    // Starts fully transparent; ToggleInputBlocker later switches it on and fades its alpha.
    UINode cover = canvas.Child("ScreenCover");
    cover.Stretch();
    cover.AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));
    ui->screenCover = cover.gameObject();

    UINode loading = Window(canvas, "GenericLoadingWindow", {600.0f, 240.0f});
    ui->genericLoadingWindow = loading.gameObject();
    ui->genericLoadingMessage = Label(loading, "Message", {0.0f, 0.0f}, {520.0f, 120.0f}, 40);

    UINode request = Window(canvas, "DownloadRequestWindow", {1100.0f, 640.0f});
    ui->downloadRequestWindow = request.gameObject();
    ui->title = Label(request, "Title", {0.0f, 230.0f}, {900.0f, 90.0f}, 48);
    ui->requestDownloadMessage = Label(request, "Message", {0.0f, 40.0f}, {950.0f, 240.0f}, 38);
    // The request window holds two sets of buttons at the same places. DisplayDownloadRequest
    // shows one set and hides the other, depending on whether a scene is loading.
    UINode normal = request.Child("NormalButtons");
    normal.Stretch();
    ui->downloadRequestWindowNormalButtons = normal.gameObject();
    ui->declineButton = QLPopupTemplates::AddButton(normal, "DeclineButton", "", {-220.0f, 90.0f}, QLPopupTemplates::CancelColor);
    ui->acceptButton = QLPopupTemplates::AddButton(normal, "AcceptButton", "", {220.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    UINode inLoading = request.Child("LoadingButtons");
    inLoading.Stretch();
    ui->downloadRequestWindowLoadingButtons = inLoading.gameObject();
    // A request in the middle of a scene load may be declined too: the load goes on without it.
    ui->inLoadingDeclineButton =
        QLPopupTemplates::AddButton(inLoading, "DeclineButton", "", {-220.0f, 90.0f}, QLPopupTemplates::CancelColor);
    ui->inLoadingAcceptButton =
        QLPopupTemplates::AddButton(inLoading, "AcceptButton", "", {220.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    ui->requestDownloadDeclineMessage = QLPopupTemplates::ButtonLabel(ui->declineButton);
    ui->requestDownloadAcceptMessage = QLPopupTemplates::ButtonLabel(ui->acceptButton);
    ui->requestDownloadInLoadingAcceptMessage = QLPopupTemplates::ButtonLabel(ui->inLoadingAcceptButton);
    ui->requestDownloadInLoadingDeclineMessage = QLPopupTemplates::ButtonLabel(ui->inLoadingDeclineButton);
    // Has to be set before Initialize runs, because Initialize copies this caption to the accept
    // button of the loading set.
    ui->requestDownloadAcceptMessage->SetText("下载");

    UINode progress = Window(canvas, "DownloadProgressWindow", {1100.0f, 640.0f});
    ui->downloadProgressWindow = progress.gameObject();
    ui->downloadProgressMessage = Label(progress, "Message", {0.0f, 180.0f}, {950.0f, 120.0f}, 40);
    ui->downloadPercentageMessage = Label(progress, "Percentage", {0.0f, 40.0f}, {600.0f, 70.0f}, 36);
    UINode background = progress.Child("BarBackground");
    background.Position({0.0f, -50.0f}).Size({800.0f, 40.0f});
    background.AddImage(Color(0.85f, 0.85f, 0.85f, 1.0f));
    ui->_downloadBackgroundBar = background.rectTransform();
    UINode bar = background.Child("Bar");
    // Anchor and pivot both sit at the left edge, so a growing width extends the bar to the right.
    // It starts with no width.
    bar.Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({0.0f, 40.0f});
    bar.AddImage(QLPopupTemplates::ConfirmColor);
    ui->downloadProgressBar = bar.rectTransform();
    ui->toBackgroundButton =
        QLPopupTemplates::AddButton(progress, "ToBackgroundButton", "", {0.0f, 90.0f}, QLPopupTemplates::CancelColor);
    ui->downloadProgressToBackgroundMessage = QLPopupTemplates::ButtonLabel(ui->toBackgroundButton);

    UINode error = Window(canvas, "DownloadErrorWindow", {1000.0f, 560.0f});
    ui->downloadErrorWindow = error.gameObject();
    ui->downloadErrorMessage = Label(error, "Message", {0.0f, 80.0f}, {900.0f, 200.0f}, 42);
    // Placed in the middle for an error without a retry; DisplayErrorMessage moves it to the left
    // when the retry button beside it is shown.
    ui->closeErrorButton = QLPopupTemplates::AddButton(error, "CloseButton", "", {0.0f, 90.0f}, QLPopupTemplates::CancelColor);
    ui->downloadErrorCloseMessage = QLPopupTemplates::ButtonLabel(ui->closeErrorButton);
    // Shown only for an error that may be tried again.
    ui->retryErrorButton = QLPopupTemplates::AddButton(error, "RetryButton", "", {220.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    ui->downloadErrorRetryMessage = QLPopupTemplates::ButtonLabel(ui->retryErrorButton);
    ui->retryErrorButton->gameObject()->SetActive(false);

    // Both sets of buttons lead to the same two handlers, so an answer takes the same path
    // whichever set is visible.
    ui->acceptButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::Accept));
    ui->inLoadingAcceptButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::Accept));
    ui->declineButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::Cancel));
    ui->inLoadingDeclineButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::Cancel));
    ui->toBackgroundButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::ToBackground));
    ui->closeErrorButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::CloseErrorMessage));
    ui->retryErrorButton->onClick().AddListener(engine::Bind(ui, &RemoteContentUI::RetryDownload));
    return root;
}

}  // namespace

RemoteContentCustomUIManager::~RemoteContentCustomUIManager() = default;

void RemoteContentCustomUIManager::RegisterTemplate() { engine::Resources::RegisterPrefab(RemoteContentUI::TemplateName, &BuildTemplate); }

RemoteContentUI* RemoteContentCustomUIManager::Current() { return Live().get(); }

// No dialog yet counts as nothing on screen; the query does not create one.
bool RemoteContentCustomUIManager::IsInScreen() {
    const auto* ui = Current();
    return ui && ui->IsAnyWindowShown();
}

// Makes the dialog when the slot is empty and returns the same one afterwards. It is stored only
// after Initialize, and a missing template throws with the slot still empty, so a later call tries
// again.
RemoteContentUI* RemoteContentCustomUIManager::GetUI() {
    auto& live = Live();
    if (!live) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(RemoteContentUI::TemplateName);
        engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
        auto* ui = go ? go->GetComponent<RemoteContentUI>() : nullptr;
        if (!ui) throw std::runtime_error(std::string("RemoteContentCustomUIManager: no template ") + RemoteContentUI::TemplateName);
        ui->Initialize();
        live = ui;
    }
    return live.get();
}

// Works on an existing dialog only. Callers that want to block input therefore call GetUI first,
// while unblocking without a dialog does nothing.
void RemoteContentCustomUIManager::PauseGame(bool pause) {
    if (auto* ui = Current()) ui->ToggleInputBlocker(pause);
}

void RemoteContentCustomUIManager::DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> userResponseCallback) {
    auto* ui = GetUI();
    PauseGame(true);
    // The block is lifted before the caller hears the answer. An accepted request may lead the
    // caller straight to the progress window, which blocks input again; in the other order that
    // new block would be removed.
    ui->DisplayDownloadRequest(sizeInMb, [this, callback = std::move(userResponseCallback)](bool accepted) {
        PauseGame(false);
        if (callback) callback(accepted);
    });
}

void RemoteContentCustomUIManager::DisplayDownloadProgress(std::function<void()> onMovedToBackground) {
    auto* ui = GetUI();
    PauseGame(true);
    // Runs when the download is sent to the background: the game takes input again before the
    // caller is told.
    ui->DisplayDownloadProgress([this, callback = std::move(onMovedToBackground)] {
        PauseGame(false);
        if (callback) callback();
    });
}

// Goes through GetUI, so a progress report that arrives with no dialog creates one.
void RemoteContentCustomUIManager::UpdateDownloadProgress(float progress) { GetUI()->UpdateDownloadProgress(progress); }

void RemoteContentCustomUIManager::DisplayErrorMessage(std::exception_ptr exception, std::function<void()> closedCallback,
                                                       std::function<void()> retryCallback) {
    const auto failure = TB::Common::RemoteContent::TBRemoteContentManager::FailureKind(exception);
    // An unknown address is recognised by the failure's kind or by the mark in its message. The
    // flow is told at once that the error was closed, so it does not wait for a window that will
    // not appear.
    if (failure == engine::ContentFailure::UnknownKey || MessageOf(exception).find(InvalidKeyMark) != std::string::npos) {
        if (closedCallback) closedCallback();
        return;
    }
    auto* ui = GetUI();
    PauseGame(true);
    // Stays empty when the caller gave no retry; the dialog takes an empty function as a sign to
    // hide the retry button.
    std::function<void()> retry;
    // A retry stays in the scene: the download starts again, with its progress.
    if (retryCallback) {
        // Unblocks first for the same reason as in a request: the callback may bring the progress
        // window back, and with it a new block.
        retry = [this, callback = std::move(retryCallback)] {
            PauseGame(false);
            callback();
        };
    }
    ui->DisplayErrorMessage(failure, [this, callback = std::move(closedCallback)] {
        // Closed by the child, not by the dialog going with its scene.
        const auto* shown = Current();
        // Decided before the callback runs, since the callback may dispose of the dialog.
        // OnDestroy marks the dialog as destroying before it reports the error closed, which makes
        // this false for a scene change.
        const bool byChild = shown && !shown->IsDestroying();
        PauseGame(false);
        if (callback) callback();
        // The load is abandoned only when the child closed the error while a scene was loading.
        // With no load running the child stays where they are, and with a dialog that is being
        // destroyed only the callback runs.
        if (byChild && Loader::IsLoading()) Loader::BackToPreviousScene();
    }, std::move(retry));
}

void RemoteContentCustomUIManager::DisplayGenericLoading() {}

// Takes the windows off the screen and lifts the block but keeps the dialog, so the next request
// reuses it.
void RemoteContentCustomUIManager::Hide() {
    if (auto* ui = Current()) ui->Hide();
    // The popup is closed under this class's own access point, and only when one is showing.
    if (Base::Utilities::TBLoadingPopup::IsShowing()) Base::Utilities::TBLoadingPopup::ClosePopup(LoadingPopupAccessPoint);
    PauseGame(false);
}

// Order matters: PauseGame finds the dialog through the slot, so input is unblocked before the
// slot is emptied. The next GetUI then builds a new dialog. A request or error still waiting is
// answered by the dialog's OnDestroy.
void RemoteContentCustomUIManager::Dispose() {
    if (auto* ui = Current()) {
        PauseGame(false);
        engine::Destroy(ui->gameObject());
        Live() = {};
    }
}

}  // namespace TB::QL::Core::DownloadContents
