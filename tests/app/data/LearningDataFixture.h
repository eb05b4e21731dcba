/*
 * Writes small JSON and WAV assets into a test's content folder, so that learning-data tests load
 * records they spelled out themselves. The vowel-tone table is laid down during set-up; a test
 * then builds characters with Make, saves them with WriteDictionary and reads them back through
 * CharacterDictionary with C or Cs. Assets have to be written before the code under test first
 * loads them.
 */
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/PinyinUtils.h"
#include "app/data/VowelToneEncodeTable.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL {

// A world with the vowel-tone table and a dictionary of the given characters and words.
class LearningDataFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VowelToneEncodeTable table;
        // The three PinyinUtils arrays run in parallel, so one index picks a bare vowel, its tone
        // number and its accented form. The key joins the first two with a hyphen, as in "a-1".
        for (std::size_t i = 0; i < PinyinUtils::VowelWitdhToneArr.size(); ++i) {
            table.vowelWithTone.push_back({std::string(PinyinUtils::VowelWitdhoutToneArr[i]) + "-" +
                                               std::to_string(PinyinUtils::ToneArr[i]),
                                           std::string(PinyinUtils::VowelWitdhToneArr[i])});
        }
        WriteResource("CharacterAssets/VowelToneEncodeTable.json", engine::Json::ToJson(table));
    }

    static Character Make(int id, const std::string& name, const std::string& pinyin, int strokes = 3) {
        return Character(id, name, name, pinyin, strokes, name, {}, {});
    }

    // The dictionary's character of `id` (null when it has none), and a list of them.
    static const Character* C(int id) {
        const Character* character = nullptr;
        CharacterDictionary::GetCharacter(id, character);
        return character;
    }
    // Keeps the order and any repeats of the ids; an id the dictionary lacks leaves a null entry.
    static std::vector<const Character*> Cs(std::initializer_list<int> ids) {
        std::vector<const Character*> list;
        for (int id : ids) list.push_back(C(id));
        return list;
    }

    // Writes the whole dictionary each time, so characters and words for one test go into a single
    // call. Words carry just an id and a name.
    void WriteDictionary(const std::vector<Character>& characters, const std::vector<std::pair<int, std::string>>& words = {}) {
        CharacterDictionary dictionary;
        dictionary.characters = characters;
        for (const auto& [id, name] : words) {
            Word word;
            word.ID = id;
            word.WordName = name;
            dictionary.words.push_back(word);
        }
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
    }

    // A pronunciation's sound record with one clip of silence of that length.
    void WriteSound(const std::string& name, float length) {
        const auto clips = contentPath() / "Resources" / "CharacterAssets" / "PinYin" / "Clips";
        std::filesystem::create_directories(clips);
        auto wav = engine::WavFileWriter::Open(clips / (name + ".wav"), 48000, 1);
        // One channel, so samples equal frames: 0.5 seconds gives 24000 zeros, and a fraction of a
        // sample is cut off.
        const std::vector<float> silence(static_cast<size_t>(length * 48000), 0.0f);
        wav->Write(silence.data(), static_cast<int>(silence.size()));
        wav->Close();
        TBCommon::SoundInfoData info;
        // The clip is named relative to Resources and without its .wav extension, unlike the file
        // path above.
        info.audioClips = {"CharacterAssets/PinYin/Clips/" + name};
        WriteResource("CharacterAssets/PinYin/" + name + ".json", engine::Json::ToJson(info));
    }
};

}  // namespace TB::QL
