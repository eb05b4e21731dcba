/*
 * Builds several lookup tables over one fixed set of characters and words, either in a single call
 * or in batches across frames. Both ways run ProcessCharacter and ProcessWord over the content in
 * order, and the tables hold pointers into _characters and _words, so those two vectors must not
 * grow, shrink or reorder once a build has begun. The state and the two progress counters tie the
 * ways together: a stopped batch build keeps its counters and can go on later, while an immediate
 * build clears everything and starts over.
 */
#include "app/data/CharacterDictionaryHolder.h"

#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "app/data/CharacterDictionary.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

CharacterDictionaryHolder::CharacterDictionaryHolder(std::vector<Character> characters, std::vector<Word> words)
    : _characters(std::move(characters)), _words(std::move(words)) {
    _characterList.reserve(_characters.size());
    _wordList.reserve(_words.size());
    _characterIdDictionary.reserve(_characters.size());
    _characterNameDictionary.reserve(_characters.size());
    _characterPinyinDictionary.reserve(_characters.size());
    _wordsIdDictionary.reserve(_words.size());
    _wordsNameDictionary.reserve(_words.size());
}

// The running task works on this object's members, so it has to be stopped before they are
// destroyed.
CharacterDictionaryHolder::~CharacterDictionaryHolder() { StopInitializeFlow(); }

void CharacterDictionaryHolder::Clear() {
    // The counters go back to zero together with the tables; otherwise a later batch build would
    // skip the items already counted and leave them out of the emptied tables.
    _processedCharacters = _processedWords = 0;
    _characterIdDictionary.clear();
    _wordsIdDictionary.clear();
    _characterNameDictionary.clear();
    _radicalNameDictionary.clear();
    _wordsNameDictionary.clear();
    _characterPinyinDictionary.clear();
    _characterList.clear();
    _wordList.clear();
    _distractorPool.clear();
}

void CharacterDictionaryHolder::ProcessCharacter(const Character& character) {
    // The id decides first: a repeated id returns here, before the character can reach the lists
    // or the name and pinyin tables. The stored address must be that of an element of _characters,
    // never of a temporary.
    if (!_characterIdDictionary.emplace(character.ID, &character).second) {
        engine::Debug::LogError("CharacterDictionary: the character id " + std::to_string(character.ID) + " (" +
                                character.CharacterName + ") is used twice; the second one is left out");
        return;
    }
    _characterList.push_back(&character);
    if (CharacterDictionary::IsNotRadical(character.ID)) {
        // emplace keeps an existing entry, so of two characters with one name the first in content
        // order is found by name; both stay in _characterList.
        _characterNameDictionary.emplace(character.CharacterName, &character);
        if (character.CharacterPart() == 1) _distractorPool.push_back(&character);
    } else {
        _radicalNameDictionary.emplace(character.CharacterName, &character);
    }
    // Radicals and other characters share this table, and the first one with a given pinyin wins.
    _characterPinyinDictionary.emplace(character.pinyin, &character);
}

void CharacterDictionaryHolder::ProcessWord(const Word& word) {
    if (!_wordsIdDictionary.emplace(word.ID, &word).second) {
        engine::Debug::LogError("CharacterDictionary: the word id " + std::to_string(word.ID) + " (" + word.WordName +
                                ") is used twice; the second one is left out");
        return;
    }
    _wordList.push_back(&word);
    _wordsNameDictionary.emplace(word.WordName, &word);
}

void CharacterDictionaryHolder::InitializeImmediately() {
    if (_state == BuildState::Building) {
        // The callback given to InitializeAsync belongs to the stopped task and is not called from
        // here.
        StopInitializeFlow();
        Clear();
    }
    if (_state == BuildState::Built) return;
    Clear();
    for (const auto& character : _characters) ProcessCharacter(character);
    for (const auto& word : _words) ProcessWord(word);
    _processedCharacters = _characters.size();
    _processedWords = _words.size();
    _state = BuildState::Built;
}

void CharacterDictionaryHolder::InitializeAsync(std::function<void()> callback) {
    if (_state != BuildState::NotBuilt) return;
    // Building from now on, so a second request before the first step changes nothing.
    _state = BuildState::Building;
    _initializeTask = std::make_shared<Base::TBBaseTask>(BuildOverFrames(std::move(callback)), false);
    // The task is stored before it starts because the first step may already run code that looks
    // at it; with no characters and no words the whole build, callback included, ends in that
    // step.
    _initializeTask->Start();
}

engine::Routine CharacterDictionaryHolder::BuildOverFrames(std::function<void()> callback) {
    _state = BuildState::Building;
    while (_processedCharacters < _characters.size()) {
        // With 120 characters the batches end at 50, 100 and 120, so the last one is shorter.
        const std::size_t end = std::min(_characters.size(), _processedCharacters + ItemsPerFrame);
        for (; _processedCharacters < end; ++_processedCharacters) ProcessCharacter(_characters[_processedCharacters]);
        co_await engine::NextFrame();
    }
    while (_processedWords < _words.size()) {
        const std::size_t end = std::min(_words.size(), _processedWords + ItemsPerFrame);
        for (; _processedWords < end; ++_processedWords) ProcessWord(_words[_processedWords]);
        co_await engine::NextFrame();
    }
    // Set before the callback, so code called from there already sees a finished build.
    _state = BuildState::Built;
    if (callback) callback();
}

void CharacterDictionaryHolder::StopInitializeFlow() {
    if (_initializeTask) {
        // Moving the pointer out first leaves the member null, so a nested call during Stop finds
        // no task to stop again.
        auto task = std::move(_initializeTask);
        task->Stop();
    }
    // A finished build stays Built. An unfinished one becomes NotBuilt with its tables and
    // counters kept, so InitializeAsync resumes at the next item.
    if (_state == BuildState::Building) _state = BuildState::NotBuilt;
}

const Character* CharacterDictionaryHolder::FindById(int id) const {
    const auto it = _characterIdDictionary.find(id);
    return it == _characterIdDictionary.end() ? nullptr : it->second;
}

const Character* CharacterDictionaryHolder::FindByName(std::string_view name, bool isRadical) const {
    const auto& table = isRadical ? _radicalNameDictionary : _characterNameDictionary;
    // TextHash and equal_to<> are transparent, so the string_view is looked up without making a
    // std::string.
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

const Character* CharacterDictionaryHolder::FindByStoredPinyin(std::string_view storedPinyin) const {
    const auto it = _characterPinyinDictionary.find(storedPinyin);
    return it == _characterPinyinDictionary.end() ? nullptr : it->second;
}

const Word* CharacterDictionaryHolder::FindWordById(int id) const {
    const auto it = _wordsIdDictionary.find(id);
    return it == _wordsIdDictionary.end() ? nullptr : it->second;
}

const Word* CharacterDictionaryHolder::FindWordByName(std::string_view name) const {
    const auto it = _wordsNameDictionary.find(name);
    return it == _wordsNameDictionary.end() ? nullptr : it->second;
}

}  // namespace TB::QL
