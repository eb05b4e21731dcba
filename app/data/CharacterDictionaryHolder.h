#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/data/Character.h"
#include "app/data/Word.h"

namespace TB::Base {
class TBBaseTask;
}

namespace TB::QL {

// The dictionary's lookup tables. It owns the characters and words it was built from; the
// pointers it hands out stay valid for the process. Built at once or over frames (50 characters,
// then 50 words per frame); lookups made during a spread build see what has been added so far.
// Main thread only.
class CharacterDictionaryHolder {
public:
    enum class BuildState { NotBuilt = 0, Building = 1, Built = 2 };
    static constexpr int ItemsPerFrame = 50;

    CharacterDictionaryHolder(std::vector<Character> characters, std::vector<Word> words);
    ~CharacterDictionaryHolder();
    CharacterDictionaryHolder(const CharacterDictionaryHolder&) = delete;
    CharacterDictionaryHolder& operator=(const CharacterDictionaryHolder&) = delete;

    // Stops a spread build and processes everything now; nothing when already built.
    void InitializeImmediately();
    // Starts the spread build (a framework task, first step at once) unless a build ran or runs.
    void InitializeAsync(std::function<void()> callback);
    void StopInitializeFlow();
    BuildState State() const { return _state; }

    const Character* FindById(int id) const;
    const Character* FindByName(std::string_view name, bool isRadical) const;
    const Character* FindByStoredPinyin(std::string_view storedPinyin) const;
    const Word* FindWordById(int id) const;
    const Word* FindWordByName(std::string_view name) const;

    // In the order they were added (the content's order).
    const std::vector<const Character*>& AllCharacters() const { return _characterList; }
    const std::vector<const Word*>& AllWords() const { return _wordList; }
    // The non-radical characters of character part 1, in content order: the distractor pool.
    const std::vector<const Character*>& DistractorPool() const { return _distractorPool; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextMap = std::unordered_map<std::string, const Character*, TextHash, std::equal_to<>>;

    void Clear();
    void ProcessCharacter(const Character& character);
    void ProcessWord(const Word& word);
    engine::Routine BuildOverFrames(std::function<void()> callback);

    std::vector<Character> _characters;
    std::vector<Word> _words;
    std::size_t _processedCharacters = 0;
    std::size_t _processedWords = 0;

    std::unordered_map<int, const Character*> _characterIdDictionary;
    std::unordered_map<int, const Word*> _wordsIdDictionary;
    TextMap _characterNameDictionary;
    TextMap _radicalNameDictionary;
    std::unordered_map<std::string, const Word*, TextHash, std::equal_to<>> _wordsNameDictionary;
    TextMap _characterPinyinDictionary;
    std::vector<const Character*> _characterList;
    std::vector<const Word*> _wordList;
    std::vector<const Character*> _distractorPool;

    BuildState _state = BuildState::NotBuilt;
    std::shared_ptr<Base::TBBaseTask> _initializeTask;
};

}  // namespace TB::QL
