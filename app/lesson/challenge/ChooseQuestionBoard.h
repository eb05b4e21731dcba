#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/FinishListener.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/lesson/activities/IChallengeScorable.h"
#include "app/lesson/challenge/ChallengeQuestionType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/SortingGroup.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {
class LessonUtilsHolder;
}

namespace TB::QL::Lesson::Challenge {

class ChallengeQuestionController;
class ChallengeScoreHandler;
class ChooseQuestionPage;

// The area under which question templates are placed.
class ChallengePage : public engine::Behaviour {
public:
    engine::Ref<ChooseQuestionPage> chooseQuestionPage;
    void Init(ChooseQuestionPage* page) { chooseQuestionPage = page; }

private:
    ENGINE_FIELDS(chooseQuestionPage)
};

// One question slot: it rolls through the question pictures, stops on its own type, and once
// unlocked can be entered once; its question is played in place of the board (the slot drawn
// above the others and faded in as it grows), then a fire-fly flies each point it earned to the
// score board, the point counting as it lands, the slot gets its tick and the next slot unlocks
// with its effect. The children "QuestionBG", "Lock", "Success", "ClickTip" and the behaviours
// on "PlayUnlockEffect", "PlayClickEffect", "ShowTick" and "ShowLock" are found when the slot is
// created, with its draw-order group (added when it has none). Main thread only.
class QuestionSlot : public engine::Behaviour {
public:
    enum class SlotStatus { Lock = 0, Success = 1, Unlock = 2 };
    using FinishCallback = std::function<void()>;
    static constexpr int RaisedSortingOrder = 9;
    static constexpr int SortingOrder = 3;

    int slotID = 0;
    SlotStatus status = SlotStatus::Unlock;
    ChallengeQuestionType questionType = ChallengeQuestionType::ChooseCharacter;
    engine::Ref<Core::TapChecker> jumpInButton;
    engine::Ref<Core::PlayEffectBehaviour> playUnlockEffect;
    engine::Ref<Core::PlayEffectBehaviour> playClickEffect;
    engine::Ref<Core::ShowUIBehaviour> showTick;
    engine::Ref<Core::ShowUIBehaviour> showLock;
    engine::Ref<Core::ChangeAlphaBehaviour> fadeIn;
    engine::Ref<Core::ChangeAlphaBehaviour> fadeOut;
    std::vector<engine::Ref<engine::GameObject>> hideBoards;
    // One flight per point, carrying it to the score board, and one effect per point (a
    // PlayEffectBehaviour whose effect object is its player's, or its own without one).
    std::vector<engine::Ref<Core::FinishListener>> fireFlyMovements;
    std::vector<engine::Ref<Core::FinishListener>> playFireFlyEffects;
    float randomTime = 6.0f;
    float randomSpeed = 0.1f;

    void Awake() override;
    void Init(std::shared_ptr<ChallengeQuestionController> controller, int index, ChallengeQuestionType type,
              ChooseQuestionPage* page, FinishCallback finish, LessonUtilsHolder* utils, float rollTime, float rollInterval,
              Core::FinishListener* flagRotate, ChallengeScoreHandler* scoreHandler);
    void DoStart(LessonUtilsHolder* utils);
    void SetStatus();
    engine::Routine RandomQuestionBG(bool withSound, LessonUtilsHolder* utils);
    void ToggleBoards(bool show);
    void ShowPicture(int index);
    bool CanGetIn() const { return _canGetIn; }
    engine::SortingGroup* DrawOrderGroup() const { return _sortingGroup.get(); }
    // The points of the question now being flown that have landed.
    int PointsLanded() const { return _landed; }
    // The object a point effect plays on: its player's, or the behaviour's own without one.
    static engine::GameObject* EffectObject(Core::FinishListener* pointEffect);

private:
    void OnTap(const Core::TapInfo& info);
    engine::Routine StartChallenge();
    engine::Routine FinishChallenge();
    void FlyPoint(int i);
    void Land(int i);
    void Play(const std::string& sound);

    engine::Ref<engine::Transform> _questionBG;
    engine::Ref<engine::GameObject> _lockObject;
    engine::Ref<engine::GameObject> _successObject;
    engine::Ref<engine::Transform> _clickTip;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<ChooseQuestionPage> _page;
    engine::Ref<LessonUtilsHolder> _utils;
    engine::Ref<Core::FinishListener> _flagRotate;
    engine::Ref<ChallengeScoreHandler> _scoreHandler;
    std::weak_ptr<ChallengeQuestionController> _controller;
    FinishCallback _finish;
    bool _canGetIn = false;
    bool _tapAdded = false;
    int _landed = 0;

    ENGINE_FIELDS(jumpInButton, fadeIn, fadeOut, hideBoards, fireFlyMovements, playFireFlyEffects, randomTime, randomSpeed)
};

// The page of five slots and their roll.
class ChooseQuestionPage : public engine::Behaviour {
public:
    std::vector<engine::Ref<QuestionSlot>> questionSlots;
    float randomSpeed = 0.1f;
    float delay = 0.5f;

    void Awake() override;
    void Init(const std::vector<ChallengeQuestionType>& types, std::shared_ptr<ChallengeQuestionController> controller,
              QuestionSlot::FinishCallback finish, LessonUtilsHolder* utils, Core::FinishListener* flagRotate,
              ChallengeScoreHandler* scoreHandler);
    void DoStart(LessonUtilsHolder* utils, ChallengeScoreHandler* scoreHandler);
    void UnlockNext(int slotId);

private:
    engine::Routine QuestionRandom(LessonUtilsHolder* utils);

    ENGINE_FIELDS(randomSpeed, delay)
};

// Rolls five question types, prepares the question controller and the page, and opens with its
// fade animation. Main thread only.
class ChooseQuestionBoard : public engine::Behaviour {
public:
    engine::Ref<ChooseQuestionPage> chooseQuestionPage;
    engine::Ref<ChallengePage> challengePage;
    engine::Ref<engine::GameObject> fadeAnimation;
    std::vector<ChallengeQuestionType> typeList;

    void Awake() override;
    void Init(IChallengeScorable::CharacterCallback characterCallback, LessonUtilsHolder* utils,
              std::vector<Character> characters, std::function<void()> finish,
              std::shared_ptr<ChallengeQuestionController> controller, IChallengeScorable::QuestionCallback questionCallback,
              Core::FinishListener* flagRotate, ChallengeScoreHandler* scoreHandler);
    void DoStart(LessonUtilsHolder* utils, Core::FinishListener* fadeAnimationBehaviour, Core::FinishListener* startVO,
                 ChallengeScoreHandler* scoreHandler);
    // Five distinct types, never CombineCharacter or FillWord, at most one of the sentence types.
    static std::vector<ChallengeQuestionType> RandomQuestionType();
    static std::vector<int> InitTypeCounter();

private:
    engine::Routine Opening(engine::Ref<LessonUtilsHolder> utils, engine::Ref<ChallengeScoreHandler> scoreHandler);

    std::shared_ptr<ChallengeQuestionController> controller;

    ENGINE_FIELDS(chooseQuestionPage, challengePage, fadeAnimation)
};

}  // namespace TB::QL::Lesson::Challenge
