#pragma once

#include <memory>
#include <string>

#include "TBFramework/testmode/TBBaseTestModeControls.h"
#include "TBFramework/testmode/TBBaseTestModeData.h"
#include "TBFramework/testmode/TBBaseTestModeTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/Json.h"

namespace TB::Base {

// The resource "TBBase/TBBaseTestModeSettings", overlaid by the local settings member of that
// name: where the permission file lives and the answer that grants test mode.
struct TBBaseTestModeSettings {
    static constexpr const char* Resource = "TBBase/TBBaseTestModeSettings";
    static constexpr const char* LocalSettingsSection = "TBBaseTestModeSettings";

    // Ends in the query key that the request's tick count completes.
    std::string TestModeUrl;
    std::string TestModePhrase;
};
ENGINE_JSON_RECORD(TBBaseTestModeSettings, TestModeUrl, TestModePhrase)

// Tells the native side which tier was chosen. Without the native class it only logs.
class TBBaseTestModeAndroidHelper {
public:
    static constexpr const char* ClassName = "com.tobrik.TBTestModeHelper";
    static constexpr const char* MethodName = "SaveTestModeTierType";
    void Initialize();
    void SaveTestModeTierType(const std::string& tierName);
};

// The framework's test mode: access (the stored flag, the build switch, the permission file or
// the companion app), the stored tier and forced region, and the controls' actions. Lives on a
// hidden object "TBBaseTestMode", kept across scene loads. Main thread only.
class TBBaseTestMode : public engine::Behaviour {
public:
    // Also the object's name and the logger-owner type that test mode switches on.
    static constexpr const char* ClassName = "TBBaseTestMode";
    static constexpr const char* LogTag = "<color=yellow>TBBaseTestMode</color>";
    // Summed unscaled frame time after which the permission request counts as refused.
    static constexpr float PermissionTimeoutSeconds = 6.0f;

    enum class PermissionStatus { Pending = 0, Allowed = 1, Disallowed = 2 };

    // Creates the object on first use.
    static TBBaseTestMode* Instance();

    // The start-up: loads the stored record and decides access (a request to the permission
    // file unless the stored flag grants it). Before it runs, code that never starts the
    // framework (tools, tests) reads access as granted and the values as off / Production /
    // None; values set before it win over the stored ones and are stored by it.
    void Initialize();
    bool IsInitialized() const { return _dataManager != nullptr; }

    // The stored flag is set and access is granted.
    bool IsEnabled() const { return _isEnabledStored && _permissionStatus == PermissionStatus::Allowed; }
    bool IsAllowed() const { return _permissionStatus == PermissionStatus::Allowed; }
    PermissionStatus Permission() const { return _permissionStatus; }

    // Stores and saves the flag; raises OnTestModeToggled when IsEnabled() changed.
    void SetEnabled(bool enabled);
    // A test's or tool's override of access; raises OnTestModeToggled when IsEnabled() changed.
    void SetPermitted(bool permitted);
    // A tester's own grant of access for this process (a console line): allowed, and the
    // controls shown, as a matching permission answer does.
    void GrantAccess();
    bool IsPermitted() const { return IsAllowed(); }

    TBBaseTestModeTierType TierType() const { return _tierType; }
    void SetTierType(TBBaseTestModeTierType tierType);
    TBBaseTestModeForcedRegion ForcedRegion() const { return _forcedRegion; }
    void SetForcedRegion(TBBaseTestModeForcedRegion region);

    // Whether the permission file's answer grants access: the whole text, byte for byte.
    static bool IsGrantingAnswer(std::string_view answer, std::string_view phrase);

    // The controls' actions.
    void Controls_OnClickTestModeToggle();
    void Controls_OnClickTestModeCloseButton();
    void Controls_OnTierSelected(TBBaseTestModeTierType tier);
    void Controls_OnForcedRegionSelected(TBBaseTestModeForcedRegion region);
    // Closes the controls without an animation, as the tester's close does.
    void Hide() { Controls_OnClickTestModeCloseButton(); }

    // The companion app's "Enable".
    void HandleOnExternalTestModeTriggered(const std::string& word);

    bool AreControlsShown() const { return _controlsShown; }
    bool IsRedBarShown() const { return _redBar; }

    engine::Event<bool> OnTestModeToggled;
    engine::Event<> OnTestModeHidden;
    // Raised when the controls show or hide (the on-screen strip follows it).
    engine::Event<bool> OnControlsShown;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void StartPermissionRequest();
    engine::Routine PermissionRequestRoutine(std::string url, std::string phrase);
    void HandleOnPermissionRequestComplete(bool allowed);
    void EnableControls();
    void DisableControls();
    // The on-screen strip, made on first use; null when its template is missing.
    TBBaseTestModeControls* Controls();
    void HandleOnSetTierType(TBBaseTestModeTierType tier);
    void HandleOnSetForcedRegion(TBBaseTestModeTierType tier, TBBaseTestModeForcedRegion region);
    void RaiseIfToggled(bool wasEnabled);
    void Store();

    std::unique_ptr<TBBaseTestModeDataManager> _dataManager;
    TBBaseTestModeAndroidHelper _androidHelper;
    PermissionStatus _permissionStatus = PermissionStatus::Allowed;
    bool _isEnabledStored = false;
    bool _setBeforeInitialize = false;
    bool _controlsShown = false;
    engine::Ref<TBBaseTestModeControls> _controls;
    bool _controlsMissing = false;
    bool _redBar = false;
    TBBaseTestModeTierType _tierType = TBBaseTestModeTierType::Production;
    TBBaseTestModeForcedRegion _forcedRegion = TBBaseTestModeForcedRegion::None;
};

}  // namespace TB::Base
