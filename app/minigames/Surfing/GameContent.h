#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"
#include "app/minigames/Surfing/GameContentType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace TB::QL::Minigame::Surfing {

// What stands in one scene of the surfing course: a sea creature or object with the round's pinyin
// and sound buttons, where Nubo surfs, and its success and failure timelines.
class GameContent : public engine::Behaviour {
public:
    std::vector<engine::Ref<Core::TapChecker>> PlaySoundBtnList;
    std::vector<engine::Ref<engine::TextMesh>> PinyinTextList;
    GameContentType ContentType = GameContentType::Whale;
    std::shared_ptr<const engine::timeline::TimelineAsset> successTimeLine;
    std::shared_ptr<const engine::timeline::TimelineAsset> failTimeLine;
    engine::Ref<engine::Transform> NuboTransform;
    engine::Ref<Core::FinishListener> OnGameStart;

    void PlayGameStart();
    void PlaySuccess(std::function<void()> onFinish);
    void PlayFail(std::function<void()> onFinish);
    engine::timeline::PlayableDirector* director();

protected:
    void OnDestroy() override;

private:
    void Play(const std::shared_ptr<const engine::timeline::TimelineAsset>& timeline, std::function<void()> onFinish);
    void HandleStopped(engine::timeline::PlayableDirector* director);

    engine::Ref<engine::timeline::PlayableDirector> _director;
    std::function<void()> onFinish;

    ENGINE_FIELDS(PlaySoundBtnList, PinyinTextList, ContentType, NuboTransform, OnGameStart)
};

}  // namespace TB::QL::Minigame::Surfing
