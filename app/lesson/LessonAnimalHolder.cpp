/*
 * Gets one mascot into the scene and gives it back, by two routes. LoadAnimal instantiates remote
 * content directly, while LoadAnimalAsync clones a template that holders of the same type share
 * through a static cache. Both end in InitializeAnimal, and _instantiatedFromTemplate remembers
 * the route so that UnloadAnimal can undo the right one. Loads span frames, so the code checks
 * after waiting that the holder still exists.
 */
#include "app/lesson/LessonAnimalHolder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonAnimal.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

namespace {

struct TemplateCache {
    std::map<LessonAnimalType, engine::Ref<engine::GameObject>> templates;
    std::map<LessonAnimalType, int> instanceCount;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    // The reset assigns into the same object, so the map reference that LoadThroughCache holds
    // across its waits stays valid; iterators into the map do not.
    static const engine::StaticStateReset reset("LessonAnimalHolder.prefabCache", [] { cache = TemplateCache{}; });
    return cache;
}

// Logs and returns the error instead of throwing it, so the throw stays visible at the call site.
std::runtime_error LoadError(const std::string& message) {
    engine::Debug::LogError(message);
    return std::runtime_error(message);
}

void PlaceAtZero(engine::Transform* child, engine::Transform* parent) {
    child->SetParent(parent, false);
    child->SetLocalPosition(engine::Vector3::zero());
    child->SetLocalRotation(engine::Quaternion::identity());
    child->SetLocalScale(engine::Vector3::one());
}

}  // namespace

LessonAnimal* LessonAnimalHolder::Animal() const { return _animal.get(); }

std::map<LessonAnimalType, engine::Ref<engine::GameObject>>& LessonAnimalHolder::prefabCache() { return Cache().templates; }

// Uses find rather than the index operator, so that asking about a type adds no entry.
int LessonAnimalHolder::InstanceCount(LessonAnimalType type) {
    const auto& counts = Cache().instanceCount;
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
}

std::string LessonAnimalHolder::AnimalAddress(LessonAnimalType type, bool lite) {
    return Common::RemotePackageHelper::GetAnimalPackagePath(ToString(type), lite);
}

engine::Routine LessonAnimalHolder::LoadAnimal(bool forceLoadLiteAnimal) {
    if (_animal) co_return;
    // Becomes empty if the holder is destroyed during the wait below; the members may only be
    // touched after it has been checked.
    engine::Ref<LessonAnimalHolder> self(this);
    const std::string address = AnimalAddress(Type, forceLoadLiteAnimal);
    auto instantiating = RemoteContentsManager::InstantiateContentsAsync(address, nullptr);
    while (!instantiating.IsCompleted()) co_await engine::NextFrame();
    engine::GameObject* instance = instantiating.IsFaulted() ? nullptr : instantiating.Result();
    LessonAnimal* animal = instance ? instance->GetComponent<LessonAnimal>() : nullptr;
    // One exit for three cases: the load failed, the content has no LessonAnimal, or the holder is
    // gone. An instance that was made is released here, since no holder will own it. Only locals
    // are used on this path.
    if (!animal || !self) {
        if (instance) RemoteContentsManager::ReleaseContent(instance);
        throw LoadError("LessonAnimalHolder: no animal could be made from " + address);
    }
    instance->transform()->SetPosition(AnimalLoadPosition);
    PlaceAtZero(instance->transform(), transform());
    _instantiatedFromTemplate = false;
    InitializeAnimal(animal);
}

engine::Task<LessonAnimal*> LessonAnimalHolder::LoadAnimalAsync(bool forceLoadLiteAnimal) {
    if (_animal) return engine::Task<LessonAnimal*>::FromResult(_animal.get());
    // A second call while the first still loads shares its outcome.
    if (_cacheLoad && !_cacheLoad->IsCompleted()) return *_cacheLoad;
    // Reached with no animal and no running load, so a failed load can be tried again, and an
    // unloaded animal can be loaded anew.
    _cacheLoad = LoadThroughCache(forceLoadLiteAnimal);
    return *_cacheLoad;
}

engine::Task<LessonAnimal*> LessonAnimalHolder::LoadThroughCache(bool lite) {
    engine::Ref<LessonAnimalHolder> self(this);
    const LessonAnimalType type = Type;
    const std::string name = ToString(type);
    auto& templates = Cache().templates;
    if (templates.contains(type)) {
        for (;;) {
            // Searched afresh on each pass because the entry can be erased during the wait. A
            // missing entry means the load failed, an empty one that it still runs.
            const auto it = templates.find(type);
            if (it == templates.end()) throw LoadError("LessonAnimalHolder: the template of " + name + " did not load");
            if (it->second) break;
            co_await engine::WaitForSeconds(CachePollSeconds);
        }
    } else {
        // Must happen before the first co_await. If two holders want Kesh, the first adds the
        // empty entry and loads; the second finds it, polls, and clones the same template, which
        // brings the count to 2.
        templates[type];  // loading: other holders of the type wait for this one
        const std::string address = AnimalAddress(type, lite);
        engine::GameObject* loaded = nullptr;
        try {
            auto loading = RemoteContentsManager::InstantiateContentsAsync(address, nullptr);
            loaded = co_await loading;
        } catch (const std::exception& error) {
            // Not rethrown here, so that a failed load also reaches the erase below. An empty
            // entry left behind would keep the waiting holders polling forever.
            engine::Debug::LogException(error);
        }
        if (!loaded || !loaded->GetComponent<LessonAnimal>()) {
            if (loaded) RemoteContentsManager::ReleaseContent(loaded);
            templates.erase(type);
            throw LoadError("LessonAnimalHolder: no template of " + name + " at " + address);
        }
        // The template stays out of play, and outlives scenes while instances of it live.
        loaded->SetActive(false);
        engine::DontDestroyOnLoad(loaded);
        templates[type] = loaded;
    }
    // Checked only after the template is stored, so that holders waiting for it are served even
    // when the one that loaded it is gone.
    if (!self) throw LoadError("LessonAnimalHolder: the holder of " + name + " went away while its animal loaded");
    const auto it = templates.find(type);
    if (it == templates.end() || !it->second) throw LoadError("LessonAnimalHolder: the template of " + name + " was released");
    engine::GameObject* instance = engine::Instantiate(it->second.get(), transform(), false);
    instance->transform()->SetPosition(AnimalLoadPosition);
    ++Cache().instanceCount[type];
    _instantiatedFromTemplate = true;
    // The clone is inactive like its template. It is switched on while still at AnimalLoadPosition
    // and moved into place afterwards.
    instance->SetActive(true);
    PlaceAtZero(instance->transform(), transform());
    auto* animal = instance->GetComponent<LessonAnimal>();
    InitializeAnimal(animal);
    co_return animal;
}

void LessonAnimalHolder::InitializeAnimal(LessonAnimal* animal) {
    if (!animal) return;
    _animal = animal;
    animal->Initialize();
    for (const auto& entry : itemsToAttach) {
        if (!entry.Item) continue;
        // An item that finds no free slot is hidden, or it would stay visible wherever the scene
        // put it.
        if (!animal->AttachItemToHand(entry.SlotToAttach, entry.Item.get())) entry.Item->gameObject()->SetActive(false);
    }
    DoTobrikLoadedLogic();
    // Set before the event, so listeners already see the finished flag and the animal.
    _animalInstantiateFinished = true;
    OnAnimalInstantiateFinish.Invoke(this);
}

void LessonAnimalHolder::UnloadAnimal() {
    // A clone is destroyed and counted down: from 2 to 1 the template stays, from 1 to 0 it is
    // released. Count and template are looked up by Type, so Type must not change while the holder
    // has a clone.
    if (_animal && _instantiatedFromTemplate) {
        engine::Destroy(_animal->gameObject());
        _animal = nullptr;
        auto& cache = Cache();
        int& count = cache.instanceCount[Type];
        // Clamped because a cache reset also clears the counts, and a clone made earlier would
        // otherwise take the number below 0.
        count = std::max(0, count - 1);
        const auto it = cache.templates.find(Type);
        // An empty entry belongs to a load in progress and is left to it.
        if (count == 0 && it != cache.templates.end() && it->second) {
            engine::Debug::Log("Unload Animal " + ToString(Type));
            RemoteContentsManager::ReleaseContent(it->second.get());
            cache.templates.erase(it);
        }
    } else if (_animal) {
        engine::Debug::Log("Unload Animal " + _animal->gameObject()->name());
        RemoteContentsManager::ReleaseContent(_animal->gameObject());
        _animal = nullptr;
    }
    _instantiatedFromTemplate = false;
    _animalInstantiateFinished = false;
}

void LessonAnimalHolder::PlayAnimalAnimation(const std::string& animation) {
    if (_animal) _animal->PlayAnimation(animation);
}

void LessonAnimalHolder::Turn(bool right) {
    auto scale = transform()->localScale();
    // Tobrik faces left at positive x scale, the others face right. Turn(true) therefore gives
    // Tobrik a negative x and Nubo a positive one; fabs makes repeated calls in one direction
    // change nothing.
    const bool positive = right != (Type == LessonAnimalType::Tobrik);
    scale.x = positive ? std::fabs(scale.x) : -std::fabs(scale.x);
    transform()->SetLocalScale(scale);
}

bool LessonAnimalHolder::IsFacingRight() const {
    const float x = transform()->localScale().x;
    return Type == LessonAnimalType::Tobrik ? !(x > 0.0f) : x > 0.0f;
}

void LessonAnimalHolder::OnStart(const std::string& eventName, const std::string& eventParam) {
    if (eventName == "PlayAnimation" && _animal) _animal->PlayAnimation(eventParam);
}

// Without this the instance count would never drop to 0 and the shared template would stay loaded.
void LessonAnimalHolder::OnDestroy() { UnloadAnimal(); }

}  // namespace TB::QL::Lesson
