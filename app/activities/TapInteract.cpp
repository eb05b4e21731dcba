/*
 * Wires a tap checker's OnTap to a chain node: a tap goes through HandleTap and
 * DoOnTapSpecialLogic to StartInteract, which finishes at once. Without a checker the chain is
 * still prepared.
 */
#include "app/activities/TapInteract.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void TapInteract::Awake() {
    if (autoSetup) DoInitialize();
}

void TapInteract::DoInitialize() {
    if (!initialized) {
        if (!tapChecker) tapChecker = GetComponentInChildren<Core::TapChecker>(true);
        if (auto* checker = tapChecker.get()) {
            checker->Setup();
            const auto handler = engine::Bind(this, &TapInteract::HandleTap);
            // Removing first leaves one subscription when this runs again with initialized
            // cleared; a second one would finish the chain twice per tap.
            checker->OnTap.Remove(handler);
            checker->OnTap.Add(handler);
        }
    }
    FinishListener::DoInitialize();
}

void TapInteract::StartInteract(FinishCallback /*callback*/) { DoMyInteractFinish(); }

void TapInteract::ToggleEnable(bool enable) {
    if (auto* checker = tapChecker.get()) checker->ToggleEnable(enable);
}

void TapInteract::HandleTap(const TapInfo& /*info*/) { DoOnTapSpecialLogic(); }

}  // namespace TB::QL::Core
