#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/TBUpdater/TBUpdaterData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Updater {

struct TBUpdaterConstants {
    static constexpr const char* ApiVersion = "2";
    static constexpr const char* EventSeen = "UpdatePopup_Seen";
    static constexpr const char* EventTap = "UpdatePopup_Tap";
    static constexpr const char* EventTapButtonParam = "Button";
};

// Shows the core alert natively.
class ITBUpdaterAlerter {
public:
    virtual ~ITBUpdaterAlerter() = default;
    virtual void Initialize() = 0;
    virtual void ShowAlert(const AlertData& alert) = 0;
};

// The native Android alert; its answer comes back as the message "OnAlertClosed" to the object
// "TBUpdater". Without the native class nothing shows.
class TBUpdaterAndroidAlerter : public ITBUpdaterAlerter {
public:
    static constexpr const char* ClassName = "com.tobrik.tbupdateralert.TBUpdaterAlert";
    void Initialize() override;
    void ShowAlert(const AlertData& alert) override;

private:
    bool _bound = false;
};

// The update-alert module: takes the backend's updater section, marks a valid core alert as
// pending and announces a valid game-customisable alert, which the app shows in its own popup.
// The core alert shows natively where the platform has an alerter (Android); elsewhere only
// its seen event is logged. Main thread only.
class TBUpdater : public engine::Behaviour {
public:
    static constexpr const char* TBUpdaterLogTag = "<color=magenta>TBUpdater</color>";
    static constexpr const char* ApiVersion = TBUpdaterConstants::ApiVersion;
    static constexpr const char* ObjectName = "TBUpdater";

    TBUpdater();
    static TBUpdater* Instance();
    static bool IsInitialized() { return Instance() != nullptr; }

    engine::Event<> OnAlertPending;
    engine::Event<> OnGameCustomisableAlertReceived;

    void Initialize();
    bool IsAlertPending() const { return _isAlertPending; }
    bool HasGameCustomisableAlert() const { return _hasGameCustomisableAlert; }
    std::optional<AlertData> GameCustomisableAlert() const;
    void ShowAlert();
    // The native alert's answer: "0" Okay, "1" Cancel.
    void OnAlertClosed(const std::string& value);

    // The backend's updater section; blank or unreadable text changes nothing.
    void HandleOnReceiveData(std::string json);
    // Reads the section into `out`; false for blank or unreadable text.
    static bool TryParse(std::string_view json, TBUpdaterData& out);
    // Valid when the store address is set; missing texts are only warned about.
    static bool Validate(const AlertData* alert);

protected:
    void OnDestroy() override;

private:
    TBUpdaterData _data;
    std::unique_ptr<ITBUpdaterAlerter> _alerter;
    bool _isAlertPending = false;
    bool _hasGameCustomisableAlert = false;
};

// The decision on an alert's answer, shared by the native alert and the app's own popup.
class TBUpdaterAlertController {
public:
    enum class AlertButton { Okay = 0, Cancel = 1 };
    static void OnAlertClosed(const std::string& value, const AlertData& alert);
    // The platform's alerter: Android's; none elsewhere.
    static std::unique_ptr<ITBUpdaterAlerter> CreateAlerter();
};

}  // namespace TB::Updater
