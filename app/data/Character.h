#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "engine/text/Json.h"

namespace TB::QL::SVGCharacter {
struct SVGCharacterData;
}

namespace TB::QL {

// A content character, handed out by the character dictionary and shared read-only. Its pinyin
// is stored encoded: the vowel that carries the tone is the plain vowel, "-" and the tone digit
// 1 to 4 ("ma-3"), ü written v. The kind follows from the id: id / 10000 is 0 normal,
// 1 comprehensive, 2 radical.
class Character {
public:
    std::string pinyin;
    int32_t ID = 0;
    std::string CharacterName;
    std::string VisualAsset;
    int32_t Stroke = 0;
    std::string Radical;
    std::vector<int32_t> WordIDs;
    std::vector<int32_t> ExcludeIDs;

    Character() = default;
    Character(int32_t id, std::string character, std::string visual, std::string pinyin, int32_t stroke,
              std::string radical, std::vector<int32_t> wordIDs, std::vector<int32_t> excludeIds);

    const std::string& Pinyin() const { return pinyin; }
    void SetPinyin(std::string value) { pinyin = std::move(value); }
    // The stored pinyin with tone marks ("mǎ"); "v" stays as it is.
    std::string PinyinWithTone() const { return DecodeVowel(pinyin); }
    // The decoding of PinyinWithTone for any text; an ill-formed "-" is logged.
    static std::string DecodeVowel(std::string_view vowel);

    // 1 for the ids 1 to 200 and 10001 to 10030, 0 for every other id.
    int CharacterPart() const { return GetCharacterPart(ID); }
    static int GetCharacterPart(int characterId);

    std::shared_ptr<const SVGCharacter::SVGCharacterData> GetSVGCharacterData() const;

    // "QL_Tex_Char_" + the stored pinyin.
    std::string GetAudioClipName() const { return "QL_Tex_Char_" + pinyin; }
    // The sound description "CharacterAssets/PinYin/" + GetAudioClipName(); logs "no pinyin ..."
    // when it is missing.
    bool GetSoundInfo(std::shared_ptr<TBCommon::SoundInfo>& info) const;
    std::shared_ptr<engine::AudioClip> GetAudioClip() const;

    // Plays the pronunciation through the character sound player and answers its play handle;
    // the callback runs once the clip's length of game time has passed. Without a sound the
    // answer is -1 with length 0, and the callback still runs, in the next frame, so a caller
    // that waits for it is never left waiting.
    int PlaySound(std::function<void()> callback = {}) const;
    int PlaySound(float& length, std::function<void()> callback) const;
    bool IsSoundPlaying() const;
};
ENGINE_JSON_RECORD(Character, pinyin, ID, CharacterName, VisualAsset, Stroke, Radical, WordIDs, ExcludeIDs)

}  // namespace TB::QL
