/*
 * Loads the choose-path board of the set type, fills it with the lesson's characters and passes
 * its choice on through OnCharacterChosen. Setup only stores values, so it must run before Load,
 * which reads them. Pause, Resume and Clear do nothing while no board is loaded.
 */
#include "app/lesson/modularized/ModularizedChoosePath.h"

#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/modularized/ChoosePathActivity.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson::Modularized {

using Core::DownloadContents::RemoteContentsManager;

void ModularizedChoosePath::Setup(int lessonId, ChooseCharacterType type, std::vector<std::string> characters,
                                  std::vector<engine::AssetRef> assets) {
    myType = type;
    _characters = std::move(characters);
    _assets = std::move(assets);
    longIntroVO = lessonId == LongIntroLessonId;
}

engine::Task<void> ModularizedChoosePath::Load() {
    // The type's name fills the {0} of the address, so each type needs content stored under its
    // own name.
    const std::string address = engine::Format(AddressFormat, ToString(myType));
    engine::GameObject* made = co_await RemoteContentsManager::InstantiateContentsAsync(address, transform());
    if (!made) throw std::runtime_error("the choose-path board " + address + " could not be loaded");
    // Kept before the activity is looked for, so that Clear can still release the content if the
    // next check throws.
    _cache = made;
    _activity = made->GetComponentInChildren<ChoosePathActivity>(true);
    if (!_activity) throw std::runtime_error(address + " holds no ChoosePathActivity");
    _activity->playLongIntroVO = longIntroVO;
    _activity->CreateTapObjects(_activity->tapObjectReference, _characters, _assets);
    _activity->OnPathChosen.Add(engine::Delegate<void(std::string)>::FromMethod(this, &ModularizedChoosePath::HandlePathChosen));
}

void ModularizedChoosePath::HandlePathChosen(std::string character) { OnCharacterChosen.Invoke(character); }

void ModularizedChoosePath::Pause() {
    if (_activity) _activity->Pause();
}

void ModularizedChoosePath::Resume() {
    if (_activity) _activity->Resume();
}

void ModularizedChoosePath::Clear() {
    if (!_cache) return;
    RemoteContentsManager::ReleaseContent(_cache.get());
    // Both references are dropped together because the activity belongs to the released content. A
    // second Clear then returns early.
    _cache = {};
    _activity = {};
}

}  // namespace TB::QL::Lesson::Modularized
