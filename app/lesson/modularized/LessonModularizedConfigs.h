#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

// The value names enter content addresses ("Activity(Intro_Default).prefab"), so they are part
// of the content format.
enum class IntroType { Default = 0, None = 100 };
enum class EndingType { Default = 0, None = 100 };
enum class ChooseCharacterType { Default = 0 };
enum class SentencePracticeType { Character = 0, Pinyin = 1, Word = 2 };
enum class ModularizedReviewType { Photo = 0 };
ENGINE_ENUM_NAMES(IntroType, Default, None)
ENGINE_ENUM_NAMES(EndingType, Default, None)
ENGINE_ENUM_NAMES(ChooseCharacterType, Default)
ENGINE_ENUM_NAMES(SentencePracticeType, Character, Pinyin, Word)
ENGINE_ENUM_NAMES(ModularizedReviewType, Photo)
inline std::string ToString(IntroType value) { return std::string(engine::EnumNames::Name(value)); }
inline std::string ToString(EndingType value) { return std::string(engine::EnumNames::Name(value)); }
inline std::string ToString(ChooseCharacterType value) { return std::string(engine::EnumNames::Name(value)); }
inline std::string ToString(ModularizedReviewType value) { return std::string(engine::EnumNames::Name(value)); }

// One page of a character's mini reading, from the content team's sheets.
struct LessonModularizedSentenceExcelData {
    SentencePracticeType sentencePracticeType = SentencePracticeType::Character;
    std::string sentenceText;
    std::vector<std::string> sentenceItems;
    std::vector<std::string> sentenceJamItems;
};
ENGINE_JSON_RECORD(LessonModularizedSentenceExcelData, sentencePracticeType, sentenceText, sentenceItems, sentenceJamItems)

// One character's row of a lesson, in board order.
struct LessonModularizedExcelData {
    std::string characterName;
    std::string warmUpWord;
    bool hasConnect = false;
    std::vector<LessonModularizedSentenceExcelData> _sentenceData;
};
ENGINE_JSON_RECORD(LessonModularizedExcelData, characterName, warmUpWord, hasConnect, _sentenceData)

struct RadicalModularizedExcelData {
    std::string RadicalName;
    std::vector<std::string> CorrectItems;
    std::vector<std::string> JamItems;
};
ENGINE_JSON_RECORD(RadicalModularizedExcelData, RadicalName, CorrectItems, JamItems)

struct RadicalSubCharacterData {
    std::string RadicalName;
    std::vector<LessonModularizedExcelData> CharacterExcelData;
    std::vector<engine::AssetRef> CharacterChooseAssets;
};
ENGINE_JSON_RECORD(RadicalSubCharacterData, RadicalName, CharacterExcelData, CharacterChooseAssets)

// A lesson's configuration asset: which intro, board and ending it plays, the sounds its flows
// add, and one row and one board picture per character. It is the root component of a content
// file at the lesson's configuration address.
class LessonModularizedConfigs : public engine::Behaviour {
public:
    IntroType introType = IntroType::Default;
    ChooseCharacterType chooseCharacterType = ChooseCharacterType::Default;
    EndingType endingType = EndingType::Default;
    // Sound list records ("Sounds/Lists/...") whose entries the flows' sound lists take.
    std::vector<std::string> soundList;
    std::vector<LessonModularizedExcelData> excelData;
    std::vector<engine::AssetRef> chooseCharacterAssets;

private:
    ENGINE_FIELDS(introType, chooseCharacterType, endingType, soundList, excelData, chooseCharacterAssets)
};

}  // namespace TB::QL::Lesson::Modularized
