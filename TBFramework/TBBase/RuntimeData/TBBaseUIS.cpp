#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"

#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

constexpr const char* NoRegionData = "No region data!! please check backend data.";
constexpr const char* NoRegionsEndpoints = "No regionsEndpoints data!! please check backend data.";

struct UISState {
    std::function<TBBaseRuntimeCoreData*()> coreDataSource;
};

UISState& State() {
    static UISState state;
    static const engine::StaticStateReset reset("TB::Base::TBBaseUIS", [] { State() = UISState{}; });
    return state;
}

const GameInformationData& CurrentGameInformation() {
    static const TBBaseRuntimeCoreData defaultCoreData;
    const TBBaseRuntimeCoreData* coreData = State().coreDataSource ? State().coreDataSource() : nullptr;
    return (coreData != nullptr ? *coreData : defaultCoreData).gameInformationData;
}

}  // namespace

void TBBaseUIS::SetCoreDataSource(std::function<TBBaseRuntimeCoreData*()> source) {
    State().coreDataSource = std::move(source);
}

std::optional<std::string> TBBaseUIS::GetForcedRegionUrl(TBBaseRegion region) {
    const auto& endpoints = CurrentGameInformation().regionsEndpoints;
    if (endpoints.empty()) {
        TBLogger::LogError(LogTag, NoRegionsEndpoints);
        return std::nullopt;
    }
    const std::string name = ToString(region);
    for (const auto& endpoint : endpoints) {
        if (endpoint.region == name) return endpoint.url;
    }
    return std::string();
}

std::string TBBaseUIS::GetRegionBasedUrl() {
    const TBBaseRegion region = CurrentGameInformation().region;
    if (region == TBBaseRegion::Global || region == TBBaseRegion::China) {
        return GetForcedRegionUrl(region).value_or(std::string());
    }
    TBLogger::LogError(LogTag, NoRegionData);
    return std::string();
}

std::string TBBaseUIS::GetUrlBasedOnAccountType() {
    const std::string accountType = TBBaseAccountProxyManager::Instance().GetUserAccountType().value_or(std::string());
    if (accountType == "PhoneNumber") return GetForcedRegionUrl(TBBaseRegion::China).value_or(std::string());
    if (accountType == "Email") return GetForcedRegionUrl(TBBaseRegion::Global).value_or(std::string());
    TBLogger::LogError(LogTag, NoRegionData);
    return std::string();
}

}  // namespace TB::Base
