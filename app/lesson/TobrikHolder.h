#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lesson/LessonAnimalHolder.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace TB::QL::Lesson {

class LessonTobrik;

// The holder of one of the lesson's two mascots: named places to stand, moves that go with the
// jump animations, and the Tobrik mascot's photos. Main thread only.
class TobrikHolder : public LessonAnimalHolder {
public:
    enum class AnimalPosition { Normal = 0, Hide = 1, HighFive = 2, Custom = 99 };
    struct PositionConfig {
        AnimalPosition Type = AnimalPosition::Normal;
        engine::Ref<engine::Transform> Reference;
    };
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float JumpOutDrop = 8.0f;

    std::vector<PositionConfig> positions;

    LessonTobrik* tobrik() const { return _tobrik.get(); }

    // To the first entry of that type, or the holder's own position when there is none.
    void ChangeAnimalPosition(AnimalPosition position, bool withTween, tween::Ease ease);
    void ChangeAnimalPosition(const engine::Vector3& target, float duration, tween::Ease ease);
    engine::Vector3 PositionOf(AnimalPosition position) const;
    void PlayAnimalAnimation(const std::string& animation) override;
    void TakePhoto(const std::string& photoName);
    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    void DoTobrikLoadedLogic() override;
    // Only the move goes with it: the lesson's mascots outlive their holder's scene object.
    void OnDestroy() override;

private:
    void KillMove();

    std::optional<tween::Tween> _moveTween;
    engine::Ref<LessonTobrik> _tobrik;

    ENGINE_DERIVED_FIELDS(LessonAnimalHolder, positions)
};

ENGINE_ENUM_NAMES(TobrikHolder::AnimalPosition, Normal, Hide, HighFive, Custom)
ENGINE_JSON_RECORD(TobrikHolder::PositionConfig, Type, Reference)

}  // namespace TB::QL::Lesson
