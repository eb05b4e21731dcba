/*
 * Runs one character's board, bee, honey and flower through a round. DoInit records the bee's home
 * and wires its moves and sounds to this choice, so it must come before any flight. RefreshBoard
 * shows, changes or hides the board, BeeFlyIn brings the bee in and lets it wander, and
 * BeeGatherHoneyAndGoHome ends with the flight home. The flight in waits for its arrival; the
 * other sequences use fixed waits that must be kept in step with their tweens' lengths.
 */
#include "app/minigames/HoneyBee/HoneyBeeChoice.h"

#include <memory>
#include <string>

#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
std::string NameOf(const HoneyBeeChoice& choice) { return choice.HasCharacter() ? choice.choiceData.Character->CharacterName : std::string("?"); }
}  // namespace

BeeDragItem* HoneyBeeChoice::Bee() {
    // Looked up on first use and then kept; while nothing is found, each call tries again.
    if (!_bee && bee) _bee = bee->gameObject()->GetComponent<BeeDragItem>();
    return _bee.get();
}

void HoneyBeeChoice::Keep(engine::Transform* moved, const tween::Tween& tween) {
    // The list is what OnDestroy kills, so a tween started here without being added to it could
    // outlive the choice.
    _tweeners.push_back(tween);
    if (moved) Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween);
}

void HoneyBeeChoice::SayCharacter() {
    // Drag start and tap both come here, so one touch that sets off both doesn't start the sound
    // over itself.
    if (HasCharacter() && !choiceData.Character->IsSoundPlaying()) choiceData.Character->PlaySound();
}

void HoneyBeeChoice::DoInit() {
    beeLayer = transform()->parent();
    // Home is a local position, read before the bee first moves; later flights start from it,
    // return to it and take their z from it.
    if (bee) beeOriginPos = bee->localPosition();
    if (board) {
        board->SetLocalScale({0.01f, 0.01f, 1.0f});
        isBoardHide = true;
    }
    if (auto* item = Bee()) {
        item->moveFunc = [this](const engine::Vector3& target, std::function<void()> completion, tween::Ease ease) {
            return moveTo(target, std::move(completion), ease);
        };
        item->OnDragStart = [this] { SayCharacter(); };
        if (auto* checker = item->gameObject()->GetComponent<Core::TapChecker>())
            checker->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) { SayCharacter(); }));
    }
    if (honey) honey->SetActive(false);
    if (flower) flower->SetActive(false);
}

void HoneyBeeChoice::DoReload() {
    if (honey) honey->SetActive(false);
    if (flower) flower->SetActive(false);
}

void HoneyBeeChoice::ResetListener() {
    MiniGameLog::Log("HoneyBeeChoice", gameObject()->name() + " ResetListener");
    if (auto* item = Bee()) {
        for (const auto& listener : item->finishListeners)
            if (listener) listener->ResetListener(), listener->DoInitialize();
        for (const auto& trigger : {item->onDragBehaviour, item->onCorrectBehaviour, item->onWrongBehaviour, item->onReleaseBehavior, item->onFullBehaviour})
            if (trigger) trigger->ResetListener();
    }
    if (AttachArea) {
        AttachArea->ResetListener();
        AttachArea->DoInitialize();
    }
}

void HoneyBeeChoice::RefreshBoard() { StartCoroutine(corRefreshBoard()); }

// Handles three cases: a hidden board with a character grows in, a shown one spins to its new
// text, and a shown one without a character shrinks away.
engine::Routine HoneyBeeChoice::corRefreshBoard() {
    if (!board) co_return;
    engine::Transform* b = board.get();
    if (HasCharacter()) {
        // Copied because the spin waits 0.5 s before using it, and choiceData may have changed by
        // then.
        const std::string name = choiceData.Character->CharacterName;
        if (isBoardHide) {
            if (svgCharacterTextMesh) svgCharacterTextMesh->SetText(name);
            Keep(b, tween::Scale(b, engine::Vector3::one(), 1.0f).SetEase(tween::Ease::OutBack));
            isBoardHide = false;
            co_return;
        }
        // Spins while its text changes.
        Keep(b, tween::LocalRotate(b, {0.0f, 360.0f, 0.0f}, 0.5f, tween::RotateMode::FastBeyond360).SetRelative(true));
        // As long as the first turn, so the text changes between two full turns. Each turn adds
        // 360 degrees, which leaves the board facing as it did before.
        co_await engine::WaitForSeconds(0.5f);
        if (svgCharacterTextMesh) svgCharacterTextMesh->SetText(name);
        if (board) Keep(board.get(), tween::LocalRotate(board.get(), {0.0f, 360.0f, 0.0f}, 0.5f, tween::RotateMode::FastBeyond360).SetRelative(true));
        co_return;
    }
    if (!isBoardHide) {
        // Shrinks a board that is showing; isBoardHide keeps a second refresh without a character
        // from starting this again.
        Keep(b, tween::Scale(b, {0.01f, 0.01f, 1.0f}, 1.0f).SetEase(tween::Ease::InBack));
        isBoardHide = true;
    }
}

void HoneyBeeChoice::BeeFlyIn() {
    if (!HasCharacter() || !bee) return;
    StartCoroutine(corFlyIn());
}

engine::Routine HoneyBeeChoice::corFlyIn() {
    const std::string pinyin = choiceData.Character->PinyinWithTone();
    if (pinyinText) pinyinText->SetText(pinyin);
    // From home: a bee of the last round may still be flying back.
    tween::Kill(bee.get());
    // Placed after the old tweens are killed, as one still running would move the bee away from
    // home again.
    bee->SetLocalPosition(beeOriginPos);
    bee->SetLocalScale(engine::Vector3::one());
    // Shared with the completion, which may run after this coroutine and its locals are gone.
    auto arrived = std::make_shared<bool>(false);
    // Home lies 14 units to the left of the arrival point: from x = -12 the bee lands at x = 2.
    moveTo(beeOriginPos + engine::Vector3{14.0f, 0.0f, 0.0f}, [arrived] { *arrived = true; }, tween::Ease::OutQuad);
    while (!*arrived) co_await engine::NextFrame();
    // Spreads the bees' starts. ToggleWander adds its own pause of 2 to 4 s, so the first step
    // comes 2.2 to 5 s after landing.
    co_await engine::WaitForSeconds(engine::Random::Range(0.2f, 1.0f));
    if (auto* item = Bee()) item->ToggleWander(true);
}

// Used for the flights in and home and, through moveFunc, for the wander steps. A flight takes 1 s
// whatever its distance, and the target's z is replaced by the home's.
tween::Tween HoneyBeeChoice::moveTo(const engine::Vector3& target, std::function<void()> completion, tween::Ease ease) {
    if (TheSoundPlayer) TheSoundPlayer->Play("QL_SFX_BeeFly");
    engine::Transform* b = bee.get();
    if (!b) return {};
    // Mirrors the body by direction: 1 when flying right, -1 when flying left or straight up or
    // down.
    if (beeBody) beeBody->SetLocalScale({target.x > b->localPosition().x ? 1.0f : -1.0f, 1.0f, 1.0f});
    tween::Tween move = tween::LocalMove(b, {target.x, target.y, beeOriginPos.z}, 1.0f).SetEase(ease);
    _tweeners.push_back(move);
    Utils::TweenerDestroyHelper::Record(b->gameObject(), move, std::move(completion));
    return move;
}

void HoneyBeeChoice::BeeGatherHoneyAndGoHome() { StartCoroutine(corGatherHoney()); }

// Counted from the start: the bee shrinks from 0.1 to 0.6 s, honey and flower appear at 0.6, the
// bee grows back from 1.6 to 2.1, and it flies home from 3.1 to 4.1.
engine::Routine HoneyBeeChoice::corGatherHoney() {
    co_await engine::WaitForSeconds(0.1f);
    if (!bee) co_return;
    if (beeLayer) bee->SetParent(beeLayer.get(), true);
    const engine::Vector3 at = bee->localPosition();
    // Keeps x and y and sets z back to the home's, the depth that moveTo also flies at.
    bee->SetLocalPosition({at.x, at.y, beeOriginPos.z});
    Keep(bee.get(), tween::Scale(bee.get(), {0.0f, 0.0f, 1.0f}, 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    if (honey) honey->SetActive(true);
    if (flower) flower->SetActive(true);
    MiniGameLog::Log("HoneyBeeChoice", "the bee of " + NameOf(*this) + " gathers honey");
    co_await engine::WaitForSeconds(1.0f);
    // The bee is tested again because it may have been destroyed during the waits.
    if (bee) Keep(bee.get(), tween::Scale(bee.get(), engine::Vector3::one(), 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::WaitForSeconds(1.0f);
    moveTo(beeOriginPos, {}, tween::Ease::InQuad);
    co_await engine::WaitForSeconds(1.0f);
}

void HoneyBeeChoice::OnDestroy() {
    // Stops the tweens before the list lets go of their handles.
    for (auto& t : _tweeners) t.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::Minigame
