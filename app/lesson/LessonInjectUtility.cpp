/*
 * Carries out the steps that item injectors share: it turns character ids into Character pointers,
 * chooses or repeats them, and shows them on glyphs, cards and set-up components. The functions
 * are static and keep nothing between calls, so data passes only through arguments and results.
 * Lists hold plain pointers, which this code neither owns nor frees. Gaps such as null targets,
 * unknown ids or empty asset lists are skipped, some with a logged error, so that one bad entry
 * does not stop the rest.
 */
#include "app/lesson/LessonInjectUtility.h"

#include <algorithm>
#include <exception>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "TBFramework/common/RandomList.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonAssetInjector.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/MathTools.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

// The coroutine runs on the DelayInvoker instance rather than on the creator. If either argument
// is null the glyph stays as it was.
void LessonInjectUtility::SetupCreator(SVGCharacter::SVGCharacterCreator* creator, const Character* character) {
    if (!creator || !character) return;
    ::DelayInvoker::Instance()->StartCoroutine(creator->Setup(character->VisualAsset, "", true, {}));
}

void LessonInjectUtility::SetupCard(CharacterCard* card, const Character* character) {
    if (card && character) card->Setup(character);
}

void LessonInjectUtility::ForceSetups(const std::vector<engine::Ref<engine::Component>>& setups, const Character* character) {
    if (!character) return;
    for (const auto& component : setups) {
        // dynamic_cast gives null both for an empty slot and for a component that is no
        // ILessonSetup, so this one test skips either.
        if (auto* setup = dynamic_cast<ILessonSetup*>(component.get())) setup->ForceSetup(character->ID);
    }
}

// The result can be shorter than ids, so positions need not match: of {5, 999, 7} with 999
// unknown, 7 ends up at index 1. Repeated ids stay repeated. owner serves only as the prefix of
// the log line.
LessonInjectUtility::Characters LessonInjectUtility::Lookup(const std::vector<int>& ids, const char* owner) {
    Characters characters;
    for (int id : ids) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(id, character) && character) {
            characters.push_back(character);
        } else {
            engine::Debug::LogError(std::string(owner) + ": no character " + std::to_string(id));
        }
    }
    return characters;
}

LessonInjectUtility::Characters LessonInjectUtility::Cyclic(const Characters& list, int count) {
    Characters result;
    // Also keeps the modulo below from dividing by zero.
    if (list.empty()) return result;
    // Three entries and a count of 5 give indices 0, 1, 2, 0, 1. A count of zero or less gives an
    // empty list.
    for (int i = 0; i < count; ++i) result.push_back(list[static_cast<size_t>(i) % list.size()]);
    return result;
}

// The list is taken by value, so the shuffle leaves the caller's order alone. Shuffling has to
// come before the cut; otherwise the same leading entries would be chosen every time. A negative
// count cuts nothing and returns the whole list shuffled.
LessonInjectUtility::Characters LessonInjectUtility::PickRandom(Characters list, int count) {
    Utils::MathTools::DoShuffle(list);
    if (count >= 0 && static_cast<size_t>(count) < list.size()) list.resize(static_cast<size_t>(count));
    return list;
}

// Compares addresses, not ids or contents.
bool LessonInjectUtility::Contains(const Characters& list, const Character* character) {
    return std::find(list.begin(), list.end(), character) != list.end();
}

void LessonInjectUtility::SwapPositions(const std::vector<engine::Transform*>& transforms) {
    std::vector<engine::Component*> components;
    for (auto* t : transforms) {
        if (t) components.push_back(t);
    }
    Utils::CommonUtils::SwitchPosition(components, true);
}

engine::Task<void> LessonInjectUtility::ShowRadicalParts(SVGCharacter::SVGCharacterCreator* radicalStrokes,
                                                         SVGCharacter::SVGCharacterCreator* otherPartStrokes,
                                                         SVGCharacter::SVGCharacterCreator* whole,
                                                         std::shared_ptr<const SVGCharacter::SVGCharacterData> data,
                                                         std::vector<engine::Ref<engine::Component>> setups, const Character* character) {
    // The references are made before the first wait, and each is tested only when its turn comes.
    // data and setups are by-value parameters, so the coroutine keeps them across the waits;
    // character is a bare pointer and must outlive the task. data must not be null when any stroke
    // creator is set.
    engine::Ref<SVGCharacter::SVGCharacterCreator> radical(radicalStrokes), other(otherPartStrokes), all(whole);
    if (radical) co_await radical->Setup(data, data->RadicalStrokes);
    if (other) co_await other->Setup(data, data->OtherPartStrokes);
    if (all) co_await all->Setup(data, "");
    ForceSetups(setups, character);
}

engine::Task<std::string> LessonInjectUtility::AwaitAll(std::vector<engine::Task<void>> tasks) {
    std::string failures;
    for (auto& task : tasks) {
        try {
            // The try block surrounds a single task, so a failure is noted and the following tasks
            // are still awaited. Failures "a" and "b" come back as "a, b". Only exceptions derived
            // from std::exception are collected; another kind leaves the loop.
            co_await task;
        } catch (const std::exception& error) {
            failures += std::string(failures.empty() ? "" : ", ") + error.what();
        }
    }
    co_return failures;
}

// Not a coroutine: the result is set before the task is handed out, so the caller gets one that
// has already completed.
engine::Task<void> LessonInjectUtility::Done() {
    engine::TaskCompletionSource<void> done;
    done.TrySetResult();
    return done.GetTask();
}

void LessonInjectUtility::InjectAssets(const std::vector<AssetSlot>& slots, const std::vector<InjectAsset>& correctAssets,
                                       const std::vector<InjectAsset>& jamAssets, const std::string& owner) {
    // Both bags are built anew on each call and shared by all its slots, so nothing about earlier
    // draws carries over to the next call.
    TBCommon::RandomList<InjectAsset> correctBag(correctAssets);
    TBCommon::RandomList<InjectAsset> jamBag(jamAssets);
    for (const auto& slot : slots) {
        // Skipped before the draw, so a slot without an injector takes nothing from a bag.
        if (!slot.injector) continue;
        auto& bag = slot.correct ? correctBag : jamBag;
        if (bag.GetSource().empty()) {
            engine::Debug::LogError(owner + ": no asset for a " + (slot.correct ? "correct" : "jam") + " item");
            continue;
        }
        slot.injector->Inject(bag.GetAny().AssetPrefab());
    }
}

}  // namespace TB::QL::Lesson
