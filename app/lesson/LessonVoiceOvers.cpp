/*
 * Gathers voice records into one sound list and registers the list's player with the activity
 * sound hub, so the voices can be played by name. Load comes first, then Merge, whose returned
 * player is what Play falls back on when the sector has no player or there is no hub. Names act as
 * keys: a voice whose name is already in the list is not added.
 */
#include "app/lesson/LessonVoiceOvers.h"

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

// The result can be shorter than `paths`, so its indices need not match theirs.
std::vector<std::shared_ptr<TBCommon::SoundInfo>> LessonVoiceOvers::Load(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> voices;
    for (const auto& path : paths) {
        if (auto voice = TBCommon::SoundInfo::Load(path)) voices.push_back(std::move(voice));
    }
    return voices;
}

// `owner` is used only when the holder has no player and must not be null then; no entry of
// `voices` may be null.
TBCommon::SoundPlayer* LessonVoiceOvers::Merge(LessonUtilsHolder* holder, engine::Component* owner,
                                              const std::vector<std::shared_ptr<TBCommon::SoundInfo>>& voices) {
    TBCommon::SoundPlayer* player = holder ? holder->LessonSectorSoundPlayer() : nullptr;
    if (!player) {
        // A player already under the owner is reused, so merging again does not create a second
        // one.
        player = owner->GetComponentInChildren<TBCommon::SoundPlayer>(true);
        if (!player) {
            auto* object = engine::GameObject::Create("VoiceOvers", owner->transform());
            player = object->AddComponent<TBCommon::SoundPlayer>();
        }
    }
    auto* list = player->GetComponentInChildren<TBCommon::SoundList>(true);
    if (!list) {
        list = engine::GameObject::Create("VoiceOverList", player->transform())->AddComponent<TBCommon::SoundList>();
        std::vector<TBCommon::SoundList*> lists;
        // The player is given every list below it, the new one included.
        for (auto* each : player->GetComponentsInChildren<TBCommon::SoundList>(true)) lists.push_back(each);
        player->SetSoundLists(lists);
    }
    for (const auto& voice : voices) {
        // Voices added earlier in this loop are compared too, so of two with the same name the
        // first is kept.
        const bool known = std::any_of(list->sounds.begin(), list->sounds.end(),
                                       [&voice](const auto& sound) { return sound && sound->name == voice->name; });
        if (!known) list->sounds.push_back(voice);
    }
    list->Initialize(StandardPoolSize);
    player->Initialize();
    // The hub indexes its players' sounds by name: let it see the new ones.
    Core::ActivitySoundManager::RemoveSoundPlayer(player);
    Core::ActivitySoundManager::AddSoundPlayer(player);
    return player;
}

void LessonVoiceOvers::Play(LessonUtilsHolder* holder, TBCommon::SoundPlayer* player, const std::string& name) {
    // The holder plays through the hub, so both are needed for this path. It does not force the
    // sound: a voice the sector's player is already playing is not started again.
    if (holder && holder->LessonSectorSoundPlayer() && Core::ActivitySoundManager::Instance()) {
        holder->PlaySound(name, nullptr, false);
        return;
    }
    if (player) player->Play(name);
}

float LessonVoiceOvers::FirstClipLength(const TBCommon::SoundInfo& voice) {
    if (voice.audioClips.empty() || !voice.audioClips.front()) return 0.0f;
    return voice.audioClips.front()->length();
}

}  // namespace TB::QL::Lesson
