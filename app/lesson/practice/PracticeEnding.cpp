/*
 * Plays the closing scene as one coroutine: an opening voice, each board character read aloud in
 * turn, a second voice, then the wave and the finish. Initialize writes the board and EndingFlow
 * reads it back, both through GetCharacter, so the text shown and the sound played agree for every
 * slot. DoStart records the lesson before the scene begins, so the record does not depend on the
 * scene reaching its end.
 */
#include "app/lesson/practice/PracticeEnding.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/PracticeVoices.h"
#include "engine/core/Random.h"

namespace TB::QL::Lesson {

namespace {
constexpr const char* Header = "PracticeEnding";
constexpr float ByeWait = 1.0f;
}  // namespace

const Character* PracticeEnding::GetCharacter(std::size_t index) const {
    if (characterGroup.empty()) return nullptr;
    // Wraps round a short group: with three characters, index 4 gives 4 % 3 = 1, the second one.
    // The empty check above also keeps the modulo from dividing by zero.
    return &characterGroup[index % characterGroup.size()];
}

LessonAnimalHolder* PracticeEnding::Tobrik() const { return Practise::TobrikOf(tobrikHolder.get()); }
LessonAnimalHolder* PracticeEnding::Nubo() const { return Practise::NuboOf(nuboHolder.get()); }

void PracticeEnding::Initialize() {
    EndFlagActivity::Initialize();
    for (std::size_t i = 0; i < characterMeshes.size(); ++i)
        if (auto* text = characterMeshes[i].get(); text && GetCharacter(i)) text->SetText(GetCharacter(i)->CharacterName);
}

void PracticeEnding::DoStart() {
    // The end flag: the lesson records itself done. Its own finish waits for the goodbye.
    CharacterActivity::DoStart();
    Lesson::SetLessonDoneFlag(MyName);
    if (auto* lesson = Lesson::Instance(); lesson && lesson->uiBackButton) lesson->uiBackButton->ToggleVisual(false, true);
    StartCoroutine(EndingFlow());
}

engine::Routine PracticeEnding::PlayRandomVoice(const std::vector<engine::AssetRef>& voices) {
    if (voices.empty()) co_return;
    // Copied into the coroutine, so the pick does not depend on the list while the voice plays.
    engine::AssetRef pick = voices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(voices.size())))];
    co_await Practise::SayAndWait(Header, "", std::move(pick));
}

engine::Routine PracticeEnding::EndingFlow() {
    if (auto* nubo = Nubo()) nubo->PlayAnimalAnimation("Happy");
    if (auto* tobrik = Tobrik()) tobrik->PlayAnimalAnimation("Talk");
    co_await PlayRandomVoice(firstVOs);
    for (std::size_t i = 0; i < characterMeshes.size(); ++i) {
        const Character* shown = GetCharacter(i);
        // Null only for an empty group, so this ends the loop on its first pass or not at all.
        // Five meshes and three characters read 1, 2, 3, 1, 2.
        if (!shown) break;
        // Filled in by PlaySound and used as the wait below, which keeps the readings from
        // overlapping; left at 0, the wait is zero seconds.
        float length = 0.0f;
        shown->PlaySound(length, nullptr);
        if (auto* text = characterMeshes[i].get()) text->SetColor(engine::Color::red());
        LessonActivityLog::Log(Header, "reads " + shown->CharacterName);
        co_await engine::WaitForSeconds(length);
    }
    if (auto* tobrik = Tobrik()) tobrik->PlayAnimalAnimation("Talk");
    co_await PlayRandomVoice(secondVOs);
    if (auto* tobrik = Tobrik()) tobrik->PlayAnimalAnimation("Wave");
    if (auto* nubo = Nubo()) nubo->PlayAnimalAnimation("Wave");
    Core::ActivitySoundManager::PlaySound("Nubo_Bye");
    co_await engine::WaitForSeconds(ByeWait);
    DoFinish();
}

}  // namespace TB::QL::Lesson
