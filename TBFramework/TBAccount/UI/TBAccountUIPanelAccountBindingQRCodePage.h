#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace TB::Account::UI {

// The full page for binding the account by QR code: the code the binding manager holds, a safety
// tip, and an expiry count-down after which the time-out text (a tap refreshes) takes the tip's
// place; while the code is valid it asks the binding manager for the status at the configured
// interval and count. Both routines count real time and run only while the page shows; each open
// (and each new code the step announces, its text "QRCode") starts them afresh from the manager.
// Close stops them before the step hears of it; the step closes the page.
class TBAccountUIPanelAccountBindingQRCodePage : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelAccountBindingQRCodePage";

    void ApplyQRCodeData(int64_t expireSeconds, const std::vector<uint8_t>& png);
    void ApplyScanQRCodeResultTimeLimitationData(int times, int interval);
    void ApplyQRCodeExpireTime(int64_t seconds);
    void StartScanQRCodeResultTimer(std::function<void()> action);
    void StopTimer();
    void QRCodeExpireTimeOut();
    void ToggleQRCodeMessageText(bool safeTipShown);
    void ClearPopupImage();

    // The texture's name of the code shown now; empty without one.
    const std::string& QRCodeTextureName() const { return _textureName; }
    bool IsExpiryRunning() const { return _expiry.IsRunning(); }
    bool IsScanRunning() const { return _scan.IsRunning(); }

protected:
    void Initialize() override;
    void HandleAttached() override;
    void HandleText(const std::string& name, const std::string& value) override;
    void HandleButton(const std::string& action) override;
    void HandleOnPanelClosed() override;
    void OnDestroy() override;

private:
    engine::Routine Expiry(int64_t seconds);
    engine::Routine ScanResult(int times, int interval, std::function<void()> action);
    // The binding manager's limits and code, as each open and each new code takes them.
    void ApplyManagersCode();
    void ShowTimeOut();

    int _boundCheckTimes = 0;
    int _boundCheckInterval = 0;
    engine::Coroutine _expiry;
    engine::Coroutine _scan;
    std::string _textureName;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
