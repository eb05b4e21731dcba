#pragma once

#include <functional>
#include <string>

#include "app/shell/BaseScene.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {
class ActivityManager;
class ActivitySoundManager;
class UIBackButton;
}  // namespace TB::QL::Core

namespace TB::QL::Lesson {
class LessonAnimalHolder;
}

namespace TB::QL::NuboFeeding {

// The reward scene in which the child feeds Nubo the food a lesson's tasks earned: the scene picks
// the food, wires Nubo's reaction to it and plays its activities; when they end one feeding is used
// up and the child goes back where they came from. Back leaves without using a feeding.
// Main thread only.
class NuboFeeding : public DataManagement::BaseScene {
public:
    static constexpr const char* SceneName = "NuboFeeding";
    static constexpr const char* SectorName = "FeedingNubo";
    // The mascot's holder sits on the canvas: one and a half lesson sizes (108 canvas units are
    // one world unit of a lesson's camera).
    static constexpr float MascotScale = 162.0f;

    // Scene data.
    engine::Ref<Core::UIBackButton> uiBackButton;
    engine::Ref<Lesson::LessonAnimalHolder> nuboHolder;
    engine::Ref<Core::ActivityManager> lessonTaskActivityManager;

    // Builds the scene: its food, Nubo's reactions, its activities and its back button.
    static void Build();

    bool ReadyForInteraction() const override { return _ready; }
    void SetReadyForInteraction(bool ready) override { _ready = ready; }
    Core::UIBackButton* BackButton() const override { return uiBackButton.get(); }
    bool FeedNuboDone() const { return _feedNuboDone; }
    // The scene left to: the hub when the child came from it, else the lesson select.
    static std::string DecideSceneToGo();

protected:
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;
    void DoSkipLogic() override;
    void OnDestroy() override;

private:
    void ONAllFinish();
    void UiBackButton_OnConfirmClickCallback();
    void GotoScene();
    void LogFeedingBack(bool done);
    Core::ActivitySoundManager* ActivitySoundManagerOfScene() const;

    bool _ready = false;
    bool _feedNuboDone = false;
    bool _leaving = false;
    bool _sectorStarted = false;
    Core::ActivityManager* _activityManager = nullptr;
    Core::ActivitySoundManager* _activitySoundManager = nullptr;
};

}  // namespace TB::QL::NuboFeeding
