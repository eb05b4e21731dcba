/*
 * Turns a character's stored fields into its stroke drawing, its sound and its tone-marked pinyin.
 * The drawing is loaded by VisualAsset, the sound by the clip name built from the stored pinyin.
 * Both PlaySound overloads and GetAudioClip go through GetSoundInfo, so a missing sound is logged
 * in one place.
 */
#include "app/data/Character.h"

#include "app/data/SVGCharacterDataLoader.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/data/VowelToneEncodeTable.h"
#include "app/utils/DelayInvoker.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

Character::Character(int32_t id, std::string character, std::string visual, std::string pinyin, int32_t stroke,
                     std::string radical, std::vector<int32_t> wordIDs, std::vector<int32_t> excludeIds)
    : pinyin(std::move(pinyin)),
      ID(id),
      CharacterName(std::move(character)),
      VisualAsset(std::move(visual)),
      Stroke(stroke),
      Radical(std::move(radical)),
      WordIDs(std::move(wordIDs)),
      ExcludeIDs(std::move(excludeIds)) {}

std::string Character::DecodeVowel(std::string_view vowel) { return VowelToneEncodeTable::DecodeStoredPinyin(vowel, false); }

int Character::GetCharacterPart(int characterId) {
    return (characterId >= 1 && characterId <= 200) || (characterId >= 10001 && characterId <= 10030) ? 1 : 0;
}

std::shared_ptr<const SVGCharacter::SVGCharacterData> Character::GetSVGCharacterData() const {
    return SVGCharacter::SVGCharacterDataLoader::Load(VisualAsset);
}

bool Character::GetSoundInfo(std::shared_ptr<TBCommon::SoundInfo>& info) const {
    info = CharacterSoundPlayer::LoadSoundDescription(CharacterSoundPlayer::PinYinFolder + GetAudioClipName());
    if (!info) engine::Debug::LogError("no pinyin " + pinyin);
    return info != nullptr;
}

std::shared_ptr<engine::AudioClip> Character::GetAudioClip() const {
    std::shared_ptr<TBCommon::SoundInfo> info;
    // A description can exist and still hold no clips, so the array is checked before front() is
    // taken.
    if (!GetSoundInfo(info) || info->audioClips.empty()) return nullptr;
    return info->audioClips.front();
}

int Character::PlaySound(std::function<void()> callback) const {
    float length = 0.0f;
    // The other overload does the work; the length it reports is dropped here.
    return PlaySound(length, std::move(callback));
}

int Character::PlaySound(float& length, std::function<void()> callback) const {
    length = 0.0f;
    std::shared_ptr<TBCommon::SoundInfo> info;
    if (!GetSoundInfo(info)) {
        // A delay of 0 defers the callback instead of running it inside this call, so it comes
        // after the caller has received -1.
        if (callback) DelayInvoker::Invoke(nullptr, 0.0f, std::move(callback));
        return -1;
    }
    const int handle = CharacterSoundPlayer::PlaySound(info);
    // The clip this play drew, when the sound has several.
    length = handle >= 0 ? CharacterSoundPlayer::GetClipLength(handle) : info->Duration();
    // This also runs when the play itself gave a negative handle; the wait is then the
    // description's Duration.
    if (callback) DelayInvoker::Invoke(nullptr, length, std::move(callback));
    return handle;
}

bool Character::IsSoundPlaying() const { return CharacterSoundPlayer::IsSoundPlaying(*this); }

}  // namespace TB::QL
