#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

struct GameSettingsItem {
    GameSettingsItem() = default;
    GameSettingsItem(std::string key, int32_t value) : Key(std::move(key)), Value(value) {}

    std::string Key;
    int32_t Value = 0;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(GameSettingsItem, unknownMembers, Key, Value)
ENGINE_JSON_REQUIRED(GameSettingsItem, Key, Value)

// One child's study settings and one-time flags: integer values under text keys (exact,
// case-sensitive), unique by construction. Every change and every default filled in is
// announced on the two process-wide events. Main thread only.
class QLGameSettings {
public:
    // background music: 1 on, any other value muted
    static constexpr const char* BGMKey = "BGM";
    // 1: the review part of a lesson may be skipped
    static constexpr const char* SkipReviewKey = "SkipReview";
    // 0: the writing activities skip their second pass
    static constexpr const char* WritingCountKey = "WritingCount";
    static constexpr const char* AllowReadKey = "AllowRead";
    // index of the daily study-time limit
    static constexpr const char* LearningTimeLimitKey = "LearningTimeLimit";
    // skip button on lesson characters: 1 only for learned characters, 2 always, else never
    static constexpr const char* SkipCharacterKey = "SkipCharacter";
    // lessons per day minus one
    static constexpr const char* LessonsPerDayKey = "LessonsPerDay";
    static constexpr const char* MiniGameLimitKey = "MiniGameLimit";
    static constexpr const char* NoonFreezeTimeEnableKey = "QL_NoonFreezeTimeEnable";
    static constexpr const char* NoonFreezeTimeBeginKey = "QL_NoonFreezeTimeBegin";
    static constexpr const char* NoonFreezeTimeEndKey = "QL_NoonFreezeTimeEnd";
    static constexpr const char* NightFreezeTimeEnableKey = "QL_NightFreezeTimeEnable";
    static constexpr const char* NightFreezeTimeBeginKey = "QL_NightFreezeTimeBegin";
    static constexpr const char* NightFreezeTimeEndKey = "QL_NightFreezeTimeEnd";
    static constexpr const char* ReferralPopupShownKey = "QL_ReferralPopup_Shown";
    static constexpr const char* AntiBlueRayKey = "QL_AntiBlueRayEnable";
    static constexpr const char* StudyCenterGuideKey = "QL_StudyCenterGuide";
    static constexpr const char* LessonJumpPoint = "QL_LessonJumpPoint";

    // The defaults RestoreDefaultData fills in, in this order.
    static const std::vector<GameSettingsItem>& DefaultItems();

    // Raised by SetItem, also when the value did not change.
    static engine::Event<std::string, int> OnValueChanged;
    // Raised for each default filled in.
    static engine::Event<std::string, int> OnValueReset;

    // In insertion order; the only stored member.
    std::vector<GameSettingsItem> _items;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    int GetItem(const std::string& key, int defaultValue) const;
    void SetItem(const std::string& key, int value);
    // Appends a missing key and announces it; an existing item is left alone.
    void TrySetDefaultValue(const std::string& key, int value);
    // Fills in every missing default: stored values always survive.
    void RestoreDefaultData();
    bool FindItemIndex(const std::string& key, int& index) const;
    void MergeData(const QLGameSettings* other);
    void ApplyOnlineData(const std::vector<GameSettingsItem>* values);
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(QLGameSettings, unknownMembers, _items)

}  // namespace TB::QL::DataManagement
