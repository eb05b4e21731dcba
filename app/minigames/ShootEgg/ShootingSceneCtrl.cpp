/*
 * Stages the rounds of the egg game: SetSceneData fills and places the eggs, InitGame sets the
 * closed stage, StartGame and EndGame run the opening and the closing as coroutines, and
 * ReloadGame resets the eggs. Hits come back from the activity through the callbacks that
 * DoInitlize installs. Progress is announced by raising OnGameStarted, OnGameEnd and
 * OnGameReloaded, each after a wait. ChoiceList and the activity's eggList are filled with the
 * same eggs in choice order, so one index means the same egg in both.
 */
#include "app/minigames/ShootEgg/ShootingSceneCtrl.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/activities/SVGFramesClipLoader.h"
#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("ShootingSceneCtrl", text); }
}  // namespace

void ShootingSceneCtrl::SetSceneData(const SceneControlData& data) {
    BaseSceneControl::SetSceneData(data);
    // Places and colours are shuffled separately, so an egg's colour does not follow from its
    // place. If slots[2] is 4 and colours[2] is 0, the third choice sits at eggPosList[4] in the
    // first facade colour.
    const std::vector<int> slots = Utils::MathTools::Shuffle(SlotCount);
    const std::vector<int> colours = Utils::MathTools::Shuffle(SlotCount);
    const size_t count = std::min(data.mChoiceList.size(), static_cast<size_t>(SlotCount));
    if (data.mChoiceList.size() > count) Log("more choices than egg slots; the eggs past the fifth are left out");
    std::vector<EggChoice*> eggs;
    for (const auto& choice : ChoiceList)
        if (auto* egg = dynamic_cast<EggChoice*>(choice.get())) eggs.push_back(egg);
    if (eggTemplate) {
        // The template is active just for the refresh and hidden afterwards, so it does not stand
        // on the stage as an extra egg.
        eggTemplate->gameObject()->SetActive(true);
        Utils::CommonUtils::RefreshRendererList<EggChoice>(static_cast<int>(count), eggTemplate.get(), eggs, {}, true, true);
        eggTemplate->gameObject()->SetActive(false);
    }
    ChoiceList.clear();
    std::vector<engine::Ref<EggChoice>> round;
    // Without a template nothing is refreshed and the list may be shorter or longer than count;
    // the two bounds keep both lists in range.
    for (size_t i = 0; i < eggs.size() && i < count; ++i) {
        EggChoice* egg = eggs[i];
        ChoiceList.push_back(egg);
        egg->SetData(data.mChoiceList[i]);
        round.push_back(egg);
        const auto slot = static_cast<size_t>(slots[i]);
        if (slot < eggPosList.size() && eggPosList[slot]) egg->transform()->SetParent(eggPosList[slot].get(), false);
        egg->transform()->SetLocalPosition(engine::Vector3::zero());
        egg->SetColor(colours[i]);
    }
    if (gameActivity) gameActivity->eggList = std::move(round);
}

void ShootingSceneCtrl::DoInitlize() {
    if (!gameActivity) return;
    // The callbacks are assigned, not added, so a repeated call replaces them. They hold a Ref and
    // do nothing once this controller is gone.
    engine::Ref<ShootingSceneCtrl> self(this);
    gameActivity->OnWrong = [self] {
        if (self) self->PlayWrong();
    };
    gameActivity->OnRight = [self] {
        if (self) self->PlayRight();
    };
}

// The curtain is put at its closed height without a tween, and the bubble is shrunk to nothing so
// that corStartGame can grow it.
void ShootingSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    if (PinYinBubble) PinYinBubble->transform()->SetLocalScale(engine::Vector3::zero());
    if (const auto* character = sceneControlData.mCharacter(); character && PinYinText) PinYinText->SetText(character->PinyinWithTone());
    if (sceneCurtain) {
        auto* curtain = sceneCurtain->transform();
        auto at = curtain->localPosition();
        at.y = CurtainClosedY;
        curtain->SetLocalPosition(at);
    }
}

void ShootingSceneCtrl::TryKillTween() {
    if (tween.IsActive()) tween.Kill();
    tween = {};
}

// The running move is killed first, so an opening and a closing do not pull at the curtain
// together.
void ShootingSceneCtrl::MoveCurtain(float y) {
    TryKillTween();
    if (sceneCurtain) tween = tween::LocalMoveY(sceneCurtain->transform(), y, moveCurtainTime);
}

void ShootingSceneCtrl::PlayOnScene(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

// A clip that does not load, or a missing parrot, gives 0, so corStartGame then has no flight to
// wait for.
float ShootingSceneCtrl::playParrot(const engine::AssetRef& clipRef) {
    auto clip = Core::SVGFramesClipLoader::Load(clipRef);
    if (!clip || !blueParrot) return 0.0f;
    blueParrot->Play(clip->name, true);
    const float duration = clip->Duration();
    engine::Ref<ShootingSceneCtrl> self(this);
    delayCall(
        [self] {
            if (!self || !self->blueParrot) return;
            if (auto idle = Core::SVGFramesClipLoader::Load(self->blueParrotIdle)) self->blueParrot->Play(idle->name, true);
        },
        duration);
    return duration;
}

void ShootingSceneCtrl::StartGame() {
    Log("StartGame");
    StartCoroutine(corStartGame());
}

// The eggs appear as the curtain opens, while the bubble and the character's sound wait for the
// parrot's flight. OnGameStarted comes last and is raised even when there is no character to ask.
engine::Routine ShootingSceneCtrl::corStartGame() {
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoStart();
    MoveCurtain(CurtainOpenY);
    PlayOnScene("QL_SFX_CurtainMove_open");
    Say("the curtain opens on " + std::to_string(ChoiceList.size()) + " eggs");
    const auto* character = sceneControlData.mCharacter();
    if (character && PinYinText) PinYinText->SetText(character->PinyinWithTone());
    PlayOnScene("QL_SFX_Parrotsound_NoLoop");
    const float flight = playParrot(blueParrotToPinyin);
    co_await engine::WaitForSeconds(flight);
    if (PinYinBubble) Utils::TweenerDestroyHelper::Record(PinYinBubble.get(), tween::Scale(PinYinBubble->transform(), 1.0f, 0.5f).SetEase(tween::Ease::OutBack));
    if (character) {
        character->PlaySound();
        Say("the parrot asks " + character->PinyinWithTone());
    }
    canTapPinyin = true;
    Raise(OnGameStarted);
}

void ShootingSceneCtrl::PlayWrong() {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapWrong");
    playParrot(blueParrotSad);
    Say("the parrot is sad");
}

void ShootingSceneCtrl::PlayRight() {
    playParrot(blueParrotHappy);
    PlayOnScene("QL_SFX_EggCrack");
    Say("the parrot cheers");
}

void ShootingSceneCtrl::EndGame() {
    Log("EndGame");
    StartCoroutine(corEndGame());
}

engine::Routine ShootingSceneCtrl::corEndGame() {
    canTapPinyin = false;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    if (PinYinBubble) Utils::TweenerDestroyHelper::Record(PinYinBubble.get(), tween::Scale(PinYinBubble->transform(), 0.0f, 0.5f).SetEase(tween::Ease::InBack));
    co_await engine::WaitForSeconds(0.5f);
    // The last round leaves the curtain open and ends 0.5 + 1.0 = 1.5 seconds after the closing
    // began, whether or not the final reward is still playing. Other rounds take 0.5 + 0.3 = 0.8
    // seconds with the default curtain time.
    if (sceneControlData.IsLastRound()) {
        if (finalReward) finalReward->PlayFinalReward();
        PlayOnScene("QL_SFX_CartoonJump");
        co_await engine::WaitForSeconds(1.0f);
    } else {
        MoveCurtain(CurtainClosedY);
        PlayOnScene("QL_SFX_CurtainMove_Close");
        Say("the curtain closes");
        co_await engine::WaitForSeconds(moveCurtainTime);
    }
    Raise(OnGameEnd);
}

void ShootingSceneCtrl::ReloadGame() {
    Log("ReloadGame");
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    engine::Ref<ShootingSceneCtrl> self(this);
    // The eggs are already reset when the event follows 0.2 seconds later, and the Ref drops it if
    // the controller has gone by then.
    delayCall(
        [self] {
            if (self) self->Raise(self->OnGameReloaded);
        },
        0.2f);
}

void ShootingSceneCtrl::OnDestroy() {
    TryKillTween();
    BaseSceneControl::OnDestroy();
}

}  // namespace TB::QL::Minigame
