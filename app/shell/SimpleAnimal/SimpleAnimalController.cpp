/*
 * Supplies dressed animal figures, reusing returned ones where it can. A request first searches
 * the pool for the same data and load type; failing that, it loads the template and ten pictures
 * side by side, then instantiates and dresses a new figure. A returned figure is switched off,
 * reset and listed under the data its view reports. The pool is three parallel lists sharing one
 * index, so they must change together. The templates themselves are built in code and have to be
 * registered before the first request.
 */
#include "app/shell/SimpleAnimal/SimpleAnimalController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/shell/SimpleAnimal/ClickableSimpleAnimalView.h"
#include "app/shell/SimpleAnimal/SimpleAnimalView.h"
#include "app/utils/AnimationEventHandler.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Format.h"

namespace TB::QL::SimpleAnimal {
namespace {

// Set on the first call of Instance, so a static-state reset empties a controller that exists and
// never creates one just to empty it.
SimpleAnimalController* instance = nullptr;
constexpr float CheerSeconds = 1.0f;

const engine::StaticStateReset reset("TB::QL::SimpleAnimal::SimpleAnimalController", [] {
    if (instance) instance->DisposeAssetField();
});

// The picture's name when the content has it, else empty.
std::string Picture(const std::string& path) { return engine::TextureCache::Find(path) ? path : std::string(); }

}  // namespace

// The controller is a function-local static, so one object serves all callers until the process
// ends.
SimpleAnimalController& SimpleAnimalController::Instance() {
    static SimpleAnimalController controller;
    instance = &controller;
    return controller;
}

// Looks the pictures up at once, within the call. With a type whose name is Bear, the arm's path
// is SimpleAnimal/Character/Bear/Arm_Bear; a picture the content lacks gives an empty name.
SimpleAnimalCharacterVisualData SimpleAnimalController::CharacterVisual(SimpleAnimalType type) {
    const std::string name = ToString(type);
    auto part = [&name](const char* kind) { return Picture(engine::Format("SimpleAnimal/Character/{0}/{1}_{0}", name, kind)); };
    return {type, part("Arm"), part("Body"), part("Face"), part("Leg")};
}

// With a top named 01, the first path is SimpleAnimal/Clothes/Top/Top_01/Outfit_Top_01_Body_1. The
// values follow the field order of the result, which GetAnimal's picture list repeats.
SimpleAnimalClothesVisualData SimpleAnimalController::ClothesVisual(const SimpleAnimalData& data) {
    const std::string top = "SimpleAnimal/Clothes/Top/Top_" + data.TopName + "/Outfit_Top_" + data.TopName;
    // The bottom folder has no underscore after "Bot".
    const std::string bottom = "SimpleAnimal/Clothes/Bot/Bot" + data.BottomName + "/Outfit_Bot_" + data.BottomName;
    return {Picture(top + "_Body_1"), Picture(top + "_Body"),  Picture(top + "_Arm"),
            Picture(bottom + "_Base_1"), Picture(bottom + "_Base"), Picture(bottom + "_Leg")};
}

// Hands out the first usable figure with equal data and the same load type, switched on and no
// longer listed, or null when there is none.
engine::GameObject* SimpleAnimalController::TakeFromPool(const SimpleAnimalData& data, SimpleAnimalLoadType loadType) {
    for (size_t i = 0; i < _animalPool.size(); ++i) {
        // A pooled figure destroyed meanwhile stays listed and is passed over; so is one due to go
        // at the frame's end, which the requester would otherwise lose under its hands.
        if (!_animalPool[i] || _animalPool[i]->IsDestroyRequested() || !(_poolDataList[i] == data) ||
            _poolTypeList[i] != loadType)
            continue;
        engine::GameObject* figure = _animalPool[i].get();
        figure->SetActive(true);
        // The same index leaves all three lists; missing one would pair the later figures with
        // another figure's data.
        _animalPool.erase(_animalPool.begin() + static_cast<std::ptrdiff_t>(i));
        _poolDataList.erase(_poolDataList.begin() + static_cast<std::ptrdiff_t>(i));
        _poolTypeList.erase(_poolTypeList.begin() + static_cast<std::ptrdiff_t>(i));
        return figure;
    }
    return nullptr;
}

namespace {

// One asset load: the template, or a picture's name when the content has it. Like the engine's
// asynchronous loads, a request answers on a later frame, never within the call.
engine::Task<const engine::Prefab*> LoadTemplate(const char* path) {
    co_await engine::NextFrame();
    co_return engine::Resources::LoadPrefab(path);
}
// The path is taken by value because the load resumes on a later frame, when the caller's string
// is gone.
engine::Task<std::string> LoadPicture(std::string path) {
    co_await engine::NextFrame();
    co_return Picture(path);
}

}  // namespace

// Answers at once from the pool, otherwise after the loads have finished. The data is a copy,
// since the caller's object may not last across the waits. The result is null when the template is
// missing or has no animal view.
engine::Task<engine::GameObject*> SimpleAnimalController::GetAnimal(SimpleAnimalData data, SimpleAnimalLoadType loadType) {
    if (engine::GameObject* pooled = TakeFromPool(data, loadType)) co_return pooled;

    // Clickable figures use slot 1 and all others slot 0; Build computes the same index.
    const auto slot = static_cast<size_t>(loadType == SimpleAnimalLoadType::Clickable);
    const char* path = loadType == SimpleAnimalLoadType::Clickable ? ClickableTemplatePath : SimpleTemplatePath;
    engine::Task<const engine::Prefab*> templateLoad;
    // When the template is already held, the task stays invalid, and the checks below treat it as
    // nothing to wait for.
    if (!_templates[slot]) templateLoad = LoadTemplate(path);
    // The paths are the content's; the loads answer the picture when it is there.
    const std::string name = ToString(data.AnimalType);
    auto part = [&name](const char* kind) { return engine::Format("SimpleAnimal/Character/{0}/{1}_{0}", name, kind); };
    const std::string top = "SimpleAnimal/Clothes/Top/Top_" + data.TopName + "/Outfit_Top_" + data.TopName;
    const std::string bottom = "SimpleAnimal/Clothes/Bot/Bot" + data.BottomName + "/Outfit_Bot_" + data.BottomName;
    std::vector<engine::Task<std::string>> pictures;
    // The position in this list is the only link between a picture and its use: 0 to 3 are the
    // character's arm, body, face and leg, 4 to 6 the top, 7 to 9 the bottom. Reordering it means
    // changing the result calls below as well.
    for (const std::string& picture : {part("Arm"), part("Body"), part("Face"), part("Leg"), top + "_Body_1", top + "_Body",
                                       top + "_Arm", bottom + "_Base_1", bottom + "_Base", bottom + "_Leg"}) {
        // All loads are started before any is waited for, so they run side by side.
        pictures.push_back(LoadPicture(picture));
    }
    auto allDone = [&] {
        if (templateLoad.IsValid() && !templateLoad.IsCompleted()) return false;
        for (const auto& load : pictures)
            if (!load.IsCompleted()) return false;
        return true;
    };
    while (!allDone()) {
        // Polls in real time, so a game stopped through its time scale does not hold the figure
        // back. The figure can come up to one poll interval after the last load ends.
        engine::WaitForSecondsRealtime poll(LoadPollSeconds);
        co_await poll;
    }
    // Kept for later requests, which then load only pictures. It must be stored before Build,
    // which reads the slot.
    if (templateLoad.IsValid()) _templates[slot] = templateLoad.Result();
    // A failed load counts as a picture the content lacks: that part gets an empty name and the
    // figure is still built.
    auto result = [&](size_t i) { return pictures[i].IsCompletedSuccessfully() ? pictures[i].Result() : std::string(); };
    const SimpleAnimalCharacterVisualData loadedCharacter{data.AnimalType, result(0), result(1), result(2), result(3)};
    const SimpleAnimalClothesVisualData loadedClothes{result(4), result(5), result(6), result(7), result(8), result(9)};
    co_return Build(data, loadType, loadedCharacter, loadedClothes);
}

// Instantiates the held template and dresses it. The data is cached on the view because
// RecycleAnimal later reads it back as the figure's pool key.
engine::GameObject* SimpleAnimalController::Build(const SimpleAnimalData& data, SimpleAnimalLoadType loadType,
                                                  const SimpleAnimalCharacterVisualData& character,
                                                  const SimpleAnimalClothesVisualData& clothes) {
    const auto slot = static_cast<size_t>(loadType == SimpleAnimalLoadType::Clickable);
    const engine::Prefab* prefab = _templates[slot];
    engine::GameObject* figure = prefab ? prefab->Instantiate(nullptr) : nullptr;
    // The search includes inactive children, so a view that is switched off is found too.
    auto* view = figure ? figure->GetComponentInChildren<SimpleAnimalView>(true) : nullptr;
    if (!view) {
        const char* path = loadType == SimpleAnimalLoadType::Clickable ? ClickableTemplatePath : SimpleTemplatePath;
        engine::Debug::LogError(engine::Format("SimpleAnimalController: the figure template {0} is missing.", path));
        // A figure without a view cannot be dressed or pooled, so it is removed before null is
        // returned.
        if (figure) engine::Destroy(figure);
        return nullptr;
    }
    auto* clickable = loadType == SimpleAnimalLoadType::Clickable ? figure->GetComponent<ClickableSimpleAnimalView>() : nullptr;
    // Goes through the clickable view so that the tap is bound as well; it passes both calls on to
    // the same inner view.
    if (clickable) {
        clickable->Initialize(character, clothes);
        clickable->CacheData(data, loadType);
    } else {
        view->Initialize(character, clothes);
        view->CacheData(data, loadType);
    }
    return figure;
}

// Takes back a figure for reuse. Null and objects without an animal view are ignored and left as
// they are.
void SimpleAnimalController::RecycleAnimal(engine::GameObject* figure) {
    if (!figure) return;
    auto* view = figure->GetComponentInChildren<SimpleAnimalView>(true);
    if (!view) return;
    figure->SetActive(false);
    // Detached first, so that the local values set next are no longer relative to the requester's
    // parent. Position, rotation and scale are all reset because the next requester may get the
    // figure straight from the pool.
    figure->transform()->SetParent(nullptr, false);
    figure->transform()->SetLocalPosition(engine::Vector3::zero());
    figure->transform()->SetLocalRotation(engine::Quaternion::identity());
    figure->transform()->SetLocalScale(engine::Vector3::one());
    // Given back twice, a figure is still pooled once: two requests must never get the same one.
    for (const auto& pooled : _animalPool)
        if (pooled.get() == figure) return;
    _animalPool.emplace_back(figure);
    // The key comes from the view and not from the caller, so a figure is listed under what it was
    // dressed as. The three appends keep the lists aligned.
    _poolDataList.push_back(view->AnimalData());
    _poolTypeList.push_back(view->LoadType());
}

void SimpleAnimalController::RegisterTemplates() {
    // A figure of sprite parts, back to front: legs, bottom, body, top, arms, face.
    auto build = [](engine::Transform* parent, const char* name) {
        auto* root = engine::GameObject::Create(name, parent);
        auto* view = root->AddComponent<SimpleAnimalView>();
        // Restarts at 0 for each figure and grows with every part, so the order of the calls below
        // is the drawing order: the legs get 0 and 1, the body 6 and the face 13. A part inserted
        // between them moves all later ones forward.
        int order = 0;
        auto part = [&](const char* partName, float x, float y) {
            auto* go = engine::GameObject::Create(partName, root->transform());
            go->transform()->SetLocalPosition(engine::Vector3(x, y, 0.0f));
            auto* sprite = go->AddComponent<engine::SpriteRenderer>();
            sprite->SetSortingOrder(order++);
            return engine::Ref<engine::SpriteRenderer>(sprite);
        };
        // Braced lists are evaluated from left to right, so the left part always gets the lower
        // order.
        view->_legs = {part("LegL", -0.3f, -1.0f), part("LegR", 0.3f, -1.0f)};
        view->_bottomLegs = {part("BottomLegL", -0.3f, -1.0f), part("BottomLegR", 0.3f, -1.0f)};
        view->_bottomBackground = part("BottomBackground", 0.0f, -0.6f);
        view->_bottomForeground = part("BottomForeground", 0.0f, -0.6f);
        view->_body = part("Body", 0.0f, 0.0f);
        view->_topBackground = part("TopBackground", 0.0f, 0.0f);
        view->_topForeground = part("TopForeground", 0.0f, 0.0f);
        view->_arms = {part("ArmL", -0.6f, 0.1f), part("ArmR", 0.6f, 0.1f)};
        view->_topArms = {part("TopArmL", -0.6f, 0.1f), part("TopArmR", 0.6f, 0.1f)};
        view->_face = part("Face", 0.0f, 0.9f);
        view->_animalSoundPlayer = TBCommon::SoundPlayer::Create(engine::GameObject::Create("SoundPlayer", root->transform()),
                                                                 {"Sounds/Lists/SimpleAnimalSounds"}, false);
        // On the root beside the animation, because the cheer clip looks for this handler on the
        // object it animates.
        auto* events = root->AddComponent<Utils::AnimationEventHandler>();
        view->_eventHandler = events;
        auto* animation = root->AddComponent<engine::Animation>();
        // Idle breathes; Cheer hops once and reports its end, as the clip's event would.
        animation->AddClip(std::make_shared<engine::AnimationClip>(
                               SimpleAnimalView::IdleState, 2.0f,
                               [](engine::GameObject& target, float time) {
                                   // The scale swings between 1.02 at 0.5 seconds and 0.98 at 1.5,
                                   // and is back at 1 after the clip's 2 seconds, so the loop has
                                   // no visible jump.
                                   const float s = 1.0f + 0.02f * std::sin(time * std::numbers::pi_v<float>);
                                   target.transform()->SetLocalScale(engine::Vector3(s, s, 1.0f));
                               },
                               engine::WrapMode::Loop),
                           SimpleAnimalView::IdleState);
        animation->AddClip(std::make_shared<engine::AnimationClip>(
                               SimpleAnimalView::CheerState, CheerSeconds,
                               [](engine::GameObject& target, float time) {
                                   // The height is 0 at the start, 0.4 at half a second and about
                                   // 0 again at one second. The min keeps a sample beyond the end
                                   // at that last value instead of sending the body below its
                                   // place.
                                   const float hop = 0.4f * std::sin(std::min(time / CheerSeconds, 1.0f) * std::numbers::pi_v<float>);
                                   // Found by name, so it must match the part name given above;
                                   // the resting place of that part is the origin.
                                   auto* body = target.transform()->Find("Body");
                                   if (body) body->SetLocalPosition(engine::Vector3(0.0f, hop, 0.0f));
                                   if (time >= CheerSeconds) {
                                       // Tells the handler which state has ended, under the same
                                       // name the clip is registered with.
                                       if (auto* handler = target.GetComponent<Utils::AnimationEventHandler>())
                                           handler->OnAnimationFinish(SimpleAnimalView::CheerState);
                                   }
                               },
                               engine::WrapMode::Once),
                           SimpleAnimalView::CheerState);
        // Idle is what the figure plays until another state is asked for.
        animation->SetDefaultClip(SimpleAnimalView::IdleState);
        view->_animalAnimator = animation;
        return root;
    };
    // The same figure with tap handling on its root, where Build looks for the clickable view. The
    // tap itself is bound later, in that view's Initialize.
    auto buildClickable = [build](engine::Transform* parent) {
        auto* root = build(parent, "ClickableSimpleAnimal");
        auto* clickable = root->AddComponent<ClickableSimpleAnimalView>();
        clickable->_animalView = root->GetComponent<SimpleAnimalView>();
        // Centred on the root, the box reaches 0.8 to each side and 1.3 up and down, which takes
        // in every part's position from the legs at -1.0 to the face at 0.9.
        root->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.6f, 2.6f));
        root->AddComponent<TBCommon::TBRaycastReceiver>();
        clickable->_tapChecker = root->AddComponent<Core::TapChecker>();
        return root;
    };
    // The builder is captured by copy because the registered function is called after this method
    // has returned.
    engine::Resources::RegisterPrefab(SimpleTemplatePath, [build](engine::Transform* parent) { return build(parent, "SimpleAnimal"); });
    engine::Resources::RegisterPrefab(ClickableTemplatePath, buildClickable);
}

// Forgets the templates and the whole pool, so the next request loads its template again. The
// three lists are emptied together to keep their indexes matched.
void SimpleAnimalController::DisposeAssetField() {
    _templates = {};
    _animalPool.clear();
    _poolDataList.clear();
    _poolTypeList.clear();
}

}  // namespace TB::QL::SimpleAnimal
