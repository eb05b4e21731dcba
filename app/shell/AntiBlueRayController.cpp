/*
 * Keeps one eye-shield controller reachable through a static pointer and builds it from its
 * template when none is held. The destroy hook and the destructor both empty that pointer, so a
 * later request builds a new controller. The switch needs two yeses, the caller's and the
 * platform's, before the overlay shows.
 */
#include "app/shell/AntiBlueRayController.h"

#include "app/shell/GameManager.h"
#include "app/shell/QLPlatformHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {
namespace {

AntiBlueRayController*& Current() {
    static AntiBlueRayController* current = nullptr;
    static const engine::StaticStateReset reset("TB::QL::Core::AntiBlueRayController", [] { Current() = nullptr; });
    return current;
}

}  // namespace

AntiBlueRayController* AntiBlueRayController::Instance() {
    if (Current()) return Current();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TemplatePath);
    engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    auto* controller = go ? go->GetComponent<AntiBlueRayController>() : nullptr;
    // Nothing is stored on failure, so callers must handle null and the next call tries, and logs,
    // again.
    if (!controller) {
        engine::Debug::LogError("AntiBlueRayController: the template \"AntiBlueRayController\" is missing.");
        if (go) engine::Destroy(go);
        return nullptr;
    }
    engine::DontDestroyOnLoad(go);
    Current() = controller;
    return controller;
}

AntiBlueRayController::~AntiBlueRayController() {
    // The comparison keeps a second copy that is going away from clearing the one in use.
    if (Current() == this) Current() = nullptr;
}

void AntiBlueRayController::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

void AntiBlueRayController::ToggleEyeShieldSwitch(bool on) {
    if (_yellowOverlay) _yellowOverlay->SetActive(on && GameManager::Platform().IsEyeProtectionEnablePlatform());
}

bool AntiBlueRayController::IsShieldOn() const { return _yellowOverlay && _yellowOverlay->activeSelf(); }

}  // namespace TB::QL::Core
