/*
 * Takes the review cards from character data to the end of the activity. Initialize pairs card i
 * with character i and place i and fills dragComponentList, unMatchedCompList and _playing with
 * the cards that can take part. DoStart plays the entry and then corPlayGame, which opens the
 * envelopes, deals the cards and turns dragging on last. Matches come back through
 * onComponentMatched, which shrinks unMatchedCompList; once it is empty the reward, the exit and
 * DoFinish follow as a chain of callbacks, which test their reference to the game before using it.
 */
#include "app/lesson/activities/DragMatchInLessonReview.h"

#include <algorithm>

#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void DragMatchInLessonReview::Note(const std::string& text) const {
    LessonActivityLog::Log("DragMatchInLessonReview", const_cast<DragMatchInLessonReview*>(this)->gameObject()->name() + " " + text);
}

// Sets _initData, after which SetCharacterGroup and SetUtils change nothing, so the data given
// here wins whichever call comes first. It has to arrive before Initialize, which reads the
// characters and the player.
void DragMatchInLessonReview::SetInitData(TBCommon::SoundPlayer* player, std::vector<Character> characters, LessonUtilsHolder* holder) {
    soundPlayer = player;
    targetCharacterList = std::move(characters);
    utilHolder = holder;
    _initData = true;
}

// An empty group is ignored, so that Initialize can still fall back on characterIds.
void DragMatchInLessonReview::SetCharacterGroup(const std::vector<Character>& characters) {
    if (!_initData && !characters.empty()) targetCharacterList = characters;
}

void DragMatchInLessonReview::SetUtils(LessonUtilsHolder* holder) {
    if (!_initData) {
        utilHolder = holder;
        soundPlayer = holder ? holder->LessonSectorSoundPlayer() : nullptr;
    }
}

void DragMatchInLessonReview::Initialize() {
    // Ids that the dictionary does not know are logged and skipped, and later characters move up:
    // with ids 4, 7, 9 and 7 unknown, the second card shows character 9. The lookup needs an empty
    // list, so a second Initialize does not append the same characters again.
    if (!_initData && targetCharacterList.empty())
        for (const int id : characterIds) {
            const Character* found = nullptr;
            if (CharacterDictionary::GetCharacter(id, found)) targetCharacterList.push_back(*found);
            else engine::Debug::LogError("DragMatchInLessonReview: " + gameObject()->name() + " has no character " + std::to_string(id));
        }
    dragComponentList.clear();
    unMatchedCompList.clear();
    _playing.clear();
    for (std::size_t i = 0; i < dataRendererList.size(); ++i) {
        DragMatchDataRenderer* renderer = dataRendererList[i].get();
        if (!renderer) continue;
        auto* component = renderer->gameObject()->GetComponent<DragMatchComponent>();
        // Cards, characters and places share the index i: with 4 cards, 3 characters and 4 places,
        // card 3 is left out. An empty renderer slot above uses up its character and place too.
        if (!component || i >= targetCharacterList.size() || i >= cardPosList.size() || !cardPosList[i]) {
            // Nothing to show or nowhere to deal it: the card and its target stay out of the game.
            engine::Debug::LogError("DragMatchInLessonReview: " + gameObject()->name() + " leaves card " + std::to_string(i) +
                                    " out: it has " + std::to_string(targetCharacterList.size()) + " characters and " +
                                    std::to_string(cardPosList.size()) + " places for " + std::to_string(dataRendererList.size()) +
                                    " cards" + (component ? "" : ", and the card has no DragMatchComponent"));
            renderer->gameObject()->SetActive(false);
            if (component && component->attachArea) component->attachArea->gameObject()->SetActive(false);
            continue;
        }
        component->ResetCallback();
        renderer->Setup(targetCharacterList[i], soundPlayer.get());
        dragComponentList.emplace_back(component);
        component->Setup();
        engine::Ref<DragMatchInLessonReview> self(this);
        component->SetFinishCallback([self](DragMatchComponent* matched) {
            if (self) self->onComponentMatched(matched);
        });
        unMatchedCompList.emplace_back(component);
        _playing.emplace_back(renderer);
    }
}

void DragMatchInLessonReview::DoToggleEnable(bool enable) {
    if (visual) visual->SetActive(enable);
}

void DragMatchInLessonReview::DoStart() {
    engine::Ref<DragMatchInLessonReview> self(this);
    BackgroundAnimateIn([self] {
        if (self) self->StartCoroutine(self->corPlayGame());
    });
}

void DragMatchInLessonReview::BackgroundAnimateIn(std::function<void()> callback) {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(corTweenIn(std::move(callback)));
}

void DragMatchInLessonReview::BackgroundAnimateOut(std::function<void()> callback) {
    if (!gameObject()->activeInHierarchy()) {
        // An inactive game runs no routine: end without the exit rather than never.
        if (callback) callback();
        return;
    }
    StartCoroutine(corTweenOut(std::move(callback)));
}

engine::Routine DragMatchInLessonReview::corTweenIn(std::function<void()> callback) {
    if (_tweenIn) tween::TweenAnimation::DORestartById(_tweenIn->gameObject(), "tweenIn");
    co_await engine::WaitForSeconds(BackgroundTime);
    if (callback) callback();
}

engine::Routine DragMatchInLessonReview::corTweenOut(std::function<void()> callback) {
    if (_tweenIn) tween::TweenAnimation::DORestartById(_tweenIn->gameObject(), "tweenOut");
    co_await engine::WaitForSeconds(BackgroundTime);
    gameObject()->SetActive(false);
    if (callback) callback();
}

// The waits add up per card: with 3 cards, 0.3 s of opening, 0.5 s of pause, 0.6 s of dealing and
// 0.3 s of envelopes leaving make 1.7 s before dragging is turned on.
engine::Routine DragMatchInLessonReview::corPlayGame() {
    // A copy, because the routine is suspended in the middle of its loops and Initialize may clear
    // _playing meanwhile.
    const std::vector<engine::Ref<DragMatchDataRenderer>> cards = _playing;
    const auto componentOf = [](DragMatchDataRenderer* card) { return card->gameObject()->GetComponent<DragMatchComponent>(); };
    for (const auto& card : cards) {
        if (!card) continue;
        if (card->DragCard && card->Envelope) {
            card->DragCard->SetPosition(card->Envelope->transform()->position());
            card->DragCard->SetEulerAngles(card->Envelope->transform()->eulerAngles());
        }
        // Dragging stays off until the deal is over, or the player could pull at a card that the
        // tweens are still moving.
        if (auto* component = componentOf(card.get())) component->ToggleDrag(false);
    }
    for (const auto& card : cards) {
        if (card && card->Envelope) card->Envelope->PlayLib(true, {});
        co_await engine::WaitForSeconds(0.1f);
    }
    // The last envelope has had 0.1 s so far; with this wait it gets 0.6 s, enough for two folds
    // of FoldTime, 0.2 s, one after the other.
    co_await engine::WaitForSeconds(0.5f);

    const std::vector<int> order = Utils::MathTools::Shuffle(static_cast<int>(cards.size()));
    for (std::size_t j = 0; j < cards.size(); ++j) {
        DragMatchDataRenderer* card = cards[j].get();
        // The index is in range: a card entered _playing only if cardPosList had a slot at its own
        // index, so there are at least as many slots as cards. With order {2, 0, 1}, the first
        // card goes to cardPosList[2] and is logged as place 3.
        engine::Transform* place = cardPosList[static_cast<std::size_t>(order[j])].get();
        if (!card || !place) continue;
        if (card->DragCard) {
            Utils::TweenerDestroyHelper::Record(gameObject(), tween::Move(card->DragCard.get(), place->position(), 0.2f));
            Utils::TweenerDestroyHelper::Record(gameObject(), tween::Rotate(card->DragCard.get(), place->eulerAngles(), 0.2f));
        }
        if (auto* component = componentOf(card)) component->SetFallback(place->position(), place->eulerAngles());
        Note("deals " + card->GetCharacter().CharacterName + " to place " + std::to_string(order[j] + 1));
        co_await engine::WaitForSeconds(0.2f);
    }

    for (const auto& card : cards) {
        if (card && card->Envelope)
            Utils::TweenerDestroyHelper::Record(card->Envelope->gameObject(), tween::LocalMoveY(card->Envelope->transform(), -15.0f, 0.5f));
        co_await engine::WaitForSeconds(0.1f);
    }
    for (const auto& card : cards)
        if (card)
            if (auto* component = componentOf(card.get())) component->ToggleDrag(true);
    if (cards.empty()) {
        // Nothing to match would leave the lesson waiting here for good.
        Note("has no card to match");
        engine::Ref<DragMatchInLessonReview> self(this);
        BackgroundAnimateOut([self] {
            if (self) self->DoFinish();
        });
    }
}

void DragMatchInLessonReview::onComponentMatched(DragMatchComponent* component) {
    const auto at = std::find_if(unMatchedCompList.begin(), unMatchedCompList.end(), [&](const auto& c) { return c.get() == component; });
    // A component that is already out of the list is ignored, so a match reported twice cannot
    // start the ending a second time.
    if (at == unMatchedCompList.end()) return;
    unMatchedCompList.erase(at);
    if (auto* card = component->gameObject()->GetComponent<DragMatchDataRenderer>())
        Note("matches " + card->GetCharacter().CharacterName + ", " + std::to_string(unMatchedCompList.size()) + " to go");
    if (!unMatchedCompList.empty()) return;
    engine::Debug::Log("All matched");
    Note("has every card matched");
    engine::Ref<DragMatchInLessonReview> self(this);
    // The ending in order: exit tween, then DoFinish. It is kept as one callable because it runs
    // either at once, without utilities, or as the callback given to PlayReward.
    auto end = [self] {
        if (!self) return;
        self->BackgroundAnimateOut([self] {
            if (self) self->DoFinish();
        });
    };
    LessonUtils* utils = utilHolder ? utilHolder->Utils() : nullptr;
    if (!utils) {
        end();
        return;
    }
    Note("plays its Big reward");
    utils->PlayReward(LessonUtils::RewardFXType::Big, std::move(end));
}

}  // namespace TB::QL::Lesson
