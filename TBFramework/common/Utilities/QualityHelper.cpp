/*
 * Turns hardware facts into one of eight levels, then folds that level into a three-step rating
 * kept in one process-wide record. The first DeviceQuality() call runs SelectQuality(), which
 * takes the iOS or Android path, stores the rating and sets the selected flag; later calls just
 * read the record. The pickers return a level without storing it, so they can be called on their
 * own. GetIntArray() serves both the iOS model check and the Android API check.
 */
#include "TBFramework/common/Utilities/QualityHelper.h"

#include <charconv>
#include <climits>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/core/SystemInfo.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/QualitySettings.h"

namespace {

struct Rating {
    DeviceQualities deviceQuality = DeviceQualities::High;
    bool isQualitySelected = false;
};

Rating& State() {
    static Rating rating;
    // Being static, this is registered once, on the first State() call. When the reset runs, the
    // record goes back to High and unselected, so the next DeviceQuality() rates the device again.
    static const engine::StaticStateReset reset("QualityHelper", [] { rating = Rating{}; });
    return rating;
}

// One core at 3,000 MHz gives 3,000, so AndroidMiddle; eight at 1,800 give 14,400, so AndroidHigh.
// A product of zero or less lands in AndroidLow.
QualityLevels ByProcessorValue(long long value) {
    if (value <= 2499) return QualityLevels::AndroidLow;
    if (value <= 3499) return QualityLevels::AndroidMiddle;
    return QualityLevels::AndroidHigh;
}

}  // namespace

const char* ToString(QualityLevels level) {
    switch (level) {
        case QualityLevels::iOSDefault: return "iOSDefault";
        case QualityLevels::iOSBad: return "iOSBad";
        case QualityLevels::iOSLow: return "iOSLow";
        case QualityLevels::iOSMiddle: return "iOSMiddle";
        case QualityLevels::iOSHigh: return "iOSHigh";
        case QualityLevels::AndroidLow: return "AndroidLow";
        case QualityLevels::AndroidMiddle: return "AndroidMiddle";
        case QualityLevels::AndroidHigh: return "AndroidHigh";
    }
    return "Unknown";
}

const char* ToString(DeviceQualities quality) {
    switch (quality) {
        case DeviceQualities::Low: return "Low";
        case DeviceQualities::Middle: return "Middle";
        case DeviceQualities::High: return "High";
    }
    return "Unknown";
}

DeviceQualities QualityHelper::DeviceQuality() {
    if (!State().isQualitySelected) SelectQuality();
    return State().deviceQuality;
}

bool QualityHelper::IsQualitySelected() { return State().isQualitySelected; }

void QualityHelper::SelectQuality() {
    // Any platform other than IPhonePlayer takes the Android path.
    const bool iOS = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    SetDeviceQuality(iOS ? PickQualityForiOS() : PickQualityForAndroid());
    // SetDeviceQuality() does not set this flag itself, so a rating given through it before the
    // first selection is replaced when DeviceQuality() next runs.
    State().isQualitySelected = true;
}

void QualityHelper::SetDeviceQuality(QualityLevels level) {
    auto& rating = State();
    switch (level) {
        case QualityLevels::iOSBad:
        case QualityLevels::iOSLow:
        case QualityLevels::AndroidLow: rating.deviceQuality = DeviceQualities::Low; break;
        case QualityLevels::iOSMiddle:
        case QualityLevels::AndroidMiddle: rating.deviceQuality = DeviceQualities::Middle; break;
        case QualityLevels::iOSDefault:
        case QualityLevels::iOSHigh:
        case QualityLevels::AndroidHigh: rating.deviceQuality = DeviceQualities::High; break;
    }
    // Also logged when no case matched, with the rating that was already held.
    engine::Debug::Log(std::string("QUALITYHELPER : SETTING QUALITY : ") + ToString(rating.deviceQuality) +
                       " FOR DEVICE MODEL : " + engine::SystemInfo::deviceModel());
}

QualityLevels QualityHelper::PickQualityForAndroid() {
    // This comes before the processor rating and overrides it: at shader level 25 the answer is
    // AndroidMiddle, even where the processor value alone would give low or high.
    if (HasOldShaderSupport()) {
        engine::Debug::Log("Quality Helper : Device has old shader support, setting quality to AndroidMiddle");
        return QualityLevels::AndroidMiddle;
    }
    // The cast widens the count first, so the multiplication is done in 64 bits.
    const long long value = static_cast<long long>(engine::SystemInfo::processorCount()) *
                            engine::SystemInfo::processorFrequency();
    const QualityLevels level = ByProcessorValue(value);
    engine::Debug::Log("Quality Helper : Device processor value = " + std::to_string(value) + ", setting level to " +
                       ToString(level));
    return level;
}

QualityLevels QualityHelper::PickQualityLevelBasedOnAndroidVersion() {
    const std::string& os = engine::SystemInfo::operatingSystem();
    const size_t at = os.find("API-");
    if (at == std::string::npos) return QualityLevels::AndroidMiddle;
    // Scanning starts at the marker, which skips the digits of a version written before it:
    // "Android OS 8.1.0 / API-27" gives 27 first, not 8.
    const auto numbers = GetIntArray(std::string_view(os).substr(at));
    if (numbers.empty()) return QualityLevels::AndroidMiddle;
    if (numbers[0] < 24) return QualityLevels::AndroidLow;
    if (numbers[0] < 28) return QualityLevels::AndroidMiddle;
    return QualityLevels::AndroidHigh;
}

QualityLevels QualityHelper::GetQualityLevelBasedOnProcessorValue() {
    return ByProcessorValue(static_cast<long long>(engine::SystemInfo::processorCount()) *
                            engine::SystemInfo::processorFrequency());
}

bool QualityHelper::HasOldShaderSupport() { return engine::SystemInfo::graphicsShaderLevel() < 30; }

int QualityHelper::GetCurrentQualityLevel() { return engine::QualitySettings::GetQualityLevel(); }

QualityLevels QualityHelper::PickQualityForiOS() { return IPhonePlatformType(engine::SystemInfo::deviceModel()); }

QualityLevels QualityHelper::IPhonePlatformType(std::string_view deviceModel) {
    const auto numbers = GetIntArray(deviceModel);
    // A model text without digits rates low, and numbers[0] is valid from here on.
    if (numbers.empty()) return QualityLevels::iOSLow;
    // "iPhone10,3" scans to 10 and 3, so 10 > 8 gives iOSHigh. "iPad5,1" fails the next test
    // because 5 is not above 5.
    if (deviceModel.find("iPhone") != std::string_view::npos && numbers[0] > 8) return QualityLevels::iOSHigh;
    if (deviceModel.find("iPad") != std::string_view::npos && numbers[0] > 5) return QualityLevels::iOSHigh;
    return QualityLevels::iOSLow;
}

std::vector<int> QualityHelper::GetIntArray(std::string_view text) {
    std::vector<int> numbers;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        int value = 0;
        const auto result = std::from_chars(text.data() + i, text.data() + end, value);
        // A run too long for an int counts as INT_MAX instead of being dropped, so the list keeps
        // one entry per run and the number compares as very high. Signs are not read: "a-7b12"
        // gives 7 and 12.
        numbers.push_back(result.ec == std::errc() ? value : INT_MAX);
        i = end;
    }
    return numbers;
}
