/*
 * Parses the app's JSON part of the backend configuration once and serves it from a single shared
 * record. Initialize must succeed before the getters have anything to give; until then they answer
 * false or an empty text. Education limits are stored as text and turned into enum values by
 * EducationLimitationManager.
 */
#include "app/shell/QLCustomGameDataManager.h"

#include <charconv>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"

namespace TB::QL::GameManagement {
namespace {

std::unique_ptr<QLCustomGameData>& Record() {
    static std::unique_ptr<QLCustomGameData> record;
    static const engine::StaticStateReset reset("TB::QL::GameManagement::QLCustomGameDataManager", [] { record.reset(); });
    return record;
}

}  // namespace

bool QLCustomGameDataManager::TryParse(std::string_view text, QLCustomGameData& out) {
    // Refuses empty and whitespace-only text before the parser sees it.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    QLCustomGameData parsed;
    if (!engine::Json::FromJson(text, parsed)) return false;
    // `out` is written only after a full parse, so a failure leaves the caller's value untouched.
    out = std::move(parsed);
    return true;
}

void QLCustomGameDataManager::Initialize() {
    // The first successful parse stays until ResetData. A failed one leaves the record null, so a
    // later call tries again.
    if (Record()) return;
    const std::string& text = Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.customGameData;
    QLCustomGameData parsed;
    if (!TryParse(text, parsed)) {
        QLLogger::Log(ClassName, "Can't parse QLCustomGameData", QLLogger::Type::CachedLog);
        return;
    }
    Record() = std::make_unique<QLCustomGameData>(std::move(parsed));
    QLLogger::Log(ClassName, "Got Custom Game Data", QLLogger::Type::CachedLog);
}

// The pointer is null before a successful Initialize and dangles after ResetData, so fetch it
// afresh for each use.
const QLCustomGameData* QLCustomGameDataManager::Data() { return Record().get(); }
void QLCustomGameDataManager::ResetData() { Record().reset(); }

bool QLCustomGameDataManager::TryGetWelfareCenterData(WelfareCenterData& out) const {
    const auto* data = Data();
    if (!data || !data->welfareCenter) return false;
    out = *data->welfareCenter;
    return true;
}

bool QLCustomGameDataManager::TryGetABTestRemoteData(ABTestRemoteData& out) const {
    const auto* data = Data();
    // -1 is the field's default, so a configuration that gives no bucket count is treated as
    // absent.
    if (!data || !data->abTestConfig || data->abTestConfig->bucketCount == -1) return false;
    // Copies the shared pointer, not the list: the caller's configs are the record's own.
    out = *data->abTestConfig;
    return true;
}

bool QLCustomGameDataManager::EnableOCREntrance() const { return Data() && Data()->enableOCREntrance; }
bool QLCustomGameDataManager::ShowReferralParentsLock() const { return Data() && Data()->showReferralParentsLock; }

std::string QLCustomGameDataManager::GetEducationLimitation(const std::string& key) const {
    const auto* data = Data();
    if (!data) return {};
    // The first entry wins when a key is repeated.
    for (const auto& pair : data->educationLimitationData)
        if (pair.Key == key) return pair.Value;
    return {};
}

EducationLimitation EducationLimitationManager::Parse(std::string_view value) {
    if (value == "NotAllowed") return EducationLimitation::NotAllowed;
    if (value == "PartlyAllowed") return EducationLimitation::PartlyAllowed;
    if (value == "Allowed") return EducationLimitation::Allowed;
    int number = 0;
    const auto* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    // The whole text must be a number from 0 to 2: "1" is cast to the enum value 1, while "1x"
    // stops before the end and "3" is out of range, so both fall through to Allowed.
    if (ec == std::errc() && ptr == end && number >= 0 && number <= 2) return static_cast<EducationLimitation>(number);
    return EducationLimitation::Allowed;
}

EducationLimitation EducationLimitationManager::GetEducationLimitation(const std::string& key) {
    // An unknown key or a missing record gives an empty text, which Parse turns into Allowed.
    return Parse(QLCustomGameDataManager().GetEducationLimitation(key));
}

}  // namespace TB::QL::GameManagement
