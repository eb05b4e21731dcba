#include "TBFramework/testmode/TBBaseTestMode.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

namespace {

constexpr const char* IsEnabledKey = "TBBaseTestMode_IsEnabled";
constexpr const char* TierTypeKey = "TBBaseTestMode_TierType";
constexpr const char* ForcedRegionKey = "TBBaseTestMode_ForcedRegion";

engine::Ref<TBBaseTestMode>& InstanceRef() {
    static engine::Ref<TBBaseTestMode> instance;
    static const engine::StaticStateReset reset("TB::Base::TBBaseTestMode", [] { instance.reset(); });
    return instance;
}

// A stored value outside the enum (an older or hand-edited file) falls back to the default.
template <class E>
E LoadEnum(const char* key, E last) {
    const int stored = engine::PlayerPrefs::GetInt(key, 0);
    if (stored < 0 || stored > static_cast<int>(last)) {
        TBLogger::LogWarning(TBBaseTestMode::ClassName, std::string("Ignoring stored ") + key + " " + std::to_string(stored));
        return E{};
    }
    return static_cast<E>(stored);
}

}  // namespace

const char* ToString(TBBaseTestModeTierType tierType) {
    switch (tierType) {
        case TBBaseTestModeTierType::Production: return "Production";
        case TBBaseTestModeTierType::Preview: return "Preview";
        case TBBaseTestModeTierType::Staging: return "Staging";
    }
    return "Unknown";
}

const char* ToString(TBBaseTestModeForcedRegion region) {
    switch (region) {
        case TBBaseTestModeForcedRegion::None: return "None";
        case TBBaseTestModeForcedRegion::CN: return "CN";
        case TBBaseTestModeForcedRegion::US: return "US";
        case TBBaseTestModeForcedRegion::GB: return "GB";
        case TBBaseTestModeForcedRegion::DE: return "DE";
    }
    return "Unknown";
}

TBBaseTestMode* TBBaseTestMode::Instance() {
    auto& instance = InstanceRef();
    if (!instance) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        instance = go->AddComponent<TBBaseTestMode>();
    }
    return instance.get();
}

void TBBaseTestMode::Initialize() {
    _isEnabledStored = engine::PlayerPrefs::GetInt(IsEnabledKey, 0) != 0;
    _tierType = LoadEnum(TierTypeKey, TBBaseTestModeTierType::Staging);
    _forcedRegion = LoadEnum(ForcedRegionKey, TBBaseTestModeForcedRegion::DE);
}

void TBBaseTestMode::SetEnabled(bool enabled) {
    const bool wasEnabled = IsEnabled();
    _isEnabledStored = enabled;
    engine::PlayerPrefs::SetInt(IsEnabledKey, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
    RaiseIfToggled(wasEnabled);
}

void TBBaseTestMode::SetPermitted(bool permitted) {
    const bool wasEnabled = IsEnabled();
    _isPermitted = permitted;
    RaiseIfToggled(wasEnabled);
}

void TBBaseTestMode::Hide() { OnTestModeHidden.Invoke(); }

void TBBaseTestMode::SetTierType(TBBaseTestModeTierType tierType) {
    _tierType = tierType;
    engine::PlayerPrefs::SetInt(TierTypeKey, static_cast<int>(tierType));
    engine::PlayerPrefs::Save();
}

void TBBaseTestMode::SetForcedRegion(TBBaseTestModeForcedRegion region) {
    _forcedRegion = region;
    engine::PlayerPrefs::SetInt(ForcedRegionKey, static_cast<int>(region));
    engine::PlayerPrefs::Save();
}

void TBBaseTestMode::RaiseIfToggled(bool wasEnabled) {
    if (IsEnabled() != wasEnabled) OnTestModeToggled.Invoke(IsEnabled());
}

}  // namespace TB::Base
