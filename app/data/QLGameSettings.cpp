/*
 * Keeps one child's settings as a flat list searched from the front. SetItem overwrites an item or
 * appends it and then raises OnValueChanged; the default filling appends only absent keys and
 * raises OnValueReset instead. MergeData and ApplyOnlineData replay their items through SetItem,
 * so every incoming item is announced, changed or not.
 */
#include "app/data/QLGameSettings.h"

#include "engine/core/StaticState.h"

namespace TB::QL::DataManagement {
namespace {

// Both events are static and outlive any single settings object, so their handlers are dropped
// with the static resets.
const engine::StaticStateReset reset("TB::QL::DataManagement::QLGameSettings", [] {
    QLGameSettings::OnValueChanged.Clear();
    QLGameSettings::OnValueReset.Clear();
});

}  // namespace

engine::Event<std::string, int> QLGameSettings::OnValueChanged;
engine::Event<std::string, int> QLGameSettings::OnValueReset;

const std::vector<GameSettingsItem>& QLGameSettings::DefaultItems() {
    static const std::vector<GameSettingsItem> defaults = {
        {BGMKey, 1},
        {SkipReviewKey, 0},
        {WritingCountKey, 1},
        {AllowReadKey, 1},
        {LearningTimeLimitKey, 1},
        {SkipCharacterKey, 2},
        {LessonsPerDayKey, 0},
        {MiniGameLimitKey, 0},
        {NoonFreezeTimeEnableKey, 0},
        {NoonFreezeTimeBeginKey, 1},
        {NoonFreezeTimeEndKey, 0},
        {NightFreezeTimeEnableKey, 0},
        {NightFreezeTimeBeginKey, 3},
        {NightFreezeTimeEndKey, 0},
        {ReferralPopupShownKey, 0},
        {AntiBlueRayKey, 0},
        {StudyCenterGuideKey, 0},
        {LessonJumpPoint, 1},
    };
    return defaults;
}

bool QLGameSettings::FindItemIndex(const std::string& key, int& index) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].Key == key) {
            index = static_cast<int>(i);
            return true;
        }
    }
    // On a miss the index is -1, so callers must test the result before using it as a subscript.
    index = -1;
    return false;
}

int QLGameSettings::GetItem(const std::string& key, int defaultValue) const {
    int index;
    return FindItemIndex(key, index) ? _items[static_cast<std::size_t>(index)].Value : defaultValue;
}

void QLGameSettings::SetItem(const std::string& key, int value) {
    int index;
    if (FindItemIndex(key, index)) {
        _items[static_cast<std::size_t>(index)].Value = value;
    } else {
        _items.push_back({key, value});
    }
    // Raised after the value is stored, so a handler that calls GetItem on this object already
    // reads the new one.
    OnValueChanged.Invoke(key, value);
}

void QLGameSettings::TrySetDefaultValue(const std::string& key, int value) {
    int index;
    if (FindItemIndex(key, index)) return;
    _items.push_back({key, value});
    OnValueReset.Invoke(key, value);
}

void QLGameSettings::RestoreDefaultData() {
    for (const auto& item : DefaultItems()) TrySetDefaultValue(item.Key, item.Value);
}

void QLGameSettings::MergeData(const QLGameSettings* other) {
    if (other == nullptr) return;
    // A copy: a handler may change the other settings while this runs.
    const auto items = other->_items;
    // Incoming values win and keys found only here stay: A=1, B=2 merged with B=5, C=0 gives A=1,
    // B=5, C=0.
    for (const auto& item : items) SetItem(item.Key, item.Value);
}

void QLGameSettings::ApplyOnlineData(const std::vector<GameSettingsItem>* values) {
    if (values == nullptr) return;
    for (const auto& item : *values) SetItem(item.Key, item.Value);
}

}  // namespace TB::QL::DataManagement
