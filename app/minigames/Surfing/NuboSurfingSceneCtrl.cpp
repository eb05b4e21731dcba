/*
 * Runs the rounds of the surfing game, mostly as coroutines, over a course of scenes. InitGame
 * builds the course and enters its first scene, StartGame raises the answer buttons, EndGame sinks
 * them and celebrates, and ReloadGame moves on to the next scene. Each of the last three raises
 * its event when its sequence has got far enough for the game to go on. LateUpdate scrolls the
 * stage layer by focusDelta, which is recorded on arrival at the first scene and shrunk after the
 * last round.
 */
#include "app/minigames/Surfing/NuboSurfingSceneCtrl.h"

#include <string>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/core/QLLogger.h"
#include "app/data/Character.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame::Surfing {

namespace {
void Say(const std::string& text) { MiniGameLog::Log(NuboSurfingSceneCtrl::LogTag, text); }
void Play(const char* sound) { Common::GeneralSoundPlayer::PlaySound(sound); }
}  // namespace

void NuboSurfingSceneCtrl::Animate(const char* animation) {
    if (nubo) nubo->PlayAnimalAnimation(animation);
}

// Falls back from Nubo to his carrier and then to the origin, so the scrolling has a position even
// without him.
engine::Vector3 NuboSurfingSceneCtrl::NuboPosition() const {
    if (nubo) return nubo->transform()->position();
    return nuboCarrier ? nuboCarrier->position() : engine::Vector3::zero();
}

bool NuboSurfingSceneCtrl::IsFirstScene() const { return course && course->curStageIndex == 0 && course->curSceneIndex == 0; }

void NuboSurfingSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    // Nubo comes when he has loaded; the course does not wait for him.
    if (nubo) StartCoroutine(LoadMascot(nubo, LogTag));
    if (tapActivity) tapActivity->OnFail = [this](TapObject* tapped, std::function<void()> next) { playFail(tapped, std::move(next)); };
    if (nuboCarrier) {
        // A follower already on the carrier is reused, so that two of them do not move the same
        // object.
        nuboFollower = nuboCarrier->gameObject()->GetComponent<Utils::TransformFollower>();
        if (!nuboFollower) nuboFollower = nuboCarrier->gameObject()->AddComponent<Utils::TransformFollower>();
        nuboFollower->FollowPosition = true;
    }
    const int rounds = sceneControlData.GameCtrl ? static_cast<int>(sceneControlData.GameCtrl->RoundList.size()) : 0;
    // Too few rounds are only logged. The course is still built, and then holds just the end
    // stage, if one is set.
    if (rounds < 2) QLLogger::Log(LogTag, "round count can't be less than 2", QLLogger::Type::Error);
    if (!course) return;
    course->InitCourse(rounds);
    Say("the course has " + std::to_string(course->stageList.size()) + " stages for " + std::to_string(rounds) + " rounds");
    enterScene(course->CurrentScene());
    course->SetStagesVisibility(0, static_cast<int>(course->stageList.size()));
}

// Prepares a scene's buttons and pinyin at once, then moves Nubo there. The content's own start
// waits until he arrives. Without a follower or a spot for Nubo, the method stops after the texts
// and PlayGameStart is not called.
void NuboSurfingSceneCtrl::enterScene(GameScene* scene) {
    if (!scene || !scene->TheGameContent) return;
    GameContent* content = scene->TheGameContent.get();
    for (const auto& button : content->PlaySoundBtnList) {
        if (!button) continue;
        button->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) { onTapSoundBtn(); }));
        button->Setup();
    }
    const auto* character = sceneControlData.mCharacter();
    const std::string pinyin = character ? character->PinyinWithTone() : std::string();
    for (const auto& text : content->PinyinTextList)
        if (text) text->SetText(pinyin);
    Say(std::string("Nubo surfs to the ") + ToString(content->ContentType) + ", which shows " + pinyin);
    if (!nuboFollower || !content->NuboTransform) return;
    // The follower lets go of the old spot first; otherwise it would pull the carrier back while
    // the tween moves it.
    nuboFollower->Target = {};
    engine::Transform* carrier = nuboFollower->transform();
    engine::Transform* parent = carrier->parent();
    const engine::Vector3 spot = content->NuboTransform->position();
    // LocalMove works in the parent's space, so the world position is converted. With an unscaled,
    // unrotated parent at x = 10, a spot at x = 13 becomes 3.
    const engine::Vector3 target = parent ? parent->InverseTransformPoint(spot) : spot;
    // The tween ends a second later, when either object may be gone, so the callback holds
    // references it can check. Whether this is the first scene is read now, because the course
    // position may have changed by then.
    const engine::Ref<NuboSurfingSceneCtrl> self(this);
    const engine::Ref<GameContent> arrived(content);
    const bool first = IsFirstScene();
    auto move = tween::LocalMove(carrier, target, 1.0f).SetEase(tween::Ease::InOutQuad);
    Utils::TweenerDestroyHelper::Record(gameObject(), move, [self, arrived, first] {
        if (!self || !arrived) return;
        // From here the follower keeps the carrier on the spot, even if the success or failure
        // timeline moves it.
        if (self->nuboFollower) self->nuboFollower->Target = arrived->NuboTransform;
        if (first) {
            self->Animate("Wave");
            Play("QL_VO_Hi_01_Nubo");
            // Sets the follow target for the whole game. With the layer at 0 and Nubo at x = 3 it
            // is 3; when he is later at 13, FollowStep gives -1, a tenth of the way back.
            if (auto* layer = self->StageLayer()) self->focusDelta = self->NuboPosition() - layer->position();
            Say("Nubo waves hello");
        }
        arrived->PlayGameStart();
    });
}

void NuboSurfingSceneCtrl::StartGame() { StartCoroutine(corStartGame()); }
void NuboSurfingSceneCtrl::ReloadGame() { StartCoroutine(corReloadGame()); }

void NuboSurfingSceneCtrl::EndGame() {
    // Cleared for the closing sequence and set again once the next round's buttons are up.
    canTapPinyin = false;
    // The last round has its own ending because no further scene follows. Other rounds raise
    // OnGameEnd only after the success timeline.
    if (sceneControlData.IsLastRound()) StartCoroutine(corFinishGame());
    else StartCoroutine(corEndGame([this] { Raise(OnGameEnd); }));
}

void NuboSurfingSceneCtrl::playFail(TapObject*, std::function<void()> callback) {
    Animate(FailAnimation(engine::Random::value()));
    Play("Nubo_Negative");
    // The callback is delayed so that Nubo's face and sound have a second before the activity goes
    // on.
    delayCall(std::move(callback), 1.0f);
}

engine::Routine NuboSurfingSceneCtrl::corStartGame() {
    if (const auto* character = sceneControlData.mCharacter()) character->PlaySound();
    // The buttons rise in random order. An empty entry still takes its 0.05 seconds, so four
    // entries need about 0.2 + 0.3 = 0.5 seconds before the round is open.
    for (const int i : Utils::MathTools::Shuffle(static_cast<int>(ChoiceList.size()))) {
        if (ChoiceList[static_cast<size_t>(i)]) ChoiceList[static_cast<size_t>(i)]->DoStart();
        co_await engine::WaitForSeconds(0.05f);
    }
    co_await engine::WaitForSeconds(0.3f);
    canTapPinyin = true;
    isFocusOnNubo = true;
    Say("the buttons are up");
    Raise(OnGameStarted);
}

engine::Routine NuboSurfingSceneCtrl::corEndGame(std::function<void()> callback) {
    co_await engine::WaitForSeconds(1.0f);
    for (const auto& choice : ChoiceList) {
        if (choice) choice->DoEnd();
        co_await engine::WaitForSeconds(0.1f);
    }
    Animate("Happy");
    GameScene* scene = course ? course->CurrentScene() : nullptr;
    // PlaySuccess takes over the callback. Without content it is called directly, or OnGameEnd
    // would not be raised and the game would stay in this round.
    if (scene && scene->TheGameContent) scene->TheGameContent->PlaySuccess(std::move(callback));
    else if (callback) callback();
}

engine::Routine NuboSurfingSceneCtrl::corReloadGame() {
    GameScene* next = course ? course->MoveToNextScene() : nullptr;
    if (next) {
        enterScene(next);
        // Only the stages from the new current one onward are updated now; those behind wait until
        // Nubo's one-second move is over. Going from stage 1 to 2 shows stage 3 at once and hides
        // stage 0 afterwards.
        course->SetStagesVisibility(course->curStageIndex, static_cast<int>(course->stageList.size()));
        co_await engine::WaitForSeconds(1.0f);
        if (course) course->SetStagesVisibility(0, course->curStageIndex);
    } else {
        QLLogger::Log(LogTag, "finish!");
    }
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    Raise(OnGameReloaded);
}

engine::Routine NuboSurfingSceneCtrl::corFinishGame() {
    Animate("Happy");
    Play("QL_SFX_TapRight");
    GameScene* scene = course ? course->CurrentScene() : nullptr;
    // No callback here: the closing sequence is paced by its own waits, not by the timeline's end.
    if (scene && scene->TheGameContent) scene->TheGameContent->PlaySuccess({});
    co_await engine::WaitForSeconds(1.0f);
    for (const auto& choice : ChoiceList) {
        if (choice) choice->DoEnd();
        co_await engine::WaitForSeconds(0.05f);
    }
    Raise(OnGameEnd);
    // LateUpdate now shrinks the follow target, so the layer carries Nubo to the origin during the
    // waits below.
    isDecreasingDelta = true;
    Say("the last round is over; Nubo surfs to the middle");
    co_await engine::WaitForSeconds(2.0f);
    co_await engine::WaitForSeconds(2.0f);
    // NuboSurfingTap::onGameEnd does not finish the game after the last round, so this call has
    // to.
    if (miniGame) miniGame->CallDoFinish();
    co_await engine::WaitForSeconds(5.0f);
    if (rewardActivity) rewardActivity->SetPosition(NuboPosition());
}

void NuboSurfingSceneCtrl::LateUpdate() {
    engine::Transform* layer = StageLayer();
    if (isFocusOnNubo && layer) layer->SetPosition(layer->position() + FollowStep(NuboPosition(), focusDelta));
    // Applied each frame: a target of 3 becomes 0.06, then 0.0012. It is near zero almost at once,
    // while the tenth steps above keep the scrolling smooth.
    if (isDecreasingDelta) focusDelta = focusDelta / 50.0f;
}

}  // namespace TB::QL::Minigame::Surfing
