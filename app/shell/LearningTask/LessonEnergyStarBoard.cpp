/*
 * Plays the scene in which crystals fly to the characters just earned in a lesson. Initialize
 * builds the cards, puts mask and row in their hidden state and starts the performance. From there
 * each step is started by the end of the one before: the row slides in, the crystals fly one at a
 * time, the row slides out, the callback runs and the board destroys itself. Missing parts are
 * skipped in a way that still continues the chain, because a step that never reports its end would
 * stop everything after it.
 */
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/shell/LearningTask/CrystalController.h"
#include "app/shell/LearningTask/LessonEnergyStarCharacterCard.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "tween/Shortcuts.h"

namespace TB::QL::LearningTask {

// Shared by all boards and read as a sign that a performance is running. It is cleared at the
// normal end, in OnDestroy for a board that goes early, and by the reset below, since a static
// outlives the objects.
bool LessonEnergyStarBoard::IsPlayingPerformance = false;

namespace {

const engine::StaticStateReset reset("TB::QL::LearningTask::LessonEnergyStarBoard",
                                     [] { LessonEnergyStarBoard::IsPlayingPerformance = false; });

// A copy of the template under the parent, at scale 1 and local z 0; none when it is missing.
engine::GameObject* InstantiateUnder(const std::string& path, engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* copy = prefab ? prefab->Instantiate(parent) : nullptr;
    if (!copy) {
        engine::Debug::LogError(engine::Format("LessonEnergyStarBoard: the template {0} is missing.", path));
        return nullptr;
    }
    // Scale and z are set after the copy is under its parent, so both are local values and
    // whatever the template had for them is overridden.
    copy->transform()->SetLocalScale(engine::Vector3::one());
    engine::Vector3 local = copy->transform()->localPosition();
    local.z = 0.0f;
    copy->transform()->SetLocalPosition(local);
    return copy;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool IsLearned(int id) {
    // Without loaded character data every character counts as not learnt.
    auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData();
    return characters && characters->IsLearned(id);
}

}  // namespace

// The cards are added before the energy star, which thus becomes the last child of the row. The
// callback is stored before the performance starts, so it is in place whichever way the chain
// runs.
void LessonEnergyStarBoard::Initialize(LessonEnergyStarBoardParam param, std::function<void()> callback) {
    _lessonEnergyStarBoardParam = std::move(param);
    GenerateCharacterCards();
    if (_cardParent) InstantiateUnder(_energyStarPrefab, _cardParent.get());
    ToggleMask(false, true, {});
    ToggleCardsVisual(false, true, {});
    _callback = std::move(callback);
    PlayPerformance();
}

void LessonEnergyStarBoard::ToggleMask(bool enable, bool immediately, std::function<void()> callback) {
    const float alpha = enable ? MaskAlpha : 0.0f;
    // Without a mask, or when asked to be immediate, the callback runs at once instead of after a
    // fade, so a caller can rely on it in both cases.
    if (!_mask || immediately) {
        if (_mask) {
            engine::Color color = _mask->color();
            color.a = alpha;
            _mask->SetColor(color);
        }
        if (callback) callback();
        return;
    }
    // The tween holds a raw pointer to the mask and no reference that keeps it alive, which is why
    // OnDestroy kills the running tweens.
    engine::ui::Image* mask = _mask.get();
    Record(tween::ToAlpha([mask] { return mask->color(); }, [mask](engine::Color c) { mask->SetColor(c); }, alpha,
                          _maskDuration)
               .SetTarget(mask)
               .OnComplete(std::move(callback)));
}

void LessonEnergyStarBoard::ToggleCardsVisual(bool enable, bool immediately, std::function<void()> callback) {
    engine::Transform* goal = enable ? _cardsDisplayPosition.get() : _cardsHidePosition.get();
    // With no row or no goal there is nothing to move, but the callback still runs; otherwise the
    // performance would stop here.
    if (!_cardParent || !goal) {
        if (callback) callback();
        return;
    }
    // UI siblings move by anchored position, so a canvas that is rescaled meanwhile keeps the goal.
    auto* row = dynamic_cast<engine::RectTransform*>(_cardParent.get());
    auto* mark = dynamic_cast<engine::RectTransform*>(goal);
    // Anchored positions are relative to the parent, so they are used only when row and mark are
    // UI transforms under the same one. In other cases the world position is the common measure.
    const bool anchored = row && mark && mark->parent() == row->parent();
    if (immediately) {
        if (anchored) {
            row->SetAnchoredPosition(mark->anchoredPosition());
        } else {
            _cardParent->SetPosition(goal->position());
        }
        if (callback) callback();
        return;
    }
    auto move = anchored ? tween::To([row] { return row->anchoredPosition(); },
                                     [row](engine::Vector2 p) { row->SetAnchoredPosition(p); }, mark->anchoredPosition(),
                                     _cardsMoveDuration)
                               .SetTarget(row)
                         : tween::Move(_cardParent.get(), goal->position(), _cardsMoveDuration);
    // The delay applies to sliding in and sliding out alike, and the callback comes after the
    // delay and the move.
    Record(move.SetDelay(CardsMoveDelay).SetEase(tween::Ease::OutCubic).OnComplete(std::move(callback)));
}

void LessonEnergyStarBoard::PlayPerformance() {
    // Tells OnDestroy that this board still has to clear the shared flag. The mask fades alongside
    // the moving row, but only the row's arrival starts the crystals.
    _performing = true;
    ToggleMask(true, false, {});
    ToggleCardsVisual(true, false, [this] { HandleCrystalsPerformanceCallback(GenerateCrystals()); });
}

// Sorts the lesson's characters into learnt, marked and unlearnt, keeping the lesson's order
// within each group. With lesson 1, 2, 3, 4, mark 3 and 1 and 4 learnt, the result is 1, 4, 3, 2
// and learnt holds 1 and 4. A marked character never enters learnt, even if the data says so, and
// a mark outside the lesson is left out.
std::vector<int> LessonEnergyStarBoard::GetCharacterDisplayList(const std::vector<int>& lessonCharacterIds,
                                                                const std::vector<int>& markCharacterIds,
                                                                std::vector<int>& learnt) {
    learnt.clear();
    std::vector<int> marked;
    std::vector<int> unlearnt;
    for (int id : lessonCharacterIds) {
        if (Contains(markCharacterIds, id)) {
            marked.push_back(id);
            continue;
        }
        bool shownLearnt = IsLearned(id);
        const Character* radical = nullptr;
        // Only radicals found in the dictionary get the second chance below. The other character
        // must itself be learnt in the data, so one radical shown as learnt does not make another
        // so.
        if (!shownLearnt && !CharacterDictionary::IsNotRadical(id) && CharacterDictionary::GetCharacter(id, radical)) {
            // A radical counts as learnt once another learnt character of the lesson carries it.
            for (int other : lessonCharacterIds) {
                const Character* character = nullptr;
                if (other != id && IsLearned(other) && CharacterDictionary::GetCharacter(other, character) &&
                    character->Radical == radical->CharacterName) {
                    shownLearnt = true;
                    break;
                }
            }
        }
        (shownLearnt ? learnt : unlearnt).push_back(id);
    }
    std::vector<int> order;
    for (const auto* list : {&learnt, &marked, &unlearnt})
        for (int id : *list)
            if (!Contains(order, id)) order.push_back(id);
    return order;
}

void LessonEnergyStarBoard::GenerateCharacterCards() {
    _allCharacterCards.clear();
    LessonInfo info;
    LessonConfigsContainer::GetLessonInfo(_lessonEnergyStarBoardParam.LessonId, info);
    std::vector<int> learnt;
    const auto& marks = _lessonEnergyStarBoardParam.MarkCharacterArray;
    for (int id : GetCharacterDisplayList(info.CharacterIDArray, marks, learnt)) {
        engine::GameObject* copy = _cardParent ? InstantiateUnder(_characterCardPrefab, _cardParent.get()) : nullptr;
        auto* card = copy ? copy->GetComponent<LessonEnergyStarCharacterCard>() : nullptr;
        if (!card) continue;
        const Character* character = nullptr;
        // The name matters beyond display: a crystal finds its card by it, so a card left without
        // a name cannot be a target.
        if (CharacterDictionary::GetCharacter(id, character)) card->SetCharacterName(character->CharacterName);
        // Marked cards start as not done, because the arrival of their crystal is what completes
        // them.
        card->MarkCharacterDone(Contains(learnt, id) && !Contains(marks, id));
        _allCharacterCards.emplace_back(card);
    }
}

std::vector<CrystalController*> LessonEnergyStarBoard::GenerateCrystals() {
    std::vector<CrystalController*> crystals;
    // The crystals go beside the row and not into it, so they are neither laid out nor moved with
    // the cards.
    engine::Transform* parent = _cardParent ? _cardParent->parent() : transform();
    for (size_t i = 0; i < _lessonEnergyStarBoardParam.MarkCharacterArray.size(); ++i) {
        engine::GameObject* copy = InstantiateUnder(_crystalControllerPrefab, parent);
        auto* crystal = copy ? copy->GetComponent<CrystalController>() : nullptr;
        if (crystal) crystals.push_back(crystal);
    }
    return crystals;
}

void LessonEnergyStarBoard::HandleCrystalsPerformanceCallback(std::vector<CrystalController*> crystals) {
    _crystals.clear();
    for (auto* crystal : crystals) _crystals.emplace_back(crystal);
    FlyCrystal(0);
}

// Handles one mark and passes on to the next index when its crystal arrives. With two marks the
// calls are 0, 1 and 2, and index 2 ends the performance; with no marks, index 0 does so at once.
void LessonEnergyStarBoard::FlyCrystal(size_t index) {
    const auto& marks = _lessonEnergyStarBoardParam.MarkCharacterArray;
    if (index >= marks.size()) {
        FinishPerformance();
        return;
    }
    const Character* character = nullptr;
    CharacterDictionary::GetCharacter(marks[index], character);
    LessonEnergyStarCharacterCard* card = GetCharacterCardPosition(character);
    CrystalController* crystal = index < _crystals.size() ? _crystals[index].get() : nullptr;
    if (!card || !crystal) {
        // A character that is not among the lesson's cards has nowhere to fly to: the board goes
        // on with the next one rather than waiting for an arrival that never comes.
        engine::Debug::LogWarning(engine::Format("LessonEnergyStarBoard: no card for character {0} of lesson {1}.",
                                                 marks[index], _lessonEnergyStarBoardParam.LessonId));
        if (crystal) engine::Destroy(crystal->gameObject());
        FlyCrystal(index + 1);
        return;
    }
    engine::Ref<LessonEnergyStarCharacterCard> target(card);
    // The listener is added before the flight starts, so an early arrival is not missed. The card
    // is held by a Ref that is tested on arrival, as it may be gone by then.
    crystal->AfterGetCrystalEvent.Add(engine::Delegate<void()>(this, [this, target, index] {
        if (target) target->MarkCharacterDone(true);
        FlyCrystal(index + 1);
    }));
    crystal->PlayGetCrystalPerformance(card);
}

void LessonEnergyStarBoard::FinishPerformance() {
    DelayInvoker::Invoke(this, EndDelay, [this] {
        ToggleMask(false, false, {});
        ToggleCardsVisual(false, false, [this] {
            _performing = false;
            IsPlayingPerformance = false;
            // The callback is moved out and the flags are cleared before it runs, so it sees a
            // finished board and may start another performance. As _performing is already false,
            // OnDestroy of this board will not clear a flag set for the next one.
            auto callback = std::move(_callback);
            _callback = nullptr;
            if (callback) callback();
            engine::Destroy(gameObject());
        });
    });
}

// Matches by name, and the first card with that name wins. A null character, from a failed
// dictionary lookup, gives no card.
LessonEnergyStarCharacterCard* LessonEnergyStarBoard::GetCharacterCardPosition(const Character* character) const {
    if (!character) return nullptr;
    for (const auto& card : _allCharacterCards)
        if (card && card->CharacterName() == character->CharacterName) return card.get();
    return nullptr;
}

void LessonEnergyStarBoard::OnDestroy() {
    // The tweens' functions point to this board and its parts, so they must stop before those are
    // gone.
    for (auto& t : _tweeners) t.Kill();
    _tweeners.clear();
    // A board that goes with its scene mid-performance would otherwise leave every later board
    // routine waiting for ever.
    if (_performing) {
        _performing = false;
        IsPlayingPerformance = false;
    }
}

}  // namespace TB::QL::LearningTask
