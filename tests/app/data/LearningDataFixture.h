#pragma once

#include <string>
#include <vector>

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/PinyinUtils.h"
#include "app/data/VowelToneEncodeTable.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL {

// A world with the vowel-tone table and a dictionary of the given characters and words.
class LearningDataFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VowelToneEncodeTable table;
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
};

}  // namespace TB::QL
