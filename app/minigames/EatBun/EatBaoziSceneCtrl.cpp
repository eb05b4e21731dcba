/*
 * Stages the eat-bun rounds as timed coroutines: StartGame frees the buns for dragging, EndGame
 * plays the eating and ReloadGame turns the steamer and restores the buns. InitGame must run
 * before the first reload, since it records the parents, positions and button scale that the
 * reload brings back. corEndGame and corReloadGame raise their events as their last step, so
 * listeners hear of them after the animations. The tweens started here pass through Keep, which
 * lets OnDestroy stop them.
 */
#include "app/minigames/EatBun/EatBaoziSceneCtrl.h"

#include <string>

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
constexpr const char* LogTag = "EatBaoziSceneCtrl";
void Say(const std::string& text) { MiniGameLog::Log(LogTag, text); }
}  // namespace

// Gives null for an index past the end, an empty slot or a choice that is not a bun, so callers
// test the result.
BaoziChoice* EatBaoziSceneCtrl::Bun(size_t i) const { return i < ChoiceList.size() ? dynamic_cast<BaoziChoice*>(ChoiceList[i].get()) : nullptr; }

// Stores the tween in _tweeners for the scene's own OnDestroy and also records it against the
// moved object. With a null transform only the first happens.
void EatBaoziSceneCtrl::Keep(engine::Transform* moved, const tween::Tween& tween) {
    _tweeners.push_back(tween);
    if (moved) Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween);
}

void EatBaoziSceneCtrl::Play(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void EatBaoziSceneCtrl::Animal(const char* animation) {
    if (holder) holder->PlayAnimalAnimation(animation);
}

// Grows the button from whatever scale it has now to the one InitGame measured; InitGame and the
// end of a round both leave it at zero beforehand.
void EatBaoziSceneCtrl::GrowSoundButton() {
    if (!playSoundBtn) return;
    engine::Transform* button = playSoundBtn->transform();
    Keep(button, tween::Scale(button, soundBtnOrignScale, 0.3f).SetEase(tween::Ease::OutBack));
}

void EatBaoziSceneCtrl::SetSceneData(const SceneControlData& data) {
    BaseSceneControl::SetSceneData(data);
    const auto* asked = data.mCharacter();
    if (pinyinText && asked) pinyinText->SetText(asked->PinyinWithTone());
    std::string dealt;
    // Lists only buns that have a character, numbered from 1, so index 0 is logged as "bun 1".
    for (size_t i = 0; i < ChoiceList.size(); ++i)
        if (auto* bun = Bun(i); bun && bun->HasCharacter()) dealt += (dealt.empty() ? "" : ", ") + bun->CharacterName() + " on bun " + std::to_string(i + 1);
    Say("the steamer's buns: " + dealt);
}

engine::Routine EatBaoziSceneCtrl::DoInstantiate() { co_await LoadMascot(holder, LogTag, true); }

void EatBaoziSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    _originParentList.clear();
    _originPositionList.clear();
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        engine::Transform* bun = ChoiceList[i] ? ChoiceList[i]->transform() : nullptr;
        // An empty slot still gets an entry in both lists, which keeps their indexes in step with
        // ChoiceList for the reload.
        _originParentList.emplace_back(bun ? bun->parent() : nullptr);
        _originPositionList.push_back(bun ? bun->localPosition() : engine::Vector3::zero());
    }
    // The flag keeps a repeated InitGame from adding a second handler, which would play the sound
    // twice per pick-up.
    if (!_pickUpHooked) {
        // The buns' pick-up sound, as the template's drag reaction would wire it.
        _pickUpHooked = true;
        const engine::Ref<EatBaoziSceneCtrl> self(this);
        for (size_t i = 0; i < ChoiceList.size(); ++i)
            if (auto* bun = Bun(i); bun && bun->DragItem)
                bun->DragItem->OnDragEvent.Add(engine::Event<Lesson::LessonDragItem*, bool>::Handler([self](Lesson::LessonDragItem*, bool start) {
                    if (self && start) self->PlayPickUpSound();
                }));
    }
    if (playSoundBtn) {
        // The scale has to be read before the next line sets it to zero, or GrowSoundButton would
        // have nothing to grow to.
        soundBtnOrignScale = playSoundBtn->transform()->localScale();
        playSoundBtn->transform()->SetLocalScale(engine::Vector3::zero());
        GrowSoundButton();
    }
}

void EatBaoziSceneCtrl::StartGame() {
    canTapPinyin = true;
    for (size_t i = 0; i < ChoiceList.size(); ++i)
        if (auto* bun = Bun(i)) bun->DoStart();
    Animal("Smell");
    if (const auto* asked = sceneControlData.mCharacter(); asked && TheSoundPlayer()) asked->PlaySound();
    Say("the buns are ready: find " + (sceneControlData.mCharacter() ? sceneControlData.mCharacter()->CharacterName : std::string("?")));
    Raise(OnGameStarted);
}

void EatBaoziSceneCtrl::EndGame() {
    canTapPinyin = false;
    StartCoroutine(corEndGame());
}

engine::Routine EatBaoziSceneCtrl::corEndGame() {
    BaoziChoice* right = nullptr;
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        auto* bun = Bun(i);
        if (!bun) continue;
        // Dragging stops for all buns, right or wrong, so none can be moved while the ending
        // plays.
        bun->ToggleDrag(false);
        if (bun->choiceData.IsCorrect) right = bun;
    }
    // Held as a Ref because it is used again after a wait, where it is tested once more.
    engine::Ref<BaoziChoice> eaten(right);
    if (eaten) {
        Say("Nubo eats the bun of " + eaten->CharacterName());
        if (_SuccesFX) {
            _SuccesFX->transform()->SetPosition(eaten->transform()->position());
            // Nothing here switches the effect off after a round, so it is turned off and on to
            // start afresh at the next right answer.
            _SuccesFX->SetActive(false);
            _SuccesFX->SetActive(true);
        }
        engine::Transform* moved = eaten->transform();
        if (_mouthPosition) Keep(moved, tween::Move(moved, _mouthPosition->position(), 0.6f));
        Keep(moved, tween::Scale(moved, moved->localScale() * 0.5f, 0.6f));
    }
    co_await engine::WaitForSeconds(0.4f);
    if (eaten) {
        engine::Transform* moved = eaten->transform();
        // Four full turns, 1440 degrees, while the bun shrinks to nothing; FastBeyond360 keeps the
        // angle from being cut to a single turn. The 1.102 s match the first wait after the eating
        // sound.
        Keep(moved, tween::LocalRotate(moved, {0.0f, 0.0f, 4.0f * 360.0f}, 1.102f, tween::RotateMode::FastBeyond360));
        Keep(moved, tween::Scale(moved, 0.0f, 1.102f));
    }
    Animal("Eat");
    Play("QL_SFX_NuboEat");
    co_await engine::WaitForSeconds(1.102f);
    co_await engine::WaitForSeconds(1.218f);
    if (playSoundBtn) {
        engine::Transform* button = playSoundBtn->transform();
        Keep(button, tween::Scale(button, 0.0f, 0.3f).SetEase(tween::Ease::InBack));
    }
    // The wait stands outside the null test, so an empty slot takes its 0.1 s too.
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        if (auto* bun = Bun(i)) bun->DoEnd();
        co_await engine::WaitForSeconds(0.1f);
    }
    Animal("Happy");
    Play("Nubo_Yeah");
    co_await engine::WaitForSeconds(2.0f);
    Say("the round is over");
    Raise(OnGameEnd);
}

void EatBaoziSceneCtrl::ReloadGame() { StartCoroutine(corReloadGame()); }

// Two half turns of 0.5 s with the buns restored between them, then 0.1 s per choice slot and a
// last 0.5 s. With five slots OnGameReloaded comes after about 2 s.
engine::Routine EatBaoziSceneCtrl::corReloadGame() {
    Say("the steamer turns");
    if (_container) Keep(_container.get(), tween::LocalRotate(_container.get(), {0.0f, 0.0f, -180.0f}, 0.5f, tween::RotateMode::FastBeyond360).SetEase(tween::Ease::Linear));
    Play("QL_SFX_SteamerRotate");
    co_await engine::WaitForSeconds(0.5f);
    // The second bound covers slots without a recorded place; before InitGame the list is empty
    // and no bun is moved.
    for (size_t i = 0; i < ChoiceList.size() && i < _originParentList.size(); ++i) {
        if (!ChoiceList[i]) continue;
        engine::Transform* bun = ChoiceList[i]->transform();
        // A tween still running on the bun would overwrite the position, scale and angles set
        // below.
        tween::Kill(bun);
        // The parent is set first because the recorded position is local to it.
        bun->SetParent(_originParentList[i].get(), false);
        bun->SetLocalPosition(_originPositionList[i]);
        bun->SetLocalScale(engine::Vector3::one());
        bun->SetLocalEulerAngles(engine::Vector3::zero());
    }
    if (_container) Keep(_container.get(), tween::LocalRotate(_container.get(), {0.0f, 0.0f, -360.0f}, 0.5f, tween::RotateMode::FastBeyond360).SetEase(tween::Ease::Linear));
    Play("QL_SFX_SteamerRotate");
    co_await engine::WaitForSeconds(0.5f);
    // At -360 degrees the steamer looks the same as at 0, so this reset does not show, and the
    // next reload can turn from 0 to -180 again.
    if (_container) _container->SetLocalEulerAngles(engine::Vector3::zero());
    GrowSoundButton();
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        if (auto* bun = Bun(i)) bun->DoReload();
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(0.5f);
    Raise(OnGameReloaded);
}

void EatBaoziSceneCtrl::PlayPickUpSound() { Play("QL_SFX_PickupBun"); }

void EatBaoziSceneCtrl::PlayIncorrect() {
    Animal("Incorrect");
    Play("Nubo_Negative");
}

void EatBaoziSceneCtrl::OnDestroy() {
    // The tweens are killed before the base teardown so that none goes on driving the scene's
    // transforms.
    for (auto& t : _tweeners) t.Kill();
    _tweeners.clear();
    BaseSceneControl::OnDestroy();
}

}  // namespace TB::QL::Minigame
