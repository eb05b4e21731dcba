/*
 * Forwards each call to the engine's preference store and follows each write or delete with a
 * save, so no caller has to flush. Reads go straight through and save nothing.
 */
#include "app/core/QLPlayerPrefsHelper.h"

#include "engine/io/PlayerPrefs.h"

namespace TB::QL {

bool QLPlayerPrefsHelper::HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

int QLPlayerPrefsHelper::GetInt(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void QLPlayerPrefsHelper::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

std::string QLPlayerPrefsHelper::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void QLPlayerPrefsHelper::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
}

void QLPlayerPrefsHelper::DeleteKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}

// Goes through SetInt, so the mark is on disk as soon as the call returns, with no Save of its own
// needed.
void QLPlayerPrefsHelper::MarkKey(const std::string& key) { SetInt(key, 1); }

}  // namespace TB::QL
