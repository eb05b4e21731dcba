/*
 * Conducts a game in which each round's won balloon is tied to a rising house, which flies away at
 * the end. InitGame records how the balloons were laid out around the show point; from then on a
 * balloon's place is the start, show or out point plus OffsetOf. A question runs through
 * corStartGame, the tap handlers, corEndGame and corReloadGame, and each of these routines raises
 * its event at its end. AttachPointIndex lives on between questions, so wins go on from point to
 * point.
 */
#include "app/minigames/BalloonHouse/BalloonHouseSceneCtrl.h"

#include <string>

#include "TBFramework/common/SoundPlayer.h"
#include "app/data/Character.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("BalloonHouseSceneCtrl", text); }
// The transform is used without a test, so callers check optional ones first.
void Keep(engine::Transform* moved, const tween::Tween& tween) { Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween); }
const char* Pick(std::initializer_list<const char*> names) {
    // Relies on Range leaving out its upper end: three names must give 0 to 2. The list must not
    // be empty.
    return names.begin()[engine::Random::Range(0, static_cast<int>(names.size()))];
}
}  // namespace

engine::Vector3 BalloonHouseSceneCtrl::RiseStep(const engine::Vector3& remaining, int rounds, int roundIndex) {
    // Dividing what remains by the rounds left gives equal steps. With 10 units and 5 rounds,
    // round 0 moves 10 / 5 = 2 and round 1 moves 8 / 4 = 2; the last divides by 1 and lands on the
    // target.
    const int left = rounds - roundIndex;
    // Past the last round (or a run of unknown length) the house goes the whole way at once.
    return left > 0 ? remaining / static_cast<float>(left) : remaining;
}

void BalloonHouseSceneCtrl::Play(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void BalloonHouseSceneCtrl::Animate(const char* animation) {
    if (AnimalHolder) AnimalHolder->PlayAnimalAnimation(animation);
}

BalloonHouseChoice* BalloonHouseSceneCtrl::Balloon(size_t i) const {
    // Null for an index past the end, for an empty slot and for a choice of another type, so
    // callers test once for all three.
    return i < ChoiceList.size() ? dynamic_cast<BalloonHouseChoice*>(ChoiceList[i].get()) : nullptr;
}

engine::Vector3 BalloonHouseSceneCtrl::OffsetOf(size_t i) const {
    // With a shuffle of {2, 0, 1}, balloon 0 takes offset 2. An index the shuffle does not cover
    // keeps its own slot.
    const size_t slot = i < positionShuffle.size() ? static_cast<size_t>(positionShuffle[i]) : i;
    return slot < DeltaPosList.size() ? DeltaPosList[slot] : engine::Vector3::zero();
}

// corEndGame still uses the order drawn at the start to send the balloons out, so a new draw must
// not come before that is done.
void BalloonHouseSceneCtrl::DrawArrangement() { positionShuffle = Utils::MathTools::Shuffle(static_cast<int>(ChoiceList.size())); }

engine::Routine BalloonHouseSceneCtrl::DoInstantiate() { co_await LoadMascot(AnimalHolder, "BalloonHouseSceneCtrl"); }

void BalloonHouseSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    if (birdFlyAway) birdFlyAway->DoInitialize();
    gameActivty = gameObject()->GetComponent<TapActivity>();
    if (gameActivty) {
        gameActivty->OnSucc = [this](TapObject* tapped, std::function<void()> next) { playSucc(tapped, std::move(next)); };
        gameActivty->OnFail = [this](TapObject* tapped, std::function<void()> next) { playFail(tapped, std::move(next)); };
    }
    DeltaPosList.clear();
    const engine::Vector3 show = ShowPoint ? ShowPoint->position() : engine::Vector3::zero();
    const engine::Vector3 start = StartPoint ? StartPoint->position() : engine::Vector3::zero();
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        auto* balloon = Balloon(i);
        if (!balloon) {
            // The zero keeps DeltaPosList in step with ChoiceList, since both are read by the same
            // kind of index.
            DeltaPosList.push_back(engine::Vector3::zero());
            continue;
        }
        // The offset must be taken before the next line moves the balloon to the start, or the
        // layout would be lost.
        DeltaPosList.push_back(balloon->transform()->position() - show);
        balloon->transform()->SetPosition(start);
        balloon->TheSoundPlayer = TheSoundPlayer();
    }
    DrawArrangement();
    if (PinYinGroup) PinYinGroup->SetLocalScale(engine::Vector3::zero());
    Play("QL_VO_Role_Loka_Hi");
    Animate("Wave");
}

void BalloonHouseSceneCtrl::StartGame() { StartCoroutine(corStartGame()); }
void BalloonHouseSceneCtrl::ReloadGame() { StartCoroutine(corReloadGame()); }
void BalloonHouseSceneCtrl::EndGame() { StartCoroutine(corEndGame()); }

void BalloonHouseSceneCtrl::playSucc(TapObject*, std::function<void()> callback) {
    Animate(Pick({"Happy", "Laugh", "Node"}));
    Play(Pick({"QL_VO_Role_Loka_Yeah", "QL_VO_Role_Loka_Aha", "QL_VO_Role_Loka_Yes"}));
    // A right answer passes control on at once, while its animation and sound go on; playFail
    // holds the callback back instead.
    if (callback) callback();
}

void BalloonHouseSceneCtrl::playFail(TapObject* tapped, std::function<void()> callback) {
    auto* balloon = tapped ? tapped->gameObject()->GetComponent<BalloonHouseChoice>() : nullptr;
    Say("the balloon of " + std::string(balloon && balloon->HasCharacter() ? balloon->choiceData.Character->CharacterName : "?") + " bursts");
    Animate("ShakeHead");
    Play("QL_VO_Role_Loka_Confused");
    // Half a second leaves room for the burst balloon's frame to shrink, which takes 0.3 s.
    Utils::CommonUtils::DelayCall(this, std::move(callback), 0.5f);
}

engine::Routine BalloonHouseSceneCtrl::corStartGame() {
    canTapPinyin = true;
    DrawArrangement();
    const engine::Vector3 start = StartPoint ? StartPoint->position() : engine::Vector3::zero();
    const engine::Vector3 show = ShowPoint ? ShowPoint->position() : engine::Vector3::zero();
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        const engine::Ref<BalloonHouseChoice> balloon(Balloon(i));
        if (!balloon) continue;
        const engine::Vector3 offset = OffsetOf(i);
        balloon->transform()->SetPosition(start + offset);
        balloon->gameObject()->SetActive(balloon->HasCharacter());
        balloon->DoStart();
        // A balloon without a character neither rises nor costs its 0.2 s, so the row has no gap
        // in time.
        if (!balloon->HasCharacter()) continue;
        StartCoroutine(balloon->RiseToShow(show + offset));
        co_await engine::WaitForSeconds(0.2f);
    }
    // With the 0.2 s after the last balloon this makes 2.7 s, so the sign opens just before that
    // balloon ends its 3 s rise.
    co_await engine::WaitForSeconds(2.5f);
    const auto* character = sceneControlData.mCharacter();
    const std::string pinyin = character ? character->PinyinWithTone() : std::string();
    if (character) character->PlaySound();
    if (PinYinText) PinYinText->SetText(pinyin);
    if (PinYinGroup) Keep(PinYinGroup.get(), tween::Scale(PinYinGroup.get(), engine::Vector3::one(), 0.5f).SetEase(tween::Ease::OutBack));
    Say("the sign asks " + pinyin);
    Raise(OnGameStarted);
}

engine::Routine BalloonHouseSceneCtrl::corEndGame() {
    canTapPinyin = false;
    engine::Ref<BalloonHouseChoice> won;
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        if (!ChoiceList[i]) continue;
        ChoiceList[i]->DoEnd();
        // Each choice gets its DoEnd, but only the first correct one that is a balloon counts as
        // won.
        if (ChoiceList[i]->choiceData.IsCorrect && !won) won = Balloon(i);
    }
    if (won) {
        Play("QL_SFX_ButterflyParticle");
        // Awaited rather than started on the side: the tying below must not begin before the
        // special balloon is out.
        co_await won->corPlayCorrect();
    }
    if (won && won->bottomWaveNode && !AttachPointList.empty()) {
        engine::Transform* part = won->bottomWaveNode.get();
        // The part is about to fly to the house, and its balloon needs it back in this place for
        // the next question.
        const engine::Vector3 home = part->localPosition();
        const int index = AttachPointIndex < static_cast<int>(AttachPointList.size()) ? AttachPointIndex : 0;
        // The index moves on before the point is tested, so an empty slot uses up its turn and
        // does not hold up later wins.
        AttachPointIndex = NextAttachPoint(index, static_cast<int>(AttachPointList.size()));
        const engine::Ref<engine::Transform> point = AttachPointList[static_cast<size_t>(index)];
        if (point) {
            Keep(part, tween::Move(part, point->position(), 0.8f).SetEase(tween::Ease::InQuad));
            Keep(part, tween::LocalRotate(part, point->localEulerAngles(), 0.8f).SetEase(tween::Ease::InQuad));
            Keep(part, tween::Scale(part, point->localScale(), 0.8f).SetEase(tween::Ease::InQuad));
            // As long as the three tweens above, so the part has reached the point's pose when it
            // is copied.
            co_await engine::WaitForSeconds(0.8f);
        }
        // Objects can go away during a wait, so both are tested again and the part is fetched
        // anew.
        if (won && point) {
            part = won->bottomWaveNode.get();
            if (won->stringStraight) won->stringStraight->SetActive(true);
            if (won->stringCurve) won->stringCurve->SetActive(false);
            // A tween still alive on the part would overwrite the home pose that is restored
            // further down.
            tween::Kill(part);
            // A copy stays at the point, while the real part returns to its balloon for reuse. The
            // copy takes over the world pose while it has no parent and is attached only
            // afterwards.
            auto* copy = engine::Instantiate(part->gameObject(), nullptr, false);
            copy->transform()->SetPosition(part->position());
            copy->transform()->SetRotation(part->rotation());
            copy->transform()->SetLocalScale(part->localScale());
            copy->transform()->SetParent(point.get(), true);
            const engine::Vector3 euler = copy->transform()->localEulerAngles();
            Keep(copy->transform(), tween::LocalRotate(copy->transform(), euler + engine::Vector3{0.0f, 0.0f, 6.0f}, 3.0f)
                                        .SetEase(tween::Ease::InOutSine)
                                        .SetLoops(-1, tween::LoopType::Yoyo));
            part->SetLocalPosition(home);
            part->SetLocalEulerAngles(engine::Vector3::zero());
            part->SetLocalScale(engine::Vector3::one());
            // Hiding it makes the fly-out loop below pass it over; corReloadGame switches it on
            // again.
            won->gameObject()->SetActive(false);
            ++_tied;
            Say("the balloon of " + (won->HasCharacter() ? won->choiceData.Character->CharacterName : std::string("?")) + " is tied to the house at point " +
                std::to_string(index + 1));
        }
    }
    if (BalloonHouse && BalloonRisePoint) {
        // Without a game controller the count is 0, and RiseStep then covers the whole remaining
        // way in one move.
        const int rounds = sceneControlData.GameCtrl ? static_cast<int>(sceneControlData.GameCtrl->RoundList.size()) : 0;
        const engine::Vector3 step = RiseStep(BalloonRisePoint->position() - BalloonHouse->position(), rounds, sceneControlData.RoundIndex);
        Keep(BalloonHouse.get(), tween::Move(BalloonHouse.get(), BalloonHouse->position() + step, 1.0f).SetEase(tween::Ease::OutBack));
        co_await engine::WaitForSeconds(1.0f);
    }
    const engine::Vector3 out = OutPoint ? OutPoint->position() : engine::Vector3::zero();
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        const engine::Ref<BalloonHouseChoice> balloon(Balloon(i));
        // This leaves out the tied balloon and those without a character. Burst ones are still
        // active and fly out with the rest.
        if (!balloon || !balloon->gameObject()->activeSelf()) continue;
        StartCoroutine(balloon->FlyOutAndReload(out + OffsetOf(i)));
        co_await engine::WaitForSeconds(0.2f);
    }
    // FlyOutAndReload takes 1.2 s, so even the last balloon sent has reset itself before OnGameEnd
    // is raised.
    co_await engine::WaitForSeconds(1.2f);
    if (sceneControlData.IsLastRound() && sceneControlData.IsLastOperation()) {
        Say("the house flies away");
        if (birdFlyAway) birdFlyAway->StartInteract(nullptr);
        Play("QL_SFX_BirdFlyaway");
        Animate("Wave");
        if (BalloonHouse && BalloonFlyOutPoint) {
            // House, camera and reward move to this height with the same time and easing, so they
            // rise together.
            const engine::Vector3 away = BalloonFlyOutPoint->position();
            Keep(BalloonHouse.get(), tween::Move(BalloonHouse.get(), away, 5.0f).SetEase(tween::Ease::OutCubic));
            // The controller's own holder comes first; the manager's current one is the fallback.
            auto* holder = utilsHolder ? utilsHolder : MiniGameManager::Instance().CurLessonUtilHolder;
            if (holder && holder->Utils()) holder->Utils()->MoveCamera({0.0f, away.y, 0.0f}, 5.0f, {}, tween::Ease::OutCubic);
            if (rewardActivity) {
                const engine::Vector3 at = rewardActivity->position();
                Keep(rewardActivity.get(), tween::Move(rewardActivity.get(), {at.x, away.y, at.z}, 5.0f).SetEase(tween::Ease::OutCubic));
            }
        }
        // The flight takes 5 s, so OnGameEnd is raised while the house is still on its way.
        co_await engine::WaitForSeconds(1.0f);
    }
    Raise(OnGameEnd);
}

engine::Routine BalloonHouseSceneCtrl::corReloadGame() {
    if (PinYinGroup) Keep(PinYinGroup.get(), tween::Scale(PinYinGroup.get(), engine::Vector3::zero(), 0.5f).SetEase(tween::Ease::InBack));
    DrawArrangement();
    const engine::Vector3 start = StartPoint ? StartPoint->position() : engine::Vector3::zero();
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        auto* balloon = Balloon(i);
        if (!balloon) continue;
        // A won balloon never went through FlyOutAndReload, so its endless float is still running
        // and would pull it away from the position set next.
        tween::Kill(balloon->transform());
        balloon->transform()->SetPosition(start + OffsetOf(i));
        // Switched on for all, the won one included; DoReload then hides those without a character
        // again.
        balloon->gameObject()->SetActive(true);
        balloon->DoReload();
    }
    Raise(OnGameReloaded);
    // Nothing is awaited here; this statement is what makes the function a coroutine that
    // StartCoroutine can run. OnGameReloaded therefore does not wait for the sign's 0.5 s shrink.
    co_return;
}

}  // namespace TB::QL::Minigame
