/*
 * Runs the claw machine: lamps, answer buttons, and a claw that grabs a toy after each answer.
 * InitGame gathers the toys and hooks wrong taps; StartGame plays the opening and then lets Update
 * drive the slow lamp pattern. A wrong tap and EndGame both go through corTryCatch, the first
 * dropping the toy again, the second handing it to a character that carries it off. The
 * showSlowLight flag decides who owns the outer lamps, so it is cleared before a blink starts.
 * Coroutines test their Refs again after waits where the object may have gone.
 */
#include "app/minigames/PrizeClaw/PrizeClawSceneCtrl.h"

#include <cmath>
#include <numbers>

#include "TBFramework/common/SoundPlayer.h"
#include "app/data/Character.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/MathTools.h"
#include "app/utils/TransformFollower.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/SortingGroup.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("PrizeClawSceneCtrl", text); }
const engine::Color ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

const char* PrizeClawSceneCtrl::ToySound(const std::string& toyName) {
    // Only the end of the name counts: "GreenFrog" croaks, while "Frog2" oinks like everything
    // else.
    return toyName.ends_with("Frog") ? "QL_SFX_FrogCroak" : "QL_SFX_PiggyOink";
}

void PrizeClawSceneCtrl::Play(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void PrizeClawSceneCtrl::Record(engine::GameObject* object, const tween::Tween& tween) { Utils::TweenerDestroyHelper::Record(object, tween); }

void PrizeClawSceneCtrl::InitGame() {
    // Handed over before the base InitGame, so the buttons have their sound player from the start.
    for (const auto& choice : ChoiceList)
        if (auto* button = dynamic_cast<PrizeClawChoice*>(choice.get())) button->TheSoundPlayer = TheSoundPlayer();
    BaseSceneControl::InitGame();
    toyList.clear();
    if (toyTran)
        for (int i = 0; i < toyTran->childCount(); ++i) {
            auto* toy = toyTran->GetChild(i);
            toyList.emplace_back(toy);
            auto* group = toy->gameObject()->GetComponent<engine::SortingGroup>();
            if (zSorting && group) zSorting->SortZGroup(group);
        }
    // Only failure is hooked here; the winning grab is started by EndGame.
    if (gameActivty)
        gameActivty->OnFail = [this](TapObject* tapped, std::function<void()> next) { playFail(tapped, std::move(next)); };
    // A shuffled list of positions in roleList, which corTryCatch walks through win by win.
    roleShuffle = Utils::MathTools::Shuffle(static_cast<int>(roleList.size()));
}

void PrizeClawSceneCtrl::StartGame() { StartCoroutine(corStartGame()); }

engine::Routine PrizeClawSceneCtrl::LightBulb(Bulb* bulb, float seconds) {
    // The bulb must not be null on entry; the Ref is tested again only after the wait.
    const engine::Ref<Bulb> held(bulb);
    held->SetIndex(BulbOn);
    co_await engine::WaitForSeconds(seconds);
    if (held) held->SetIndex(BulbOff);
}

engine::Routine PrizeClawSceneCtrl::corStartGame() {
    Log("StartGame");
    if (isFirstRound) {
        isFirstRound = false;
        Play("QL_SFX_ColorLight_outside");
        // Two lights run round the ring half a turn apart: with 10 bulbs the pairs are 0 and 5, 1
        // and 6, up to 4 and 9. A pair stays lit for 0.5 seconds and the next starts after 0.2, so
        // neighbours overlap.
        const size_t half = bubbleList.size() / 2;
        for (size_t i = 0; i < half; ++i) {
            for (auto* bulb : {bubbleList[i].get(), bubbleList[half + i].get()})
                if (bulb) StartCoroutine(LightBulb(bulb, 0.5f));
            co_await engine::WaitForSeconds(0.2f);
        }
        Play("QL_SFX_ColorLight_Inside");
        for (const auto& bulb : centerBubbleList) {
            if (bulb) bulb->SetIndex(BulbOn);
            co_await engine::WaitForSeconds(0.2f);
        }
    }
    const auto* character = sceneControlData.mCharacter();
    if (pinyinText) {
        // Starts clear so that the new pinyin fades in instead of popping up.
        pinyinText->SetColor(ClearWhite);
        pinyinText->SetText(character ? character->PinyinWithTone() : std::string());
        engine::TextMesh* text = pinyinText.get();
        Record(text->gameObject(), tween::To([text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); },
                                             engine::Color::white(), 0.5f)
                                       .SetEase(tween::Ease::OutQuad));
    }
    if (character) character->PlaySound();
    co_await engine::WaitForSeconds(0.1f);
    for (const auto& choice : ChoiceList) {
        if (choice) choice->DoStart();
        co_await engine::WaitForSeconds(0.01f);
    }
    // Three snaps of 0.4 seconds each, ending with the claw open, ready for a grab.
    for (int i = 0; i < 3 && catcherClaw; ++i) {
        catcherClaw->PlayCatch(0.2f);
        co_await engine::WaitForSeconds(0.2f);
        catcherClaw->PlayLoose(0.2f);
        co_await engine::WaitForSeconds(0.2f);
    }
    // Switched on only now, since Update would otherwise paint over the opening lights.
    showSlowLight = true;
    canTapPinyin = true;
    Raise(OnGameStarted);
}

void PrizeClawSceneCtrl::Update() {
    if (showSlowLight) AdvanceSlowLight(engine::Time::deltaTime());
}

// Odd bulbs shine for one period, then even ones for the next. With a period of 1 second, a timer
// of 0.5 gives pattern 1, 1.5 gives 0, and 2.3 wraps to 0.3 and gives 1 again.
void PrizeClawSceneCtrl::AdvanceSlowLight(float dt) {
    const float period = SlowLightTime;
    slowLightTimer += dt;
    int pattern = -1;
    if (slowLightTimer < period) {
        pattern = 1;
    } else if (slowLightTimer > period && slowLightTimer < 2.0f * period) {
        pattern = 0;
    } else if (slowLightTimer > 2.0f * period) {
        // The rest is kept instead of starting from zero, so the rhythm does not drift with the
        // frame rate.
        slowLightTimer -= 2.0f * period;
        pattern = 1;
    }
    // A timer exactly on a boundary matches no branch, and the bulbs keep their state until the
    // next frame.
    if (pattern < 0) return;
    _slowPattern = pattern;
    showLightByIndex(pattern, BulbOn);
}

void PrizeClawSceneCtrl::showLightByIndex(int parity, int index) {
    // Every outer bulb is written: those of the other parity go off, so no earlier pattern shines
    // through.
    for (size_t i = 0; i < bubbleList.size(); ++i)
        if (bubbleList[i]) bubbleList[i]->SetIndex(static_cast<int>(i % 2) == parity ? index : BulbOff);
}

void PrizeClawSceneCtrl::showLight(const std::vector<engine::Ref<Bulb>>& list, int index) {
    for (const auto& bulb : list)
        if (bulb) bulb->SetIndex(index);
}

engine::Routine PrizeClawSceneCtrl::blinkCorrect() {
    // Six steps of 0.2 seconds, 1.2 in all, odd bulbs first. Update must not be driving the slow
    // pattern meanwhile.
    for (int step = 0; step < 6; ++step) {
        showLightByIndex(step % 2 == 0 ? 1 : 0, BulbOn);
        co_await engine::WaitForSeconds(0.2f);
    }
}

engine::Routine PrizeClawSceneCtrl::blinkIncorrect() {
    for (int step = 0; step < 6; ++step) {
        const int index = step % 2 == 0 ? BulbError : BulbOff;
        showLight(bubbleList, index);
        showLight(centerBubbleList, index);
        co_await engine::WaitForSeconds(0.2f);
    }
}

void PrizeClawSceneCtrl::EndGame() {
    Log("EndGame");
    canTapPinyin = false;
    // The game end is raised only after the whole prize show, as its callback.
    StartCoroutine(corTryCatch(true, [this] { Raise(OnGameEnd); }));
}

void PrizeClawSceneCtrl::playFail(TapObject*, std::function<void()> callback) { StartCoroutine(corTryCatch(false, std::move(callback))); }

// Both outcomes share the grab and the claw's way home. A failure lets the toy fall back and calls
// back there; a success goes on through the hole, to the character and off the stage. The callback
// also runs on the early way out, so the game does not hang.
engine::Routine PrizeClawSceneCtrl::corTryCatch(bool success, std::function<void()> callback) {
    Play(success ? "QL_SFX_DMClickButton_correct" : "QL_SFX_DMClickButton_Error");
    // Toys destroyed since the last grab leave empty Refs, which must go before a random pick.
    std::erase_if(toyList, [](const engine::Ref<engine::Transform>& toy) { return !toy; });
    if (toyList.empty() || !catcherClaw) {
        // Nothing left to grab: the round goes on without the claw.
        Say("no toy left on the pile; the claw stays at rest");
        co_await engine::WaitForSeconds(0.5f);
        if (callback) callback();
        co_return;
    }
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(toyList.size())));
    const engine::Ref<engine::Transform> toy = toyList[pick];
    // The resting height is kept so that a dropped toy lands where it lay.
    const engine::Vector3 origin = toy->position();
    auto* follower = toy->gameObject()->GetComponent<Utils::TransformFollower>();
    if (!follower) follower = toy->gameObject()->AddComponent<Utils::TransformFollower>();
    const int dropAt = success ? 0 : 1;
    // A won toy leaves the list at once and cannot be picked again; a dropped one stays available.
    if (success) toyList.erase(toyList.begin() + static_cast<std::ptrdiff_t>(pick));
    Say(std::string(success ? "the claw wins " : "the claw grabs ") + toy->gameObject()->name() + (success ? "" : ", which falls back"));
    engine::Transform* claw = catcherClaw->transform();
    Record(claw->gameObject(), tween::MoveY(claw, claw->position().y + 5.0f, 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    // Sideways jumps happen only while the claw is raised by 5 units; the visible part of the trip
    // is straight up and down.
    claw->SetPosition({toy->position().x, claw->position().y, 0.0f});
    Record(claw->gameObject(), tween::MoveY(claw, toy->position().y, 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    catcherClaw->PlayCatch(0.5f);
    Play("QL_SFX_GripperCatch");
    _tweeners.push_back(tween::PunchScale(toy.get(), {0.1f, 0.1f, 0.0f}, 0.3f, 10, 1.0f).SetDelay(0.3f));
    co_await engine::WaitForSeconds(0.3f);
    Play(ToySound(toy->gameObject()->name()));
    // From here the follower moves the toy along with the claw, without changing its parent.
    follower->Target = claw;
    follower->FollowPosition = true;
    if (1 == dropAt) {
        // The follower lets go before the fall starts, otherwise it would keep pulling the toy to
        // the claw against the tween.
        follower->FollowPosition = false;
        follower->Target = nullptr;
        Record(claw->gameObject(), tween::PunchRotation(claw, {0.0f, 0.0f, 5.0f}, 0.5f, 10, 1.0f));
        const engine::Vector3 at = toy->position();
        Record(toy->gameObject(), tween::Move(toy.get(), {at.x, origin.y, at.z}, 0.3f).SetEase(tween::Ease::OutBounce));
        // The red blink takes 1.2 seconds and the claw needs another 1.3 before the slow pattern
        // is switched on again, so the two do not overlap. Keep that margin when changing a wait.
        showSlowLight = false;
        StartCoroutine(blinkIncorrect());
    }
    co_await engine::WaitForSeconds(0.3f);
    // Without a marked resting place the claw's present position stands in for it.
    const engine::Vector3 rest = catcherOriginPos ? catcherOriginPos->position() : claw->position();
    Record(claw->gameObject(), tween::Move(claw, {claw->position().x, rest.y + 5.0f, claw->position().z}, 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    claw->SetPosition({rest.x, claw->position().y, 0.0f});
    Record(claw->gameObject(), tween::Move(claw, rest, 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    showSlowLight = true;
    catcherClaw->PlayLoose(0.5f);
    if (!success) {
        if (callback) callback();
        co_return;
    }
    Play("QL_SFX_CartoonFly");
    follower->FollowPosition = false;
    follower->Target = nullptr;
    const float hole = toyHole ? toyHole->position().y : toy->position().y;
    // Put above the hole by x only, then a small hop and a drop: with the hole at y -2 the toy
    // rises to -1 and sinks to -5 while shrinking to half its size.
    if (toyHole) toy->SetPosition({toyHole->position().x, toy->position().y, toy->position().z});
    Record(toy->gameObject(), tween::Move(toy.get(), {toy->position().x, hole + 1.0f, toy->position().z}, 0.3f));
    co_await engine::WaitForSeconds(0.3f);
    Record(toy->gameObject(), tween::Move(toy.get(), {toy->position().x, hole - 3.0f, toy->position().z}, 0.3f));
    Record(toy->gameObject(), tween::Scale(toy.get(), toy->localScale() * 0.5f, 0.3f));
    co_await engine::WaitForSeconds(0.5f);
    // The slow pattern stays off after a win until the next corStartGame switches it on.
    showSlowLight = false;
    StartCoroutine(blinkCorrect());
    if (toyOutPos) {
        toy->SetParent(toyOutPos.get(), false);
        toy->SetLocalPosition(engine::Vector3::zero());
    }
    Record(toy->gameObject(), tween::Scale(toy.get(), engine::Vector3{0.3623042f, 0.3623042f, 1.0f}, 0.5f).SetEase(tween::Ease::OutElastic));
    co_await engine::WaitForSeconds(0.5f);
    if (toyEndPosList && toyEndPosList->Count() > 0) {
        // Integer division picks the middle place, the left one of the two for an even count: 5
        // places give index 2, 4 give index 1.
        const engine::Vector3 end = toyEndPosList->At((toyEndPosList->Count() - 1) / 2)->localPosition();
        Record(toy->gameObject(), tween::LocalMove(toy.get(), end, 1.0f));
        // The turn fits the distance as for a wheel one unit across, whose rim measures pi: an end
        // x of about 3.14 gives -360 degrees, one full roll.
        Record(toy->gameObject(), tween::LocalRotate(toy.get(), {0.0f, 0.0f, -360.0f * end.x / std::numbers::pi_v<float>}, 1.0f,
                                                     tween::RotateMode::LocalAxisAdd));
    }
    // Points into roleList and is used across the waits below, so that list must not change while
    // a prize is handed over.
    Role* role = nullptr;
    if (!roleList.empty() && !roleShuffle.empty()) {
        // The counter wraps round the shuffled order: with the shuffle 2, 0, 1 the counts 0 to 3
        // give roles 2, 0, 1 and 2 again.
        const size_t at = static_cast<size_t>(roleIndex % static_cast<int>(roleList.size()));
        const int index = roleShuffle[at % roleShuffle.size()];
        if (index >= 0 && index < static_cast<int>(roleList.size())) role = &roleList[static_cast<size_t>(index)];
    }
    ++roleIndex;
    if (role && role->Holder) {
        // A failed load is only logged. Leaving the coroutine here would skip the callback, and
        // the round would never end.
        try {
            co_await role->Holder->LoadAnimal(false);
        } catch (const std::exception& error) {
            Say(std::string("a fetching mascot did not load: ") + error.what());
        }
        Say("the toy goes to " + Lesson::ToString(role->Holder->AnimalType()));
    }
    if (role && role->WalkIn) {
        role->WalkIn->DoInitialize();
        role->WalkIn->StartInteract(nullptr);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (role && role->Holder) {
        role->Holder->PlayAnimalAnimation("Happy");
        if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(role->Holder->AnimalType(), AnimalToneType::Yeah);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (toy && role && role->Hand) {
        // Roll and scale tweens may still be running and would overwrite the pose set in the hand.
        tween::Kill(toy.get());
        toy->SetParent(role->Hand.get(), false);
        toy->SetLocalPosition({-0.72f, 0.6f, 0.0f});
        toy->SetLocalEulerAngles({0.0f, 180.0f, 340.0f});
        toy->SetLocalScale({1.5f, 1.5f, 1.5f});
        // The toy is hidden while the smoke puffs and shown again 0.2 seconds later, which covers
        // its jump into the hand. As the hand's child it then goes along on the walk out.
        toy->gameObject()->SetActive(false);
        if (utilsHolder && utilsHolder->Utils()) utilsHolder->Utils()->PlaySmokeEffectAt(toy->position() + engine::Vector3{0.0f, 0.0f, -2.0f}, 0.2f);
        Play("QL_SFX_Puff");
    }
    co_await engine::WaitForSeconds(0.2f);
    if (toy) toy->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    if (role && role->WalkOut) {
        role->WalkOut->DoInitialize();
        role->WalkOut->StartInteract(nullptr);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (toy) engine::Destroy(toy->gameObject());
    // The same role can come up again for a later toy, so its holder goes back to its starting
    // place.
    if (role && role->Holder) role->Holder->transform()->SetLocalPosition(engine::Vector3::zero());
    if (callback) callback();
}

void PrizeClawSceneCtrl::ReloadGame() { StartCoroutine(corReloadGame()); }

engine::Routine PrizeClawSceneCtrl::corReloadGame() {
    Log("ReloadGame");
    if (pinyinText) {
        engine::TextMesh* text = pinyinText.get();
        const engine::Ref<engine::TextMesh> held(text);
        Record(text->gameObject(), tween::To([text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); }, ClearWhite, 0.5f)
                                       .SetEase(tween::Ease::OutQuad)
                                       .OnComplete([held] {
                                           // The text is emptied only once it has faded out, so it
                                           // does not vanish abruptly.
                                           if (held) held->SetText("");
                                       }));
    }
    Play("QL_SFX_EnterHUB");
    const float splash = splasher ? splasher->DoSplashTime() : 0.0f;
    // The buttons are reset halfway through the splash: one of 1 second gives 0.5 before and 0.5
    // after. Without a splasher both waits are zero.
    co_await engine::WaitForSeconds(splash / 2.0f);
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    co_await engine::WaitForSeconds(splash / 2.0f);
    Raise(OnGameReloaded);
}

void PrizeClawSceneCtrl::OnDestroy() {
    // Only the tweens kept here are stopped; the others were handed to TweenerDestroyHelper
    // together with their object.
    for (auto& tweener : _tweeners)
        if (tweener.IsActive()) tweener.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::Minigame
