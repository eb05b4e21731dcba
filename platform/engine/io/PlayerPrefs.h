#pragma once

#include <string>

namespace engine {

// The app's key-value preferences, kept in "PlayerPrefs.json" in Application::persistentDataPath().
// The file is loaded on first access and written atomically by Save() when something changed, then
// read back; the generation before it is kept as "PlayerPrefs.json.last-good".
// It is read entry by entry: an entry this app cannot read (a newer app's type, a value that does
// not fit its type) is kept as it was written and saved back unchanged, though HasKey and the
// getters do not see it; setting the key replaces it. A key named more than once loads its last
// value, and the file as it was read is kept as "PlayerPrefs.json.corrupt" (".1", ".2" … after
// that) before anything writes over it; when that copy cannot be made the file is never saved over.
// A file that is no JSON object at all, or that can never be read as a file (a folder, a FIFO, one
// past AtomicFile::MaxReadSize), is kept aside whole as "PlayerPrefs.json.corrupt" and the last
// good generation is read instead, or nothing when there is none; one that cannot be read now is
// left as it is and never saved over. What was restored or set aside goes to FileRecovery.
// A key holds one value of one type; reading it as another type answers the default (an int key
// read with GetFloat answers the default too, not the int converted).
// Main thread only (but for the background saves' writes).
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store if it changed since the last load or save; logs a failure. Saving in
    // the background, the file is written on a worker and Save returns at once: one write at a
    // time, in order, only the newest of those waiting written; a failed one leaves the store to
    // be saved again.
    static void Save();
    // Whether Save writes on a worker (off by default; the app turns it on so that no frame waits
    // on the disk). Turning it off waits for the saves on their way.
    static void SetSaveInBackground(bool on);
    // As Save, but written before it returns (after the saves on their way), answering false
    // (after logging) when the file could not be written. The store stays in memory and unsaved,
    // so a later save tries again.
    static bool TrySave();

    // For tests: drops the store without saving and forgets where it was loaded from, so the
    // next access loads from the current persistentDataPath(). Registered with StaticState.
    static void Reset();
};

}  // namespace engine
