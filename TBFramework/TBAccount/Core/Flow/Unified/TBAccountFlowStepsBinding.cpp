/*
 * Carries the social account binding through separate steps: the offer, the request, the QR code
 * fallback, the success page and the unbinding. The steps do not call each other; each ends by
 * raising a status. What passes between them lives in the binding manager: the request step stores
 * the code, its expiry and the poll limits there, and the QR popup reads them back. Steps that
 * wait for an answer subscribe before they ask, and clear their subscriptions in Stop.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsBinding.h"

#include <algorithm>
#include <filesystem>

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/TBAccountPhotoSaver.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Routine.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using M = TBAccountMessages;
using Keys = TBAccountBindingMessages;
using Events = Analytics::TBAccountAnalyticEvents;
using Icon = UI::TBAccountUIGenericPopupIconType;
using Args = UI::TBAccountStandInPanel::Args;

TBAccountBindingManager& Binding() { return TBAccountBindingManager::Instance(); }
std::string Text(const char* key) { return Binding().GetLocalizedMessage(key); }

UI::TBAccountUIGenericPopupButtonConfig Button(const std::string& text, std::function<void()> click, bool autoClose = false) {
    return UI::TBAccountUIGenericPopupButtonConfig{text, std::move(click), autoClose};
}
// The choice that declines (skip, cancel): drawn as the safe one.
UI::TBAccountUIGenericPopupButtonConfig SafeButton(const std::string& text, std::function<void()> click) {
    auto button = Button(text, std::move(click));
    button.IsSafeChoice = true;
    return button;
}

std::shared_ptr<UI::TBAccountStandInPanel> SomethingWentWrong() {
    return S::ShowMessage(M::SomethingWentWrong, Icon::TobrikQuestion, M::Close, {});
}

// Ticks with the seconds left, then waits one second: 3 gives ticks 3, 2 and 1, and expired after
// about three seconds. Zero or less calls expired with no tick or wait. The callbacks are taken by
// value because the coroutine outlives the call that made it; references could dangle after the
// first wait.
engine::Routine Countdown(int64_t seconds, std::function<void(int64_t)> tick, std::function<void()> expired) {
    for (int64_t left = seconds; left > 0; --left) {
        tick(left);
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    expired();
}

// Waits before each question, so 3 times at 5 seconds asks at about 5, 10 and 15. Zero times asks
// nothing, and an interval below 1 counts as 1 second, so the questions cannot all go out at once.
engine::Routine Poll(int times, int interval, std::function<void()> ask) {
    for (int i = 0; i < times; ++i) {
        co_await engine::WaitForSecondsRealtime(static_cast<float>(std::max(1, interval)));
        ask();
    }
}

}  // namespace

// Binding page.

void TBAccountFlowStepAccountBindingPage::Start() {
    RaiseOnScreen(true);
    UI::TBAccountUIGenericPopupConfig config;
    config.Message = Text(Keys::BindingPageMessage);
    config.ButtonOne = Button(Text(Keys::BindingPageAccountBindingButton), [this] {
        RaiseOnComplete(static_cast<int>(Status::BtnAccountBindingClicked));
        Events::SendAccountBindingButtonTapEvent();
    });
    config.ButtonTwo = SafeButton(Text(Keys::BindingPageSkipButton), [this] {
        RaiseOnComplete(static_cast<int>(Status::BtnSkipClicked));
        S::SensorsData(Events::EventWechatBundlePageSkipped);
    });
    // Held so that Stop can close it; neither button is set to close the popup by itself.
    _popup = UI::TBAccountJourneyPopup::Show(config);
}

void TBAccountFlowStepAccountBindingPage::Stop() { S::CloseAndDrop(_popup); }

// Binding request.

void TBAccountFlowStepAccountBindingRequest::Start() {
    RaiseOnScreen(true);
    auto& binding = Binding();
    _subscriptions.Add(binding.OnAccountBindingCanceled, [this] {
        S::CloseLoading(ClassName);
        RaiseOnComplete(static_cast<int>(Status::AccountBindingCanceled));
    });
    // Without the app the binding turns into a QR code request. The loading display stays up,
    // since the code or its failure is what ends the wait.
    _subscriptions.Add(binding.OnSocialAppNotInstalled, [] { Binding().RequestQRCodeFromSDK(); });
    // Stored for the QR popup, whose polls take their count and spacing from these limits.
    _subscriptions.Add(binding.OnScanQRCodeTimeLimitationDataLoaded, [](int times, int interval) {
        Binding().ApplyScanQRCodeResultTimeLimitationData(times, interval);
    });
    _subscriptions.Add(binding.OnQRCodeDataLoaded, [this](int64_t expiry, std::vector<uint8_t> png) {
        S::CloseLoading(ClassName);
        // The code has to be stored before completion is raised, because the QR popup starts from
        // the stored code and does not request one when it opens.
        Binding().ApplyQRCodeData(expiry, std::move(png));
        RaiseOnComplete(static_cast<int>(Status::SocialAppNotInstalledDataRequestSucceed));
    });
    _subscriptions.Add(binding.OnQRCodeDataRequestFailed, [this] {
        S::CloseLoading(ClassName);
        RaiseOnComplete(static_cast<int>(Status::SocialAppNotInstalledDataRequestFailed));
        _popup = SomethingWentWrong();
    });
    _subscriptions.Add(binding.OnAccountBindingRequestComplete, [this](bool success, std::string message) {
        S::CloseLoading(ClassName);
        Binding().UpdateAccountBindingStatus(success);
        if (success) {
            Events::SendAccountBindingSuccessEvent();
            return RaiseOnComplete(static_cast<int>(Status::AccountBindingRequestSucceed));
        }
        // A failed binding does not complete the step at once: completion waits for this popup's
        // button, so the flow moves on after the user has confirmed the message.
        UI::TBAccountUIGenericPopupConfig config;
        config.Message = message.empty() ? std::string() : Binding().GetLocalizedMessage(message);
        config.GenericPopupIconType = Icon::TobrikQuestion;
        config.ButtonOne = Button(Text(Keys::AccountBindingOKButton), [this] { RaiseOnComplete(static_cast<int>(Status::AccountBindingRequestFailed)); });
        _popup = UI::TBAccountJourneyPopup::Show(config);
    });
    // Comes after all the subscriptions, so an answer raised from within Bind would still be
    // heard.
    S::ShowLoading(ClassName);
    binding.Bind();
}

void TBAccountFlowStepAccountBindingRequest::Stop() {
    S::CloseAndDrop(_popup);
    _subscriptions.Clear();
}

// QR code page.

TBAccountFlowStepAccountBindingQRCodePage::TBAccountFlowStepAccountBindingQRCodePage() = default;
// Constructor and destructor are defined here because the header only forward-declares TBBaseTask,
// and unique_ptr needs the complete type to delete it.
TBAccountFlowStepAccountBindingQRCodePage::~TBAccountFlowStepAccountBindingQRCodePage() = default;

void TBAccountFlowStepAccountBindingQRCodePage::Start() {
    RaiseOnScreen(true);
    if (OpensFullPage()) return StartPage();
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    _panel->On("Close", [this](const Args&) {
        StopRoutines();
        RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked));
    });
    // Shown only once the code has expired: the refresh.
    _panel->On("SaveQRCodeAndOpenApp", [](const Args&) {
        S::ShowLoading(ClassName);
        Binding().RequestQRCodeFromSDK();
    });
    auto& binding = Binding();
    _subscriptions.Add(binding.OnAccountBindingStatusUpdated, [this](bool bound) {
        // A poll that finds no binding yet is ignored and polling goes on. A positive one stops
        // both routines before completing, so no late expiry or further question follows.
        if (!bound) return;
        StopRoutines();
        RaiseOnComplete(static_cast<int>(Status::AccountBindingSuccessful));
    });
    _subscriptions.Add(binding.OnScanQRCodeTimeLimitationDataLoaded, [](int times, int interval) {
        Binding().ApplyScanQRCodeResultTimeLimitationData(times, interval);
    });
    _subscriptions.Add(binding.OnQRCodeDataLoaded, [this](int64_t expiry, std::vector<uint8_t> png) {
        S::CloseLoading(ClassName);
        Binding().ApplyQRCodeData(expiry, std::move(png));
        StartRoutines();
    });
    // A refresh that cannot be fetched says so, with a button to close the message.
    _subscriptions.Add(binding.OnQRCodeDataRequestFailed, [this] {
        S::CloseLoading(ClassName);
        _popup = SomethingWentWrong();
    });
    _panel->Open();
    _panel->SetText("Title", Text(Keys::BindingQRCodePageHeader));
    _panel->SetText("Introduction", Text(Keys::BindingQRCodePageIntroduction));
    StartRoutines();
}

// Neither routine is created on this path, so _expiry and _poll stay null and StopRoutines has
// nothing to stop.
void TBAccountFlowStepAccountBindingQRCodePage::StartPage() {
    _panel = UI::TBAccountStandInPanel::Make(PageType);
    _panel->On("Close", [this](const Args&) { RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked)); });
    _panel->On("RefreshQRCodeText", [](const Args&) {
        S::ShowLoading(ClassName);
        Binding().RequestQRCodeFromSDK();
    });
    auto& binding = Binding();
    _subscriptions.Add(binding.OnAccountBindingStatusUpdated, [this](bool bound) {
        if (bound) RaiseOnComplete(static_cast<int>(Status::AccountBindingSuccessful));
    });
    _subscriptions.Add(binding.OnScanQRCodeTimeLimitationDataLoaded, [](int times, int interval) {
        Binding().ApplyScanQRCodeResultTimeLimitationData(times, interval);
    });
    // The page reads the stored code and limits when it opens and when told of a new code.
    _subscriptions.Add(binding.OnQRCodeDataLoaded, [this](int64_t expiry, std::vector<uint8_t> png) {
        S::CloseLoading(ClassName);
        Binding().ApplyQRCodeData(expiry, std::move(png));
        // Setting this text tells the page of a new code, so it must follow ApplyQRCodeData, or
        // the page would read the previous one.
        if (_panel) _panel->SetText("QRCode", std::to_string(Binding().QRCodeByes().size()) + " bytes of PNG");
    });
    _subscriptions.Add(binding.OnQRCodeDataRequestFailed, [this] {
        S::CloseLoading(ClassName);
        _popup = SomethingWentWrong();
    });
    _panel->Open();
}

// Replaces whatever is running, so a refresh does not leave two polls going. With an expiry of 60,
// 20 polls and an interval of 5, the polls alone would last 100 seconds, but the expiry stops them
// at about 60. With 10 polls the last comes at about 50 and the code still expires at 60.
void TBAccountFlowStepAccountBindingQRCodePage::StartRoutines() {
    StopRoutines();
    auto& binding = Binding();
    if (_panel) {
        _panel->SetText("QRCode", std::to_string(binding.QRCodeByes().size()) + " bytes of PNG");
        _panel->SetText("Description", Text(Keys::BindingQRCodePageSafeTip));
    }
    _expiry = std::make_unique<Base::TBBaseTask>(Countdown(
        binding.QRCodeExpireTime(), [](int64_t) {},
        Guarded([this] {
            // Expiry ends the polling but not the step: the popup stays open and its button now
            // offers the refresh, which starts a new round.
            if (_poll) _poll->Stop();
            if (_panel) _panel->SetText("Button", Text(Keys::BindingQRCodePageTimeOutMessage));
        })));
    _poll = std::make_unique<Base::TBBaseTask>(Poll(binding.BoundCheckTimes(), binding.BoundCheckInterval(), [] { Binding().RequestAccountBindingStatus(); }));
}

// Also called before the first round has created the tasks, hence the null checks.
void TBAccountFlowStepAccountBindingQRCodePage::StopRoutines() {
    if (_expiry) _expiry->Stop();
    if (_poll) _poll->Stop();
}

void TBAccountFlowStepAccountBindingQRCodePage::Stop() {
    StopRoutines();
    S::CloseAndDrop(_panel);
    S::CloseAndDrop(_popup);
    _subscriptions.Clear();
}

// Binding succeeded.

std::string TBAccountFlowStepAccountBindingSucceed::QRCodePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / QRCodeFileName).string();
}

bool TBAccountFlowStepAccountBindingSucceed::WriteQRCodeFile(const std::string& path) {
    // The error code overload keeps exists from throwing; on an error it returns false and the
    // write is tried.
    std::error_code error;
    // Written once: a file that is there already is kept.
    if (std::filesystem::exists(path, error)) return true;
    const auto png = UI::TBAccountUIPanelQRCodePopup::GetSavingQRCodeBytes();
    // Remains the logged reason when there are no bytes, because the empty check then skips Write.
    // Otherwise Write gets this string to report its own failure.
    std::string why = "the follow code's picture is missing";
    if (!png.empty() && engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &why)) return true;
    TBAccountLogger::LogError(ClassName, "The follow QR code was not written: " + why);
    return false;
}

void TBAccountFlowStepAccountBindingSucceed::Start() {
    RaiseOnScreen(true);
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    auto& saver = Utilities::PhotoSaving::TBAccountPhotoSaver::Instance();
    _subscriptions.Add(saver.OnDenied, [this] {
        TBAccountLogger::Log(ClassName, "Save photo permission denied!");
        _popup = S::ShowMessage(M::PhotoPermissionRequired, Icon::TobrikQuestion, M::OK, {});
    });
    // The app opens only once the picture is saved. A denied permission shows a message instead,
    // and a failed save is only logged.
    _subscriptions.Add(saver.OnSavedPhotoSucceed, [] { Binding().OpenSocialApp(); });
    _subscriptions.Add(saver.OnSavedPhotoFailed, [] { TBAccountLogger::Log(ClassName, "Save photo failed!"); });
    // Path and file are prepared before the panel opens, so the save button has a path to hand
    // over from the first click.
    _photoPath = QRCodePath();
    WriteQRCodeFile(_photoPath);
    _panel->On("Close", [this](const Args&) { RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked)); });
    _panel->On("SaveQRCodeAndOpenApp", [this](const Args&) { Utilities::PhotoSaving::TBAccountPhotoSaver::Instance().TrySavePhoto(_photoPath); });
    _panel->Open();
    _panel->SetText("Title", Text(Keys::BindingSuccessful));
    _panel->SetText("Introduction", Text(Keys::BindingSuccessfulQRCodeIntroduction));
    _panel->SetText("Description", Text(Keys::BindingSuccessfulQRCodeScanFlow));
    _panel->SetText("Button", Text(Keys::BindingSuccessfulSaveQRCodeOpenApp));
}

void TBAccountFlowStepAccountBindingSucceed::Stop() {
    _subscriptions.Clear();
    S::CloseAndDrop(_panel);
    S::CloseAndDrop(_popup);
}

// Unbinding.

void TBAccountFlowStepAccountUnbindingRequest::Start() {
    // Nothing is requested until OK is clicked; cancelling completes the step without touching the
    // binding.
    RaiseOnScreen(true);
    UI::TBAccountUIGenericPopupConfig config;
    config.Message = Text(Keys::UnbindingConfirmMessage);
    config.GenericPopupIconType = Icon::TobrikQuestion;
    config.ButtonOne = Button(Text(Keys::AccountBindingOKButton), [this] {
        S::ShowLoading(ClassName);
        _subscriptions.Add(Binding().OnAccountUnbindingRequestComplete, [this](bool success) {
            S::CloseAndDrop(_confirm);
            // Ends listening after the first answer, so a later one cannot put up a second result
            // popup.
            _subscriptions.Clear();
            // The argument means bound, so it is the reverse of the result: a successful unbinding
            // passes false, a failed one passes true because the account is still bound.
            Binding().UpdateAccountBindingStatus(!success);
            S::CloseLoading(ClassName);
            UI::TBAccountUIGenericPopupConfig result;
            result.Message = Text(success ? Keys::UnbindSuccessful : Keys::UnbindFailed);
            // The result is captured by value, since the click comes after this handler has
            // returned. Completion waits for that click.
            result.ButtonOne = Button(Text(Keys::AccountBindingKnownButton), [this, success] {
                RaiseOnComplete(static_cast<int>(success ? Status::UnbindSuccess : Status::UnbindFailed));
            });
            _popup = UI::TBAccountJourneyPopup::Show(result);
        });
        Binding().Unbind();
        Events::SendAccountUnbindingPopupConfirmedEvent();
    });
    config.ButtonTwo = SafeButton(Text(Keys::AccountBindingCancelButton), [this] {
        RaiseOnComplete(static_cast<int>(Status::BtnCancelClicked));
        Events::SendAccountUnbindingPopupCloseEvent();
    });
    _confirm = UI::TBAccountJourneyPopup::Show(config);
}

// Also closes the loading display, because the step can be stopped while the unbinding request is
// still unanswered.
void TBAccountFlowStepAccountUnbindingRequest::Stop() {
    _subscriptions.Clear();
    S::CloseAndDrop(_confirm);
    S::CloseAndDrop(_popup);
    S::CloseLoading(ClassName);
}

}  // namespace TB::Account::Core::Flow::Unified
