#pragma once

#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"

namespace TB::QL::Core {

// A chain started by a tap: a tap on its checker starts the listeners chained after it. It has no
// behaviour of its own, so a start passes control on at once and is never waited for (Once).
// Main thread only.
class TapInteract : public FinishListener {
public:
    // Set: prepares itself when its object first becomes active.
    bool autoSetup = false;

    Core::TapChecker* TapChecker() const { return tapChecker.get(); }

    void Initialize() { DoInitialize(); }
    // Takes the checker (the first one on its object or below when none is set), sets it up and
    // listens to its taps, then prepares the chain. After a reset it listens again, once.
    void DoInitialize() override;
    // Ignores the callback: passes control on at once.
    void StartInteract(FinishCallback callback) override;
    virtual void ToggleEnable(bool enable);

protected:
    void Awake() override;
    // What a tap does: starts the chain.
    virtual void DoOnTapSpecialLogic() { StartInteract(nullptr); }

    engine::Ref<Core::TapChecker> tapChecker;

private:
    void HandleTap(const TapInfo& info);

    ENGINE_DERIVED_FIELDS(FinishListener, autoSetup, tapChecker)
};

}  // namespace TB::QL::Core
