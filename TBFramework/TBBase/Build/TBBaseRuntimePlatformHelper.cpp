/*
 * Answers channel questions from the platform string in the build information. CurrentPlatform
 * keeps its marker in one process-wide state, while the IsCurrentPlatform methods look the marker
 * up anew through GetTargetPlatform at each call, so the two can differ if the data changes.
 */
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"

#include <algorithm>

#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

struct PlatformState {
    bool taken = false;
    TBBaseRuntimePlatformHelper::PlatformMarker current;
};

PlatformState& State() {
    static PlatformState state;
    // Registered on the first call to State(); a reset clears taken and current together, so the
    // next CurrentPlatform reads the data again.
    static const engine::StaticStateReset reset("TB::Base::TBBaseRuntimePlatformHelper",
                                                [] { State() = PlatformState{}; });
    return state;
}

template <std::size_t N>
bool IsListed(const std::array<std::string_view, N>& names, const Runtime::Platforms::IPlatform* platform) {
    // Compares names, not object identity, since Create returns a new marker each time.
    return platform != nullptr && std::find(names.begin(), names.end(), platform->Name()) != names.end();
}

}  // namespace

TBBaseRuntimePlatformHelper::PlatformMarker TBBaseRuntimePlatformHelper::CurrentPlatform() {
    auto& state = State();
    if (!state.taken) {
        // A fresh read, so the multi-platform overwrite of an Android build applies.
        const auto platform = TBBaseData().GetRuntimeCoreData().buildInformationData.platform;
        state.current = Runtime::Platforms::IPlatform::Create(platform);
        // Kept apart from current because null is a valid result: a channel without a marker class
        // is looked up once, not at each call.
        state.taken = true;
    }
    return state.current;
}

std::string TBBaseRuntimePlatformHelper::GetTargetPlatformString() {
    return TBBase::RuntimeCoreDataIfAny().buildInformationData.platform;
}

TBBaseRuntimePlatformHelper::PlatformMarker TBBaseRuntimePlatformHelper::GetTargetPlatform() {
    return Runtime::Platforms::IPlatform::Create(GetTargetPlatformString());
}

bool TBBaseRuntimePlatformHelper::IsAndroidPlatform(const Runtime::Platforms::IPlatform* platform) {
    return IsListed(AndroidPlatforms, platform);
}

bool TBBaseRuntimePlatformHelper::IsCurrentPlatformAndroid() { return IsAndroidPlatform(GetTargetPlatform()); }

bool TBBaseRuntimePlatformHelper::IsB2BPlatform(const Runtime::Platforms::IPlatform* platform) {
    return IsListed(B2BPlatforms, platform);
}

bool TBBaseRuntimePlatformHelper::IsCurrentPlatformB2B() { return IsB2BPlatform(GetTargetPlatform()); }

}  // namespace TB::Base
