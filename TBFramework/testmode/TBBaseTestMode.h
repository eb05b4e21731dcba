#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Base {

// Stored; the backend and privacy fetches pick their endpoints by it.
enum class TBBaseTestModeTierType { Production = 0, Preview = 1, Staging = 2 };
const char* ToString(TBBaseTestModeTierType tierType);

// Stored; None when no region is forced.
enum class TBBaseTestModeForcedRegion { None = 0, CN = 1, US = 2, GB = 3, DE = 4 };
const char* ToString(TBBaseTestModeForcedRegion region);

// The framework's test mode: a stored switch plus the backend tier and forced region that QA
// picks. Lives on a hidden object "TBBaseTestMode", kept across scene loads. Main thread only.
class TBBaseTestMode : public engine::Behaviour {
public:
    // Also the object's name and the logger-owner type that test mode switches on.
    static constexpr const char* ClassName = "TBBaseTestMode";

    // Creates the object on first use.
    static TBBaseTestMode* Instance();

    // Loads the stored settings. Before it runs, everything reads as off / Production / None.
    void Initialize();

    // The stored flag is set and this build permits test mode.
    bool IsEnabled() const { return _isEnabledStored && _isPermitted; }
    // Stores and saves the flag; raises OnTestModeToggled when IsEnabled() changed.
    void SetEnabled(bool enabled);

    bool IsPermitted() const { return _isPermitted; }
    // Permitted unless a test or tool says otherwise; raises OnTestModeToggled when IsEnabled() changed.
    void SetPermitted(bool permitted);

    // Asks the test-mode panel to go away.
    void Hide();

    TBBaseTestModeTierType TierType() const { return _tierType; }
    void SetTierType(TBBaseTestModeTierType tierType);
    TBBaseTestModeForcedRegion ForcedRegion() const { return _forcedRegion; }
    void SetForcedRegion(TBBaseTestModeForcedRegion region);

    engine::Event<bool> OnTestModeToggled;
    engine::Event<> OnTestModeHidden;

private:
    void RaiseIfToggled(bool wasEnabled);

    bool _isEnabledStored = false;
    bool _isPermitted = true;
    TBBaseTestModeTierType _tierType = TBBaseTestModeTierType::Production;
    TBBaseTestModeForcedRegion _forcedRegion = TBBaseTestModeForcedRegion::None;
};

}  // namespace TB::Base
