#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/TBUpdater/TBUpdaterData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Updater {

// The update-alert module: takes the backend's updater section, marks a valid core alert as
// pending and announces a valid game-customisable alert, which the app shows in its own popup.
// The native alert of the core alert comes with the platform's alert bridge; until then ShowAlert
// only logs. Main thread only.
class TBUpdater : public engine::Behaviour {
public:
    static constexpr const char* TBUpdaterLogTag = "<color=magenta>TBUpdater</color>";
    static constexpr const char* ApiVersion = "2";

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
    bool _isAlertPending = false;
    bool _hasGameCustomisableAlert = false;
};

// The decision on an alert's answer, shared by the native alert and the app's own popup.
class TBUpdaterAlertController {
public:
    enum class AlertButton { Okay = 0, Cancel = 1 };
    static void OnAlertClosed(const std::string& value, const AlertData& alert);
};

}  // namespace TB::Updater
