#pragma once

#include <functional>
#include <vector>

#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine
namespace TB::QL::Core {
class TapChecker;
}
namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::LearningTask::UI {

// The board that presents the next task: it bounces in showing the picture of the next kind and
// answers once, true for a tap on it and false for the back button.
class NextTaskBoard : public engine::Behaviour {
public:
    static constexpr float VisualScaleDuration = 0.5f;
    static constexpr float FloatOffset = 0.5f;
    static constexpr float FloatDuration = 1.5f;

    struct Visual {
        LessonTaskType type = LessonTaskType::Lesson;
        engine::Ref<engine::GameObject> visual;
    };

    engine::Ref<Core::TapChecker> button;
    engine::Ref<Core::UIBackButton> backButton;
    std::vector<Visual> visuals;
    engine::Ref<engine::Transform> myVisual;
    engine::Ref<Utils::EffectPlayer> appearEffect;

    Core::TapChecker* ConfirmTapChecker() const;

    void Setup();
    void Show(LessonTaskType next, int lessonId, std::function<void(bool)> tapCallback, std::function<void()> shownCallback);
    void Hide(std::function<void()> callback);
    // Does nothing: the board keeps the book pictures of its template.
    void UpdateBookSVGs(int /*lessonId*/) {}
    // The kind whose picture shows; Lesson before the first Show.
    LessonTaskType ShownType() const { return _shownType; }
    int TapHintId() const { return _tapHintId; }

protected:
    void OnDestroy() override;

private:
    void HandleOnBackButton();
    void HandleTap();
    void Answer(bool confirm);

    std::function<void(bool)> _finishCallback;
    LessonTaskType _shownType = LessonTaskType::Lesson;
    int _tapHintId = -1;
    bool _tapSubscribed = false;
};

}  // namespace TB::QL::LearningTask::UI
