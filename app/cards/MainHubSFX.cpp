/*
 * Maps sound types to clip names and plays them on a player held through a Ref. The Ref is tested
 * at every call, so the table may outlive the player and is then merely silent.
 */
#include "app/cards/MainHubSFX.h"

#include "TBFramework/common/SoundPlayer.h"

namespace TB::QL::Cards {

MainHubSFX::MainHubSFX(TBCommon::SoundPlayer* soundPlayer)
    : _soundPlayer(soundPlayer),
      _sfxDictionary{
          {Type::ButtonTap, "QLC_SFX_ButtonTap"},
          {Type::ButtonTapLite, "QLC_SFX_ButtonTapLite"},
          {Type::ButtonBack, "QLC_SFX_MenuBack"},
          {Type::CharacterUnlock, "QLC_SFX_CharacterGet"},
          {Type::ScoreUp, "QLC_SFX_ScoreUp"},
          {Type::ScoreDown, "QLC_SFX_ScoreDown"},
          {Type::MiniGameResult, "QLC_SFX_MiniGameResult"},
          {Type::StarFill, "QLC_SFX_StarFill"},
          {Type::CardTurn, "QLC_SFX_CardTurn"},
          {Type::CardSlide, "QLC_SFX_CardSlide"},
          {Type::ScanDone, "QLC_SFX_ScanDone"},
          {Type::MiniGameLocked, "QLC_SFX_MiniGameLocked"},
          {Type::MiniGameLockedVO, "QLC_VO_MiniGameLocked"},
      } {}

std::string MainHubSFX::SoundName(Type type) const {
    // A lookup with find keeps the method const and adds no empty entry for an unknown type.
    const auto found = _sfxDictionary.find(type);
    return found == _sfxDictionary.end() ? std::string() : found->second;
}

void MainHubSFX::PlaySound(Type type, bool noOverlap) {
    auto* player = _soundPlayer.get();
    const std::string name = SoundName(type);
    if (!player || name.empty()) return;
    // The test goes by clip name. Without noOverlap, Play is called even while the same clip still
    // runs.
    if (noOverlap && player->IsSoundPlaying(name)) return;
    player->Play(name);
}

}  // namespace TB::QL::Cards
