#pragma once

#include <optional>
#include <regex>
#include <string>

#include "app/lesson/AnimalsInScreenChecker.h"
#include "engine/audio/LipSync.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// Moves a speaking object's mouth with its voice: a voice the activity sound hub plays whose
// name matches `audioStringPattern` is taken from the hub (which then does not play it) and
// played through the lip-sync component instead, while the object is active and seen by a camera (and, when set, not while
// the lesson's teaching board is up). Main thread only.
class LipSyncTrigger : public engine::Behaviour {
public:
    // A regular expression searched anywhere in the sound's name.
    std::string audioStringPattern;
    engine::Ref<engine::LipSync> lipSync;

    void SetIsDisableByTeachingBoard(bool disable) { _disableByTeachingBoard = disable; }
    bool isDisableByTeachingBoard() const { return _disableByTeachingBoard; }
    // Whether a voice would go through the mouth now.
    bool CanPlay() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSoundPlay(const std::string& sound);
    bool Matches(const std::string& sound);

    bool _disableByTeachingBoard = false;
    AnimalsInScreenChecker _checker;
    std::optional<std::regex> _pattern;
    bool _patternRead = false;
    ENGINE_FIELDS(audioStringPattern, lipSync, _disableByTeachingBoard)
};

}  // namespace TB::QL::Lesson
