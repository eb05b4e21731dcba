/*
 * Loads the animals under a parent in two waves and picks out the tobriks and nubos. Holders are
 * split into the first of each uncached type and the rest, and Collect drains the first wave
 * completely before the second starts. Both waves add to the same member lists, which are handed
 * out and emptied at the end, so one load has to finish before another begins on the same helper.
 */
#include "app/lesson/LoadAnimalAsyncHelper.h"

#include <algorithm>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonTobrik.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

namespace {

bool CurrentLessonIsPractice() {
    LessonInfo info;
    return LessonConfigsContainer::GetLessonInfo(DataManagement::RuntimeDataManager::CurrentLessonID(), info) &&
           info.MyLessonType == LessonType::Practice;
}

}  // namespace

engine::Task<LoadAnimalAsyncHelper::Data> LoadAnimalAsyncHelper::LoadAnimalsAsync(engine::GameObject* parent) {
    _holders.clear();
    std::vector<LessonAnimalHolder*> firsts;
    std::vector<LessonAnimalHolder*> followers;
    std::vector<LessonAnimalType> seen;
    if (parent) {
        for (auto* holder : parent->GetComponentsInChildren<LessonAnimalHolder>(true)) {
            _holders.emplace_back(holder);
            const auto type = holder->AnimalType();
            // With nothing cached, holders of types Tobrik, Tobrik, Nubo make the first and third
            // firsts and the second a follower; with Tobrik cached already, both its holders would
            // follow.
            const bool follower = std::find(seen.begin(), seen.end(), type) != seen.end() ||
                                  LessonAnimalHolder::prefabCache().contains(type);
            (follower ? followers : firsts).push_back(holder);
            seen.push_back(type);
        }
    }
    const bool lite = CurrentLessonIsPractice();
    for (const auto* group : {&firsts, &followers}) {
        std::vector<engine::Task<LessonAnimal*>> loads;
        for (auto* holder : *group) loads.push_back(holder->LoadAnimalAsync(lite));
        auto collecting = Collect(std::move(loads));
        co_await collecting;
    }
    Data data{tobriks, nubos};
    tobriks.clear();
    nubos.clear();
    co_return data;
}

engine::Task<void> LoadAnimalAsyncHelper::Collect(std::vector<engine::Task<LessonAnimal*>> loads) {
    // Takes loads as they complete, so the lists are in completion order, not holder order; a
    // frame passes only when none is ready.
    while (!loads.empty()) {
        auto finished = std::find_if(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); });
        if (finished == loads.end()) {
            co_await engine::NextFrame();
            continue;
        }
        // Copied out first, since erase destroys the element the iterator points at.
        auto load = *finished;
        loads.erase(finished);
        LessonAnimal* animal = load.Result();  // a failed load fails the whole collection
        if (!animal) continue;
        const auto type = animal->Type();
        if (type == LessonAnimalType::Tobrik) {
            tobriks.push_back(dynamic_cast<LessonTobrik*>(animal));
        } else if (type == LessonAnimalType::Nubo || type == LessonAnimalType::NuboCrawl) {
            nubos.push_back(animal);
        }
    }
}

void LoadAnimalAsyncHelper::UnloadAnimals() {
    for (const auto& holder : _holders) {
        // A holder may have been destroyed since the load, which empties its Ref.
        if (holder) holder->UnloadAnimal();
    }
}

}  // namespace TB::QL::Lesson
