/*
 * Finds the mascot to use and speaks its lines, falling back from a holder set on the activity to
 * the one LessonUtils offers, or null when there is no LessonUtils instance.
 */
#include "app/lesson/practice/PracticeVoices.h"

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/audio/AudioClip.h"

namespace TB::QL::Lesson::Practise {

LessonAnimalHolder* TobrikOf(LessonAnimalHolder* own) {
    if (own) return own;
    auto* utils = LessonUtils::Instance();
    return utils ? utils->TobrikHolder() : nullptr;
}

LessonAnimalHolder* NuboOf(LessonAnimalHolder* own) {
    if (own) return own;
    auto* utils = LessonUtils::Instance();
    return utils ? utils->NuboHolder() : nullptr;
}

// The parameters are taken by value so that the coroutine owns them across its suspension.
engine::Routine SayAndWait(std::string header, std::string line, engine::AssetRef voice) {
    // Stays 0 when there is no voice, sound or clip, so the caller still gets a routine it can
    // await.
    float wait = 0.0f;
    if (auto sound = voice.empty() ? nullptr : TBCommon::SoundInfo::Load(voice.path)) {
        if (auto clip = sound->GetAudioClip()) wait = clip->length();
        Core::ActivitySoundManager::PlaySound(sound->name);
        LessonActivityLog::Log(header, line.empty() ? "says " + sound->name : line + ", " + sound->name);
    }
    co_await engine::WaitForSeconds(wait);
}

}  // namespace TB::QL::Lesson::Practise
