/*
 * Shows the binding QR code with two coroutines beside it, one counting down the code's life and
 * one asking for the binding status. Attaching and a new code both go through ApplyManagersCode,
 * which stores the poll limits and then lets ApplyQRCodeData swap the picture and start the polls
 * and the count-down. The count-down ends in ShowTimeOut, which stops the polls and swaps the tip
 * for the time-out text. The picture is registered in the engine's texture cache under
 * _textureName until ClearPopupImage removes it.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountBindingQRCodePage.h"

#include <span>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {
namespace {

using Keys = TBAccountBindingMessages;

TBAccountBindingManager& Binding() { return TBAccountBindingManager::Instance(); }

// One count shared by all pages, so texture names do not repeat: the first is
// "TBAccountBindingQRCodePage/1", the next ends in 2.
int& TextureCount() {
    static int count = 0;
    return count;
}

}  // namespace

void TBAccountUIPanelAccountBindingQRCodePage::Initialize() {
    TBAccountModelPanel::Initialize();
    const std::pair<const char*, const char*> labels[] = {{"Header", Keys::BindingQRCodePageHeader},
                                                          {"Introduction", Keys::BindingQRCodePageIntroduction},
                                                          {"SafeTip", Keys::BindingQRCodePageSafeTip},
                                                          {"TimeOut", Keys::BindingQRCodePageTimeOutMessage}};
    for (const auto& [name, key] : labels)
        if (auto* text = FindText(name)) text->SetText(Binding().GetLocalizedMessage(key));
    ToggleQRCodeMessageText(true);
}

void TBAccountUIPanelAccountBindingQRCodePage::HandleAttached() { ApplyManagersCode(); }

void TBAccountUIPanelAccountBindingQRCodePage::HandleText(const std::string& name, const std::string& value) {
    // The step fetched a new code and stored it in the binding manager.
    if (name == "QRCode") return ApplyManagersCode();
    TBAccountModelPanel::HandleText(name, value);
}

void TBAccountUIPanelAccountBindingQRCodePage::ApplyManagersCode() {
    auto& binding = Binding();
    // The limits come first because ApplyQRCodeData starts the polls with them; in the other order
    // a first code would run with 0 polls.
    ApplyScanQRCodeResultTimeLimitationData(binding.BoundCheckTimes(), binding.BoundCheckInterval());
    ApplyQRCodeData(binding.QRCodeExpireTime(), binding.QRCodeByes());
}

void TBAccountUIPanelAccountBindingQRCodePage::HandleButton(const std::string& action) {
    // Close (the button and the back key): the routines stop before the step hears of it.
    if (action == "Close") StopTimer();
    TBAccountModelPanel::HandleButton(action);
}

// Covers a close that does not come from the page's own button. After HandleButton has stopped the
// routines, this finds nothing running.
void TBAccountUIPanelAccountBindingQRCodePage::HandleOnPanelClosed() { StopTimer(); }

void TBAccountUIPanelAccountBindingQRCodePage::OnDestroy() {
    // The cache holds the texture by name, so the entry would otherwise outlast the page.
    ClearPopupImage();
    TBAccountModelPanel::OnDestroy();
}

void TBAccountUIPanelAccountBindingQRCodePage::ApplyQRCodeData(int64_t expireSeconds, const std::vector<uint8_t>& png) {
    ToggleQRCodeMessageText(true);
    // The old entry goes before _textureName is overwritten, as that name is the only record of
    // it.
    ClearPopupImage();
    // Not checked: an undecodable picture shows nothing and the routines run all the same.
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32);
    if (auto* part = FindPart("QRCode")) {
        if (texture->LoadImage(std::span<const std::uint8_t>(png.data(), png.size()))) {
            _textureName = "TBAccountBindingQRCodePage/" + std::to_string(++TextureCount());
            // Registered before SetTexture, because the image is given the name and not the
            // texture itself.
            engine::TextureCache::Register(_textureName, texture);
            if (auto* image = part->GetComponent<engine::ui::RawImage>()) image->SetTexture(_textureName);
        }
        part->SetActive(true);
    }
    // The polls first: a code that is expired already (0 s or less) stops them at once.
    StartScanQRCodeResultTimer([] { Binding().RequestAccountBindingStatus(); });
    ApplyQRCodeExpireTime(expireSeconds);
}

void TBAccountUIPanelAccountBindingQRCodePage::ApplyScanQRCodeResultTimeLimitationData(int times, int interval) {
    _boundCheckTimes = times;
    _boundCheckInterval = interval;
}

void TBAccountUIPanelAccountBindingQRCodePage::ApplyQRCodeExpireTime(int64_t seconds) {
    // On a page that is not active in the hierarchy no count-down starts, so no time-out follows
    // either.
    if (!gameObject()->activeInHierarchy()) return;
    _expiry = StartCoroutine(Expiry(seconds));
}

void TBAccountUIPanelAccountBindingQRCodePage::StartScanQRCodeResultTimer(std::function<void()> action) {
    if (!gameObject()->activeInHierarchy()) return;
    // Times and interval are copied at the start; later limits take effect only with the next
    // start.
    _scan = StartCoroutine(ScanResult(_boundCheckTimes, _boundCheckInterval, std::move(action)));
}

void TBAccountUIPanelAccountBindingQRCodePage::StopTimer() {
    if (_expiry.IsRunning()) StopCoroutine(_expiry);
    if (_scan.IsRunning()) StopCoroutine(_scan);
}

// Ends the code's life from outside the count-down, so both routines are stopped.
void TBAccountUIPanelAccountBindingQRCodePage::QRCodeExpireTimeOut() {
    StopTimer();
    ToggleQRCodeMessageText(false);
}

// Called from inside Expiry, so it stops only the polls and lets the count-down finish by itself.
void TBAccountUIPanelAccountBindingQRCodePage::ShowTimeOut() {
    if (_scan.IsRunning()) StopCoroutine(_scan);
    ToggleQRCodeMessageText(false);
    Core::TBAccountLogger::Log(ClassName, "The QR code expired; its refresh is offered");
}

// Exactly one of the two parts shows when the layout has both; a missing part is passed over.
void TBAccountUIPanelAccountBindingQRCodePage::ToggleQRCodeMessageText(bool safeTipShown) {
    if (auto* tip = FindPart("SafeTip")) tip->SetActive(safeTipShown);
    if (auto* timeOut = FindPart("TimeOut")) timeOut->SetActive(!safeTipShown);
}

void TBAccountUIPanelAccountBindingQRCodePage::ClearPopupImage() {
    // An empty name means that nothing is registered, which makes a repeated call harmless.
    if (_textureName.empty()) return;
    engine::TextureCache::Remove(_textureName);
    _textureName.clear();
}

// Waits in steps of one second: 3 waits three times and then shows the time-out, while 0 or a
// negative value shows it without waiting.
engine::Routine TBAccountUIPanelAccountBindingQRCodePage::Expiry(int64_t seconds) {
    // Real time: a paused game clock does not hold the code's life.
    for (int64_t left = seconds; left >= 1; --left) co_await engine::WaitForSecondsRealtime(1.0f);
    ShowTimeOut();
}

// Waits before each request: 3 times at an interval of 5 asks after about 5, 10 and 15 seconds,
// then ends without a time-out text. A count of 0 asks nothing. The arguments are taken by value
// because the routine outlives the call that starts it.
engine::Routine TBAccountUIPanelAccountBindingQRCodePage::ScanResult(int times, int interval, std::function<void()> action) {
    for (int left = times; left >= 1; --left) {
        co_await engine::WaitForSecondsRealtime(static_cast<float>(interval));
        if (action) action();
    }
}

}  // namespace TB::Account::UI
