#pragma once

#include <functional>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/Activity.h"
#include "app/data/Character.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/DragMatchComponent.h"
#include "app/lesson/activities/DragMatchDataRenderer.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tween/TweenAnimation.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

// The review game: one card per character comes out of its envelope, is dealt to a shuffled
// place and must be dragged onto its own target; when every card is in, the Big reward plays,
// the game animates out and the activity ends. Its characters come from SetInitData, else from
// the sector's character group, else from the content's `characterIds`; the sector hands it
// its utilities holder. Cards without a character are left out (logged), and a game without
// any card ends after its entry. Main thread only.
class DragMatchInLessonReview : public Core::Activity, public ICharacterActivity {
public:
    static constexpr float BackgroundTime = 0.8f;

    engine::Ref<engine::GameObject> visual;
    std::vector<engine::Ref<DragMatchDataRenderer>> dataRendererList;
    engine::Ref<tween::TweenAnimation> _tweenIn;
    engine::Ref<tween::TweenAnimation> _tweenOut;
    std::vector<engine::Ref<engine::Transform>> cardPosList;
    // The characters when nobody sets them, by dictionary id.
    std::vector<int> characterIds;

    void SetInitData(TBCommon::SoundPlayer* player, std::vector<Character> characters, LessonUtilsHolder* holder);
    void SetCharacter(const Character& /*character*/) override {}
    void SetCharacterGroup(const std::vector<Character>& characters) override;
    void SetUtils(LessonUtilsHolder* holder) override;

    void BackgroundAnimateIn(std::function<void()> callback);
    void BackgroundAnimateOut(std::function<void()> callback);

    const std::vector<engine::Ref<DragMatchComponent>>& DragComponents() const { return dragComponentList; }
    std::size_t UnmatchedCount() const { return unMatchedCompList.size(); }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;

private:
    void onComponentMatched(DragMatchComponent* component);
    void Note(const std::string& text) const;
    engine::Routine corPlayGame();
    engine::Routine corTweenIn(std::function<void()> callback);
    engine::Routine corTweenOut(std::function<void()> callback);

    engine::Ref<TBCommon::SoundPlayer> soundPlayer;
    std::vector<Character> targetCharacterList;
    engine::Ref<LessonUtilsHolder> utilHolder;
    bool _initData = false;
    std::vector<engine::Ref<DragMatchComponent>> dragComponentList;
    std::vector<engine::Ref<DragMatchComponent>> unMatchedCompList;
    std::vector<engine::Ref<DragMatchDataRenderer>> _playing;  // the cards in the game, in card order

    ENGINE_DERIVED_FIELDS(Core::Activity, visual, dataRendererList, _tweenIn, _tweenOut, cardPosList, characterIds)
};

}  // namespace TB::QL::Lesson
