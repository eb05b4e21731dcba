/*
 * Reads a stored flag once at construction and keeps the answer in memory, so this object goes on
 * reporting a first session after the flag is written.
 */
#include "TBFramework/TBAccount/Core/Data/TBAccountDataSessionInfo.h"

#include "engine/io/PlayerPrefs.h"

namespace TB::Account::Core::Data {

TBAccountDataSessionInfo::TBAccountDataSessionInfo() {
    _isFirstSession = engine::PlayerPrefs::GetInt(Key, 0) == 0;
    if (_isFirstSession) RegisterFirstSession();
}

void TBAccountDataSessionInfo::RegisterFirstSession() {
    engine::PlayerPrefs::SetInt(Key, 1);
    engine::PlayerPrefs::Save();
}

// Only objects built later see the reset; existing ones keep their answer.
void TBAccountDataSessionInfo::ResetFirstSession() {
    engine::PlayerPrefs::SetInt(Key, 0);
    engine::PlayerPrefs::Save();
}

}  // namespace TB::Account::Core::Data
