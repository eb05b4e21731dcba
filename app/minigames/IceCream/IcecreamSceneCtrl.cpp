/*
 * Drives the ice-cream rounds, in which several rounds may share one customer and one cone. The
 * shared state is curBallIndex, which is -1 while nobody is at the counter and otherwise counts
 * the scoops already on the cone, and curRoleIndex, which picks both the customer and the order
 * size. InitGame starts the mascot check, and StartRoutine waits for it before calling NewCustomer
 * if one is needed. EndRoutine adds a scoop and, once the order is full, hands the cone over and
 * resets the count. Every stage ends by raising its event from a coroutine.
 */
#include "app/minigames/IceCream/IcecreamSceneCtrl.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/MathTools.h"
#include "app/utils/TransformFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

using Utils::CommonUtils;
using Utils::MathTools;

namespace {
// The game's own lines in the mini-games' log: customers, scoops and hand-overs.
void Say(const std::string& text) { MiniGameLog::Log("IcecreamSceneCtrl", text); }
}  // namespace

// A split that yields no value becomes an empty list, which CurrentOrderSize treats as orders of
// one scoop.
std::vector<int> IcecreamSceneCtrl::OrderSizes(int rounds) {
    return CommonUtils::getInCreasingList(rounds, 1, MaxScoops).value_or(std::vector<int>{});
}

// The component is looked up on first use and kept; while none is found, each call searches again.
TapActivity* IcecreamSceneCtrl::TheTapActivity() {
    if (!_tapActivity) _tapActivity = gameObject()->GetComponent<TapActivity>();
    return _tapActivity.get();
}

void IcecreamSceneCtrl::Play(const std::string& sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void IcecreamSceneCtrl::SetSceneData(const SceneControlData& data) {
    BaseSceneControl::SetSceneData(data);
    // Cleared first, so that a round whose character is on no scoop does not keep the earlier
    // answer. EndRoutine then drops no scoop but still counts one.
    correctChoice = nullptr;
    const auto* asked = data.mCharacter();
    for (const auto& choice : ChoiceList) {
        // The match compares character pointers and not names, so the choice must hold the very
        // object the round asks for.
        auto* scoop = dynamic_cast<IcecreamChoice*>(choice.get());
        if (scoop && asked && scoop->choiceData.Character == asked) correctChoice = scoop;
    }
}

void IcecreamSceneCtrl::InitGame() {
    for (const auto& choice : ChoiceList)
        if (auto* scoop = dynamic_cast<IcecreamChoice*>(choice.get())) scoop->TheSoundPlayer = TheSoundPlayer();
    BaseSceneControl::InitGame();
    for (const auto& role : roleList)
        for (auto* walk : {role.WalkIn.get(), role.WalkOut.get()})
            if (walk) walk->DoInitialize();
    // Taken before the check can remove any role. Every customer is put back to this one position
    // before walking in, whichever role it belongs to.
    if (!roleList.empty() && roleList.front().Holder) startPosition = roleList.front().Holder->transform()->position();
    if (TextGO) {
        TextGO->transform()->SetLocalScale(MathTools::MinScaleVec3);
        TextGO->SetActive(false);
    }
    curRoleIndex = 0;
    // Marks the counter as empty, so the first StartRoutine calls in a customer.
    curBallIndex = -1;
    const int rounds = sceneControlData.GameCtrl ? static_cast<int>(sceneControlData.GameCtrl->RoundList.size()) : 1;
    roleNumArr = OrderSizes(rounds);
    StartCoroutine(VerifyRoles());
}

// Asks whether each mascot may be used and drops the refused ones. StartRoutine polls
// _waitingForVerify, so the flag may fall only after the shuffle and the tap handlers are in
// place.
engine::Routine IcecreamSceneCtrl::VerifyRoles() {
    _waitingForVerify = true;
    std::vector<std::pair<Lesson::LessonAnimalType, engine::Task<bool>>> asks;
    for (const auto& role : roleList) {
        if (!role.Holder) continue;
        const auto type = role.Holder->AnimalType();
        asks.emplace_back(type, Common::RemotePackageHelper::CanUseAnimal(Lesson::ToString(type)));
    }
    for (auto& [type, ask] : asks) {
        // A failed query leaves this false, so a mascot whose permission is unknown is removed
        // just like a refused one.
        bool usable = false;
        try {
            usable = co_await ask;
        } catch (const std::exception& error) {
            Say(std::string("whether a mascot may be used is not known: ") + error.what());
        }
        co_await engine::WaitForSeconds(0.025f);
        if (usable) continue;
        // The loop runs over asks, so erasing from roleList does not disturb it. Each ask removes
        // at most one role: two refused roles of the same animal are taken out by their two asks
        // in turn.
        const auto found = std::find_if(roleList.begin(), roleList.end(),
                                        [animal = type](const Role& role) { return role.Holder && role.Holder->AnimalType() == animal; });
        if (found != roleList.end()) {
            Say("the mascot " + Lesson::ToString(type) + " may not be used; it stays away");
            roleList.erase(found);
        }
    }
    // Roles without a mascot never come either.
    std::erase_if(roleList, [](const Role& role) { return !role.Holder; });
    if (roleList.empty()) Say("no customer may come: the cones are filled at the counter");
    // Shuffled only after the removals, because the entries are positions in the final roleList.
    roleShuffle = MathTools::Shuffle(static_cast<int>(roleList.size()));
    if (auto* tap = TheTapActivity()) {
        tap->OnSucc = [this](TapObject*, std::function<void()> next) { OnRight(std::move(next)); };
        tap->OnFail = [this](TapObject*, std::function<void()> next) { OnWrong(std::move(next)); };
    }
    ShowPinyin();
    _waitingForVerify = false;
}

// Returns null when no customer can come, and callers then go on without a mascot. The index
// starts over at 0 once every customer has had a turn, so this call may change curRoleIndex. The
// pointer refers into roleList and is valid only while that list is left unchanged.
IcecreamSceneCtrl::Role* IcecreamSceneCtrl::CurrentRole() {
    if (roleShuffle.empty() || roleList.empty()) return nullptr;
    if (curRoleIndex >= static_cast<int>(roleShuffle.size())) curRoleIndex = 0;
    const int at = roleShuffle[static_cast<size_t>(curRoleIndex)];
    if (at < 0 || at >= static_cast<int>(roleList.size())) return nullptr;
    return &roleList[static_cast<size_t>(at)];
}

int IcecreamSceneCtrl::CurrentOrderSize() const {
    // With sizes 1, 2, 3 and a curRoleIndex of 4, the clamp picks position 2, an order of three
    // scoops.
    if (roleNumArr.empty()) return 1;
    // Past the split (more customers than orders) the last order size goes on.
    return roleNumArr[static_cast<size_t>(std::clamp(curRoleIndex, 0, static_cast<int>(roleNumArr.size()) - 1))];
}

void IcecreamSceneCtrl::ShowPinyin() {
    const auto* character = sceneControlData.mCharacter();
    if (character && pinyinText) pinyinText->SetText(character->PinyinWithTone());
}

void IcecreamSceneCtrl::StartGame() { StartCoroutine(StartRoutine()); }

engine::Routine IcecreamSceneCtrl::StartRoutine() {
    Log("StartGame");
    while (_waitingForVerify) co_await engine::NextFrame();
    // Any other value means that an order is still being filled, so the same customer and cone
    // stay for this round.
    if (curBallIndex == -1) {
        auto customer = NewCustomer();
        co_await customer;
    }
    ShowPinyin();
    if (TextGO) {
        TextGO->SetActive(true);
        _tweeners.push_back(tween::Scale(TextGO->transform(), engine::Vector3::one(), 0.5f).SetEase(tween::Ease::OutBack));
    }
    if (const auto* character = sceneControlData.mCharacter()) character->PlaySound();
    co_await engine::WaitForSeconds(0.5f);
    // Opened only now, after the walk-in and the sign's 0.5 s of growth, and before listeners hear
    // that the game has started.
    canTapPinyin = true;
    Raise(OnGameStarted);
}

engine::Routine IcecreamSceneCtrl::NewCustomer() {
    // Set before the first wait, so the counter counts as taken from here on and the first scoop
    // goes to slot 0.
    curBallIndex = 0;
    Role* role = CurrentRole();
    Say("customer " + std::to_string(curRoleIndex + 1) + (role && role->Holder ? " (" + Lesson::ToString(role->Holder->AnimalType()) + ")" : std::string()) +
        " orders " + std::to_string(CurrentOrderSize()) + (CurrentOrderSize() == 1 ? " scoop" : " scoops"));
    if (role && role->Holder) {
        try {
            co_await role->Holder->LoadAnimal(true);
        } catch (const std::exception& error) {
            // The customer comes without its figure; the cones are filled all the same.
            Say(std::string("a customer's mascot did not load: ") + error.what());
        }
        // The mascot may still stand where an earlier walk-out left it, so it is moved back before
        // WalkIn begins.
        role->Holder->transform()->SetPosition(startPosition);
    }
    // Clears away the cone that EndRoutine parked here for the previous customer. Taking each
    // child off its parent is what lowers childCount, so the loop ends even if Destroy takes
    // effect later.
    if (MiddleLayer)
        while (MiddleLayer->childCount() > 0) {
            auto* old = MiddleLayer->GetChild(0)->gameObject();
            old->transform()->SetParent(nullptr, false);
            engine::Destroy(old);
        }
    if (role && role->WalkIn) {
        role->WalkIn->StartInteract(nullptr);
        // Waits out the whole walk so that the greeting comes on arrival.
        co_await engine::WaitForSeconds(role->WalkIn->GetDuration());
    }
    if (role && role->Holder) {
        role->Holder->PlayAnimalAnimation("Wave");
        if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(role->Holder->AnimalType(), AnimalToneType::Hi);
    }
    // Both are dropped before the new cone is built; if a prefab or layout is absent, later steps
    // find null and not the last customer's objects.
    coneTran = nullptr;
    curBallTranList = nullptr;
    if (!conePrefabList.empty()) {
        // The drawn number is used directly as an index, so the upper bound must remain exclusive.
        auto* prefab = conePrefabList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(conePrefabList.size())))].get();
        if (auto* cone = prefab ? CommonUtils::CopyGameObjec(prefab) : nullptr) {
            cone->SetActive(true);
            coneTran = cone->transform();
            if (BackLayer) coneTran->SetParent(BackLayer.get(), true);
            if (IcecreamShowPos) {
                _tweeners.push_back(tween::Move(coneTran.get(), IcecreamShowPos->position(), 1.0f).SetEase(tween::Ease::OutBack));
                coneTran->SetParent(IcecreamShowPos.get(), true);
            }
        }
    }
    // Layouts are stored by order size less one: an order of three scoops uses list 2.
    auto* layout = ballPosManager ? ballPosManager->GetTransformList(CurrentOrderSize() - 1) : nullptr;
    auto* ballPosition = coneTran ? coneTran->Find("BallPosition") : nullptr;
    if (layout && ballPosition) {
        // The slots are copied under the cone itself, so scoops placed on them travel along when
        // the cone is handed over.
        auto* slots = engine::Instantiate(layout->gameObject(), ballPosition, false);
        slots->SetActive(true);
        auto* group = slots->GetComponent<engine::SortingGroup>();
        if (!group) group = slots->AddComponent<engine::SortingGroup>();
        group->SetSortingOrder(1);
        CommonUtils::Normalize(slots->transform());
        curBallTranList = slots->GetComponent<TransformList>();
    } else {
        Say("no scoop slots for an order of " + std::to_string(CurrentOrderSize()));
    }
}

// Reacts to a right tap and passes control back through next, without waiting for the sound or the
// animation. The scoop is not dropped here but in EndRoutine.
void IcecreamSceneCtrl::OnRight(std::function<void()> next) {
    if (const auto* character = sceneControlData.mCharacter()) character->PlaySound();
    if (Role* role = CurrentRole(); role && role->Holder) {
        const auto type = role->Holder->AnimalType();
        // This mascot laughs with a clip from the general sound player; the others cheer through
        // the animal sound helper.
        if (type == Lesson::LessonAnimalType::Tobrik) {
            role->Holder->PlayAnimalAnimation("Laugh");
            Play(TobrikLaugh);
        } else {
            role->Holder->PlayAnimalAnimation("Happy");
            if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(type, AnimalToneType::Yeah);
        }
    }
    if (next) next();
}

// Needs no character sound; as in OnRight, next is called even when there is no customer to react.
void IcecreamSceneCtrl::OnWrong(std::function<void()> next) {
    if (Role* role = CurrentRole(); role && role->Holder) {
        role->Holder->PlayAnimalAnimation("Incorrect");
        if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(role->Holder->AnimalType(), AnimalToneType::Confused);
    }
    if (next) next();
}

void IcecreamSceneCtrl::EndGame() {
    Log("EndGame");
    canTapPinyin = false;
    StartCoroutine(EndRoutine());
}

// Finishes one round. For an order of two, the first round fills slot 0, raises the count to 1 and
// returns early with the customer still waiting. The next fills slot 1, reaches 2 and goes on to
// the topping, hand-over and walk-out.
engine::Routine IcecreamSceneCtrl::EndRoutine() {
    if (TextGO) {
        // The callback holds its own reference to the sign and does not touch this controller, and
        // it tests the reference before use.
        const engine::Ref<engine::GameObject> sign = TextGO;
        _tweeners.push_back(tween::Scale(TextGO->transform(), MathTools::MinScaleVec3, 0.5f).SetEase(tween::Ease::OutBack).OnComplete([sign] {
            if (sign) sign->SetActive(false);
        }));
    }
    co_await engine::WaitForSeconds(0.5f);
    engine::GameObject* scoop = nullptr;
    // Read before the count goes up, since the number of scoops already placed is also the index
    // of the next free slot.
    engine::Transform* slot = curBallTranList ? curBallTranList->At(curBallIndex) : nullptr;
    if (correctChoice && correctChoice->IcecreamBall && slot)
        scoop = CommonUtils::DoCopyAndJumpTo(correctChoice->IcecreamBall->gameObject(), slot, 0.4f, 0.0f, engine::Vector3::zero());
    // Matches the 0.4 s given to the jump, so the drop sound comes as the scoop lands.
    co_await engine::WaitForSeconds(0.4f);
    Play(DropSound);
    ++curBallIndex;
    Say("scoop " + std::to_string(curBallIndex) + " of " + std::to_string(CurrentOrderSize()) + " on the cone");
    if (curBallIndex < CurrentOrderSize()) {
        Raise(OnGameEnd);
        co_return;
    }
    // Without a scoop copy there is nothing to decorate, but the cone is still handed over.
    if (auto* ball = scoop ? scoop->GetComponent<IcecreamBall>() : nullptr) PlayTopping(ball);
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::WaitForSeconds(0.5f);
    Role* role = CurrentRole();
    if (role && role->Hand && coneTran) {
        const engine::Vector3 hand = role->Hand->position();
        // The axes are moved separately so that only the height gets the InBack easing, which
        // bends the path to the hand.
        _tweeners.push_back(tween::MoveX(coneTran.get(), hand.x, 0.5f));
        _tweeners.push_back(tween::MoveY(coneTran.get(), hand.y, 0.5f).SetEase(tween::Ease::InBack));
        _tweeners.push_back(tween::MoveZ(coneTran.get(), hand.z, 0.5f));
        _tweeners.push_back(tween::Scale(coneTran.get(), role->Hand->localScale(), 0.5f));
        co_await engine::WaitForSeconds(0.5f);
        // Checked again because the cone may have gone during the wait.
        if (coneTran) {
            auto* follower = coneTran->gameObject()->AddComponent<Utils::TransformFollower>();
            // From here the cone tracks the hand and so leaves with the customer. MiddleLayer
            // keeps it until NewCustomer clears that layer.
            follower->Target = role->Hand;
            follower->FollowPosition = true;
            if (MiddleLayer) coneTran->SetParent(MiddleLayer.get(), true);
        }
        if (role->Holder) role->Holder->PlayAnimalAnimation("Wave");
        co_await engine::WaitForSeconds(1.5f);
    }
    Say("customer " + std::to_string(curRoleIndex + 1) + " served");
    float walkOut = 0.0f;
    if (role && role->WalkOut) {
        role->WalkOut->StartInteract(nullptr);
        walkOut = role->WalkOut->GetDuration();
    }
    // These two change together, and only after the last use of the current order: -1 makes the
    // next StartRoutine call in a customer, and the raised index decides which one. Both are set
    // before OnGameEnd, whose listeners may start the next round.
    curBallIndex = -1;
    ++curRoleIndex;
    co_await engine::WaitForSeconds(walkOut);
    Raise(OnGameEnd);
}

// One number selects the decoration on the scoop, the logged name and the flying pieces, so
// ShowDeco, Names and the switch have to keep the same order.
void IcecreamSceneCtrl::PlayTopping(IcecreamBall* ball) {
    lastTopping = engine::Random::Range(0, 4);
    ball->ShowDeco(lastTopping);
    static constexpr const char* Names[] = {"kiwi", "strawberry", "cherry", "chocolate roll"};
    Say(std::string("topping: ") + Names[lastTopping]);
    Play(FlySound);
    const engine::Vector3 none = engine::Vector3::zero();
    switch (lastTopping) {
        case 0:
            SendTopping(KiwiPrefab.get(), ball->KiwiNode1.get(), 0.0f, none, nullptr);
            SendTopping(KiwiPrefab.get(), ball->KiwiNode2.get(), 0.0f, none, nullptr);
            break;
        case 1: SendTopping(StrawberryPrefab.get(), ball->StrawberryNode.get(), 0.0f, none, nullptr); break;
        case 2: SendTopping(CherryPrefab.get(), ball->CherryNode.get(), 0.0f, none, nullptr); break;
        default:
            SendTopping(ChocolateRollPrefab.get(), ball->ChocolateRollNode1.get(), 0.0f, none, nullptr);
            SendTopping(ChocolateRollPrefab.get(), ball->ChocolateRollNode2.get(), 0.0f, none, nullptr);
            // Sprinkles get delays of 0.65, 0.8, 0.95, 1.1 and 1.25 s and a random offset each, so
            // they scatter one by one. Colours repeat when the list is short: three colours are
            // used as 0, 1, 2, 0, 1.
            for (int k = 0; k < SprinkleCount; ++k) {
                const engine::Vector3 offset{engine::Random::Range(-0.66f, 0.55f), engine::Random::Range(-0.5f, 0.5f), 0.0f};
                const engine::Color* colour =
                    CandyColorList.empty() ? nullptr : &CandyColorList[static_cast<size_t>(k) % CandyColorList.size()];
                SendTopping(SugarPrefab.get(), ball->CandyNode.get(), SprinkleDelay(k), offset, colour);
            }
            break;
    }
}

void IcecreamSceneCtrl::SendTopping(engine::GameObject* prefab, engine::Transform* node, float delay, const engine::Vector3& offset,
                                    const engine::Color* colour) {
    // A piece without its prefab or landing node is left out, and the other pieces of the topping
    // still fly.
    if (!prefab || !node) return;
    auto* topping = CommonUtils::DoCopyAndJumpTo(prefab, node, 0.5f, delay, offset);
    if (!topping) return;
    topping->SetActive(true);
    // A null colour keeps the look of the prefab. Inactive children are meant to be tinted too,
    // hence the true.
    if (colour)
        for (auto* renderer : topping->GetComponentsInChildren<engine::vector::VectorRenderer>(true)) renderer->SetColor(*colour);
}

void IcecreamSceneCtrl::ReloadGame() { StartCoroutine(ReloadRoutine()); }

// Starts the scoops 0.2 s apart. Turning a label takes 0.5 s, so the last ones can still be moving
// when OnGameReloaded is raised.
engine::Routine IcecreamSceneCtrl::ReloadRoutine() {
    Log("ReloadGame");
    for (const auto& choice : ChoiceList) {
        if (!choice) continue;
        choice->DoReload();
        co_await engine::WaitForSeconds(0.2f);
    }
    Raise(OnGameReloaded);
}

void IcecreamSceneCtrl::OnDestroy() {
    // Stops the sign and cone tweens that are still running when the scene goes away; finished
    // ones are passed over.
    for (auto& tweener : _tweeners)
        if (tweener.IsActive()) tweener.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::Minigame
