/*
 * Keeps start times and the build's version code in the preference store and compares the stored
 * code with the running one at start-up. InitializeRecord fills the members that the getters
 * return, so it must run before they are read. When the build has changed or its record does not
 * read back, SaveNewVersionData writes a new one.
 */
#include "app/shell/QLVersionRecordHelper.h"

#include <charconv>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/data/TimeFormatHelper.h"
#include "app/core/QLLogger.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL::GameManagement {
namespace {

using engine::PlayerPrefs;

std::string BundleVersionCode() {
    return Base::TBBase::RuntimeCoreDataIfAny().buildInformationData.bundleVersionCode;
}

// A missing key is silent, as on a first start; a value that is there but does not parse is
// logged. Both return false, and the caller writes a new value.
bool TryReadTime(const char* key, LocalDateTime& out) {
    if (!PlayerPrefs::HasKey(key)) return false;
    if (DataManagement::TimeFormatHelper::TryGetDate(PlayerPrefs::GetString(key), out)) return true;
    QLLogger::Log("QLVersionRecordHelper", std::string("unreadable ") + key + "; it is written anew", QLLogger::Type::Error);
    return false;
}

}  // namespace

// The whole text must be a number that fits 32 bits: "12a" and "4294967296" both fail. After a
// failure `out` may still hold the leading digits, so use it only when the result is true.
bool QLVersionRecordHelper::TryParseCode(const std::string& text, uint32_t& out) {
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

uint32_t QLVersionRecordHelper::GetCurrentVersionCode() {
    uint32_t code = 0;
    return TryParseCode(BundleVersionCode(), code) ? code : 0;
}

void QLVersionRecordHelper::InitializeRecord() {
    if (!TryReadTime(FirstStartTimeKey, _firstStartTime)) {
        _firstStartTime = QLDateTime::Now();
        PlayerPrefs::SetString(FirstStartTimeKey, DataManagement::TimeFormatHelper::GetString(_firstStartTime));
        PlayerPrefs::Save();
    }
    const std::string current = BundleVersionCode();
    uint32_t stored = 0;
    LocalDateTime storedTime{};
    if (PlayerPrefs::HasKey(CurrentVersionCodeKey) && TryParseCode(PlayerPrefs::GetString(CurrentVersionCodeKey), stored) &&
        TryReadTime(CurrentVersionStartTimeKey, storedTime)) {
        // Taken before SaveNewVersionData overwrites the stored code. With "100" stored and build
        // "101" running, the old code is 100 on this start and 101 on the next.
        _oldVersionCode = stored;
        if (PlayerPrefs::GetString(CurrentVersionCodeKey) == current) {
            _currentVersionStartTime = storedTime;
            return;
        }
    } else {
        // Without a readable record the build counts as its own predecessor, so a fresh
        // installation does not look like an update.
        _oldVersionCode = GetCurrentVersionCode();
    }
    SaveNewVersionData();
}

void QLVersionRecordHelper::SaveNewVersionData() {
    PlayerPrefs::SetString(CurrentVersionCodeKey, BundleVersionCode());
    _currentVersionStartTime = QLDateTime::Now();
    PlayerPrefs::SetString(CurrentVersionStartTimeKey, DataManagement::TimeFormatHelper::GetString(_currentVersionStartTime));
    PlayerPrefs::Save();
}

}  // namespace TB::QL::GameManagement
