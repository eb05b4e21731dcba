#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/shell/QLCustomGameData.h"

namespace TB::QL::GameManagement {

enum class EducationLimitation { NotAllowed = 0, PartlyAllowed = 1, Allowed = 2 };

struct EducationLimitationKey {
    static constexpr const char* PinyinEntrance = "pinyinEntrance";
    static constexpr const char* PoemEntrance = "poemEntrance";
    static constexpr const char* CharacterWriteActivity = "characterWriteActivity";
    static constexpr const char* CharacterReadActivity = "characterReadActivity";
};

// Reads the app's custom game data from the backend configuration once per process and answers
// feature switches from it. Without a record every answer is false, absent or empty. Main
// thread only.
class QLCustomGameDataManager {
public:
    static constexpr const char* ClassName = "QLCustomGameDataManager";

    // Parses the framework's custom game data text once; a later call does nothing.
    void Initialize();
    // Parses the given text when no record is held yet (the framework's text in Initialize).
    static bool TryParse(std::string_view text, QLCustomGameData& out);

    static const QLCustomGameData* Data();
    static void ResetData();

    bool TryGetWelfareCenterData(WelfareCenterData& out) const;
    bool TryGetABTestRemoteData(ABTestRemoteData& out) const;
    bool EnableOCREntrance() const;
    bool ShowReferralParentsLock() const;
    std::string GetEducationLimitation(const std::string& key) const;
};

// The education limit of a feature: by name (case-sensitive) or number; Allowed when unknown.
class EducationLimitationManager {
public:
    static EducationLimitation GetEducationLimitation(const std::string& key);
    static EducationLimitation Parse(std::string_view value);
};

}  // namespace TB::QL::GameManagement
