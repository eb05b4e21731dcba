#pragma once

#include <string>

namespace TB::QL {

// The preference store with every write saved to disk at once. Main thread only.
class QLPlayerPrefsHelper {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // Sets the key to the integer 1.
    static void MarkKey(const std::string& key);
};

}  // namespace TB::QL
