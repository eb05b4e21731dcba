/*
 * Builds a one-character practice from a template, prepares its activities and plays them in front
 * of the waiting game. CreateInstance comes first, then Initialize must run to its end, and only
 * then DoStart, which shows the teaching board, begins the activities and reports back through the
 * callback. Missing pieces are logged or skipped where the sequence can go on without them.
 */
#include "app/minigames/Practice/CharacterPracticeManager.h"

#include <string>
#include <utility>

#include "app/activities/IActivity.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/Word.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Cards {

CharacterPracticeManager* CharacterPracticeManager::CreateInstance(engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TemplatePath);
    engine::GameObject* instance = prefab ? prefab->Instantiate(parent) : nullptr;
    auto* practice = instance ? instance->GetComponent<CharacterPracticeManager>() : nullptr;
    // Null covers both a missing template and one without the component; the message tells them
    // apart by whether an instance exists. A useless instance is destroyed, so nothing stays under
    // `parent`.
    if (!practice) {
        engine::Debug::LogError(std::string("CharacterPracticeManager: the template ") + TemplatePath +
                                (instance ? " has no CharacterPracticeManager" : " is missing"));
        if (instance) engine::Destroy(instance);
    }
    return practice;
}

engine::Routine CharacterPracticeManager::Initialize(int characterId) {
    _character = characterId;
    // Word pictures and voices come from the pack of the chapter that teaches the character.
    LessonConfigs lesson;
    // `lesson` is read only when the lookup succeeds. Without a lesson the package state stays as
    // it was and the setup goes on.
    if (LessonConfigsContainer::GetConfigsByCharacterId(characterId, lesson)) {
        Word::SetupCurrentPackageState(lesson.Chapter, Common::RemotePackageHelper::IsLessonAssetsInIpa(lesson.ID));
    } else {
        engine::Debug::LogWarning("CharacterPracticeManager: no lesson teaches character " + std::to_string(characterId));
    }
    // The holder is filled before it is handed to the activities below.
    if (_utilsHolder) _utilsHolder->SetUtils(Lesson::LessonUtils::Instance());
    for (auto* setup : GetComponentsInChildren<Lesson::ILessonSetup>(true)) setup->Setup(characterId);
    const Character* character = nullptr;
    // An unknown character does not stop the setup: activities still get the utils and are
    // initialized with the id, but SetCharacter is skipped.
    if (!CharacterDictionary::GetCharacter(characterId, character))
        engine::Debug::LogError("CharacterPracticeManager: no character " + std::to_string(characterId) + " in the dictionary");
    if (!_activityManager) {
        engine::Debug::LogError("CharacterPracticeManager: the practice has no activity manager");
        co_return;
    }
    // The list read next is filled by this search, and the character has to be set before
    // InitializeActivities runs.
    _activityManager->FindActivities();
    for (auto* activity : _activityManager->ActivityList()) {
        auto* characterActivity = dynamic_cast<Lesson::ICharacterActivity*>(activity);
        if (!characterActivity) continue;
        if (character) characterActivity->SetCharacter(*character);
        characterActivity->SetUtils(_utilsHolder.get());
    }
    co_await _activityManager->InitializeActivities(characterId);
    if (_soundPlayer) _soundPlayer->Initialize();
    if (_soundManager) _soundManager->Initialize();
}

void CharacterPracticeManager::DoStart(engine::Transform* gameRoot, std::function<void()> callback) {
    if (gameRoot) {
        // The group gives the whole game one place in the drawing order for as long as the
        // practice lasts; `finish` removes it.
        auto* order = gameRoot->gameObject()->AddComponent<engine::SortingGroup>();
        order->SetSortingLayerID(0);
        order->SetSortingOrder(8);
        _gameRootOrder = order;
    }
    // The group is given up before the callback runs, so the caller may take the game over from
    // there. The closures keep a plain `this`, so the practice must live until `finish` has run.
    auto finish = [this, callback = std::move(callback)] {
        if (_gameRootOrder) engine::Destroy(_gameRootOrder.get());
        _gameRootOrder = nullptr;
        if (callback) callback();
    };
    // Mutable so that `finish` can be moved out. It is therefore good for one call only.
    auto begin = [this, finish = std::move(finish)]() mutable {
        if (Lesson::LessonUtils* utils = Lesson::LessonUtils::Instance()) {
            if (auto* tobrik = utils->TobrikHolder()) tobrik->PlayAnimalAnimation("JumpIn");
            if (auto* nubo = utils->NuboHolder()) nubo->PlayAnimalAnimation("JumpIn");
        }
        // With no activities to play the practice counts as finished at once, so the waiting
        // caller still gets its callback.
        if (!_activityManager) {
            finish();
            return;
        }
        _activityManager->BeginActivity(std::move(finish), {});
    };
    Lesson::LessonUtils* utils = Lesson::LessonUtils::Instance();
    Lesson::LessonTeachingBoard* board = utils ? utils->TeachingBoard() : nullptr;
    // With a board the activities begin when Show calls back; without one they begin right away.
    if (board) {
        board->Show(std::move(begin), true);
    } else {
        begin();
    }
}

}  // namespace TB::QL::Cards
