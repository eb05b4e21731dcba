#pragma once

#include <map>
#include <memory>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Ref.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Lesson {

class ConnectWordsCard;

// The loaded word and description voices of the connect cards, played by name on one player:
// a voice already playing is left alone, a new one stops the last of its kind. Released once.
class ConnectWordsVoices {
public:
    bool playDescription = false;

    void Add(ConnectWordsCard* card, std::shared_ptr<TBCommon::SoundInfo> info, bool description);
    // Every loaded voice put before the sounds of the player's first list, pooled again.
    void AddToPlayer(TBCommon::SoundPlayer* player, int poolSize) const;
    // The length to wait: 0 for a description while descriptions are off, 1 without the voice
    // or while it plays.
    float Play(TBCommon::SoundPlayer* player, ConnectWordsCard* card, bool description);
    void Release();
    std::size_t Count(bool description) const { return (description ? descriptions : words).size(); }

private:
    std::map<ConnectWordsCard*, std::shared_ptr<TBCommon::SoundInfo>> words;
    std::map<ConnectWordsCard*, std::shared_ptr<TBCommon::SoundInfo>> descriptions;
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> loaded;
    int wordHandle = -1;
    int descriptionHandle = -1;
};

}  // namespace TB::QL::Lesson
