/*
 * Keeps the connect cards' voices in one map per kind, with a list of everything loaded. Playback
 * goes by name, so AddToPlayer has to hand the voices to the player before Play can find them
 * there. Release gives back the list and empties the maps.
 */
#include "app/lesson/activities/ConnectWordsVoices.h"

#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/core/QLLogger.h"
#include "app/downloads/RemoteContentsManager.h"

namespace TB::QL::Lesson {

void ConnectWordsVoices::Add(ConnectWordsCard* card, std::shared_ptr<TBCommon::SoundInfo> info, bool description) {
    if (!info) return;
    // A second voice for the same card replaces the first in the map, but the list keeps both, so
    // Release still returns the replaced one.
    loaded.push_back(info);
    (description ? descriptions : words)[card] = std::move(info);
}

void ConnectWordsVoices::AddToPlayer(TBCommon::SoundPlayer* player, int poolSize) const {
    if (!player || player->SoundLists().empty() || !player->SoundLists().front()) return;
    auto* list = player->SoundLists().front();
    list->sounds.insert(list->sounds.begin(), loaded.begin(), loaded.end());
    list->Initialize(poolSize);
}

float ConnectWordsVoices::Play(TBCommon::SoundPlayer* player, ConnectWordsCard* card, bool description) {
    if (description && !playDescription) return 0.0f;
    auto& voices = description ? descriptions : words;
    const auto found = voices.find(card);
    // Leaves before the Stop below, so a missing or already playing voice does not cut off the
    // current one.
    if (found == voices.end() || !found->second || !player || player->IsSoundPlaying(found->second->name)) return 1.0f;
    // Each kind has its own handle: a new word voice stops the last word voice but not a
    // description.
    int& handle = description ? descriptionHandle : wordHandle;
    if (handle >= 0) player->Stop(handle);
    handle = player->Play(found->second->name);
    const auto& clips = found->second->audioClips;
    if (clips.empty() || !clips.front()) {
        if (description)
            QLLogger::Log("ConnectCardsActivity", "word description vo of " + found->second->name + " is missing.", QLLogger::Type::Error);
        return 1.0f;
    }
    return clips.front()->length();
}

void ConnectWordsVoices::Release() {
    for (auto& info : loaded)
        if (info) Core::DownloadContents::RemoteContentsManager::ReleaseContent(info);
    loaded.clear();
    words.clear();
    descriptions.clear();
}

}  // namespace TB::QL::Lesson
