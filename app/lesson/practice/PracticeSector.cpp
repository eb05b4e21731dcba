/*
 * Decides, before the sector's content initialises, whether the first-time intro stays, and adds
 * the practice sounds to the shared sound manager until the sector is destroyed.
 */
#include "app/lesson/practice/PracticeSector.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/core/Object.h"

namespace TB::QL::Lesson {

void PracticeSector::PreInitialize(const SectorRunData& runData) {
    LessonSector::PreInitialize(runData);
    CheckFirstTimeIntro();
    // The guard keeps a repeated call from creating and adding a second player.
    if (!_practiceSounds) {
        _practiceSounds = TBCommon::SoundPlayer::Create(engine::GameObject::Create("PracticeSounds", transform()), {PracticeSoundsList}, false);
        Core::ActivitySoundManager::AddSoundPlayer(_practiceSounds.get());
    }
}

void PracticeSector::OnDestroy() {
    if (_practiceSounds) Core::ActivitySoundManager::RemoveSoundPlayer(_practiceSounds.get());
    LessonSector::OnDestroy();
}

bool PracticeSector::IsFirstTime() const { return !QLPlayerPrefsHelper::HasKey(playerPrefsKey); }

void PracticeSector::MarkNotFirstTime() { QLPlayerPrefsHelper::SetString(playerPrefsKey, NotFirstTimeText); }

void PracticeSector::CheckFirstTimeIntro() {
    // Without a key there is nothing to remember the run by, so the intro is kept on each run.
    if (playerPrefsKey.empty()) return;
    // The key is written as the first run starts, so a run left halfway still counts and the next
    // one removes the intro.
    if (IsFirstTime()) MarkNotFirstTime();
    else DeleteFirstTimeIntro();
}

void PracticeSector::DeleteFirstTimeIntro() {
    // At once: the sector initialises its content right after.
    if (auto* intro = firstTimeIntro.get()) engine::DestroyImmediate(intro);
    firstTimeIntro = nullptr;
}

}  // namespace TB::QL::Lesson
