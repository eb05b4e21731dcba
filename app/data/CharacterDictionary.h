#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Character.h"
#include "app/data/Word.h"
#include "engine/text/Json.h"

namespace TB::QL {

class CharacterDictionaryHolder;
enum class LessonPhase;

// The one place where the app's characters and words are looked up: by id, text, pinyin,
// visual, chapter and character part; it also picks distractors for quiz games. The content
// asset "CharacterAssets/CharacterDictionary" holds the two arrays; the lookup tables live in one
// process-wide holder, built at once on first use or over frames by Initialize. A missing entry
// gives false and none. Main thread only.
class CharacterDictionary {
public:
    static constexpr const char* AssetPath = "CharacterAssets/CharacterDictionary";
    enum class CharacterType { Normal = 0, Comprehensive = 1, Radical = 2 };

    // The content asset.
    std::vector<Character> characters;
    std::vector<Word> words;

    // The holder; built at once when none exists yet.
    static CharacterDictionaryHolder& Instance();
    // Starts a build spread over frames, unless a holder exists.
    static void Initialize();
    // True once the holder exists and is fully built.
    static bool IsBuilt();

    // The asset (an empty one, logged, when it is missing or unreadable).
    static std::unique_ptr<CharacterDictionary> LoadAssets();
    static void UnloadAssets(std::unique_ptr<CharacterDictionary>& assets) { assets.reset(); }

    static bool GetCharacter(int id, const Character*& character);
    // The pinyin is encoded first, so the tone-marked and the stored form both find it.
    static bool GetCharacter(std::string_view pinyin, const Character*& character);
    static bool GetCharacter(std::string_view characterName, const Character*& character, bool isRadical);
    static const Character* FindCharacter(std::string_view characterName, bool isRadical = false);
    static std::vector<const Character*> FindCharacters(const std::vector<std::string>& characterNames);
    static const Character* FindCharacterByVisualName(std::string_view visualName);
    static const Character* GetFirstCharacterByPhase(LessonPhase lessonPhase);
    static std::vector<int> GetChapterCharacterIds(int chapterId);
    static int GetNonRadicalCharacterCount(const std::vector<int>& characters);
    static bool IsNotRadical(int id) { return id < 20000 || id > 29999; }
    static bool IsType(int id, CharacterType type) { return static_cast<int>(type) == id / 10000; }
    static bool GetCharacterList(const std::vector<int>& idList, std::vector<const Character*>& characterList,
                                 bool noRepeat, bool ignoreRadical);
    static std::vector<const Character*> GetCharactersOfPart(int characterPart, bool includeRadical);
    static bool GetWord(int id, const Word*& word);
    static bool GetWord(std::string_view wordName, const Word*& word);
    static std::vector<const Character*> GetAllCharacters();

    // Distractors for `tar` from the characters of part 1: first those with a similar stroke
    // count whose pinyin is not similar at the level the difficulty gives, then (logged) any
    // other pool character. True when exactly needNumber were found.
    static bool GetWrongAnswerList(const Character& tar, std::vector<const Character*>& wrongList, int needNumber,
                                   int characterDifficulty);
    static bool IsStrokeSimilar(const Character& tar, const Character& wrong, int diff);
    // Level 1: the same stored pinyin; 2: the same without tones; 3: also nasal-similar
    // endings or l/n initials; 4: also the same z, c or s initial. The tests read the stored
    // form with its tone codes taken out.
    static bool IsPinyinSimilar(const Character& tar, const Character& wrong, int checkLevel);
};
ENGINE_JSON_RECORD(CharacterDictionary, characters, words)

}  // namespace TB::QL
