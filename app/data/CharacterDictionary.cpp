/*
 * Answers lookups of characters and words through one holder that is created on demand and kept in
 * a static slot. The arrays are loaded from the content asset, moved into the holder, and the
 * emptied asset is released. Most lookups hand out pointers to shared read-only entries, with null
 * for a miss. The chapter and phase queries first collect ids from the lesson configuration.
 * Distractors are drawn from the holder's pool in shuffled order, strict matches first and fillers
 * after.
 */
#include "app/data/CharacterDictionary.h"

#include <algorithm>
#include <unordered_set>

#include "app/utils/MathTools.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/PinyinUtils.h"
#include "app/data/VowelToneEncodeTable.h"
#include "app/utils/ContentRecord.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {
namespace {

std::unique_ptr<CharacterDictionaryHolder>& Holder() {
    static std::unique_ptr<CharacterDictionaryHolder> instance;
    // The reset hook empties the slot; the next Instance or Initialize call then loads the asset
    // again and makes a new holder.
    static const engine::StaticStateReset reset("TB::QL::CharacterDictionary", [] { instance.reset(); });
    return instance;
}

std::unique_ptr<CharacterDictionaryHolder> MakeHolder() {
    auto assets = CharacterDictionary::LoadAssets();
    // The arrays are moved, not copied, so the asset has nothing left to offer and is released
    // right after.
    auto holder = std::make_unique<CharacterDictionaryHolder>(std::move(assets->characters), std::move(assets->words));
    CharacterDictionary::UnloadAssets(assets);
    return holder;
}

// The stored pinyin without tone codes (and without tone marks, should content hold any).
std::string ToneFree(const std::string& storedPinyin) {
    return PinyinUtils::PinyinRemoveTone(PinyinUtils::StoredPinyinRemoveTone(storedPinyin));
}

}  // namespace

std::unique_ptr<CharacterDictionary> CharacterDictionary::LoadAssets() {
    auto assets = std::make_unique<CharacterDictionary>();
    LoadContentRecord("CharacterDictionary", AssetPath, *assets);
    return assets;
}

// Checks only that a holder exists, not that it is finished: after Initialize this returns the
// holder whose build is still spread over frames. IsBuilt tells the two states apart.
CharacterDictionaryHolder& CharacterDictionary::Instance() {
    auto& holder = Holder();
    if (!holder) {
        // The slot is filled before the build starts, so a call to Instance made during the build
        // would get this holder and not start another.
        holder = MakeHolder();
        holder->InitializeImmediately();
    }
    return *holder;
}

void CharacterDictionary::Initialize() {
    auto& holder = Holder();
    if (holder) return;
    holder = MakeHolder();
    holder->InitializeAsync({});
}

bool CharacterDictionary::IsBuilt() {
    // Reads the slot directly, because going through Instance would trigger the build it asks
    // about.
    return Holder() && Holder()->State() == CharacterDictionaryHolder::BuildState::Built;
}

bool CharacterDictionary::GetCharacter(int id, const Character*& character) {
    character = Instance().FindById(id);
    return character != nullptr;
}

// With two arguments a text is read as a pinyin. To look up a character by its own text, pass
// isRadical as well or use FindCharacter.
bool CharacterDictionary::GetCharacter(std::string_view pinyin, const Character*& character) {
    character = Instance().FindByStoredPinyin(VowelToneEncodeTable::EncodeVowel(pinyin));
    return character != nullptr;
}

bool CharacterDictionary::GetCharacter(std::string_view characterName, const Character*& character, bool isRadical) {
    character = characterName.empty() ? nullptr : Instance().FindByName(characterName, isRadical);
    return character != nullptr;
}

const Character* CharacterDictionary::FindCharacter(std::string_view characterName, bool isRadical) {
    const Character* character = nullptr;
    GetCharacter(characterName, character, isRadical);
    return character;
}

std::vector<const Character*> CharacterDictionary::FindCharacters(const std::vector<std::string>& characterNames) {
    std::vector<const Character*> found;
    found.reserve(characterNames.size());
    // A name that isn't found adds a null, so the result keeps the size and order of the input and
    // callers must check each entry.
    for (const auto& name : characterNames) found.push_back(FindCharacter(name, false));
    return found;
}

const Character* CharacterDictionary::FindCharacterByVisualName(std::string_view visualName) {
    for (const auto* character : Instance().AllCharacters()) {
        if (character->VisualAsset == visualName) return character;
    }
    return nullptr;
}

// Follows the phase to its StartID, that lesson to its id array, and takes the first id. A failure
// at any step gives null.
const Character* CharacterDictionary::GetFirstCharacterByPhase(LessonPhase lessonPhase) {
    LessonPhaseConfigs phase;
    LessonInfo info;
    if (!LessonConfigsContainer::GetPhaseConfigs(lessonPhase, phase)) return nullptr;
    if (!LessonConfigsContainer::GetLessonInfo(phase.StartID, info) || info.CharacterIDArray.empty()) return nullptr;
    const Character* character = nullptr;
    GetCharacter(info.CharacterIDArray.front(), character);
    return character;
}

std::vector<int> CharacterDictionary::GetChapterCharacterIds(int chapterId) {
    std::vector<int> ids;
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(chapterId, lessons)) return ids;
    std::unordered_set<int> seen;
    for (const auto& lesson : *lessons) {
        for (int id : lesson.MyLessonInfo.CharacterIDArray) {
            // insert reports true only for an id not met before, so ids keep their order of first
            // appearance: lessons with {3, 5} and {5, 8} give 3, 5, 8.
            if (seen.insert(id).second) ids.push_back(id);
        }
    }
    return ids;
}

int CharacterDictionary::GetNonRadicalCharacterCount(const std::vector<int>& characters) {
    // Works on the ids alone, without a lookup, so repeated and unknown ids are counted too.
    return static_cast<int>(std::count_if(characters.begin(), characters.end(), [](int id) { return IsNotRadical(id); }));
}

bool CharacterDictionary::GetCharacterList(const std::vector<int>& idList, std::vector<const Character*>& characterList,
                                           bool noRepeat, bool ignoreRadical) {
    characterList.clear();
    std::unordered_set<int> taken;
    for (int id : idList) {
        if (ignoreRadical && !IsNotRadical(id)) continue;
        if (noRepeat && taken.contains(id)) continue;
        const Character* character = nullptr;
        // Unknown ids are skipped, so the list can be shorter than idList; the result is false
        // only when nothing was kept.
        if (!GetCharacter(id, character)) continue;
        taken.insert(id);
        characterList.push_back(character);
    }
    return !characterList.empty();
}

std::vector<const Character*> CharacterDictionary::GetCharactersOfPart(int characterPart, bool includeRadical) {
    std::vector<const Character*> found;
    for (const auto* character : Instance().AllCharacters()) {
        if (character->CharacterPart() != characterPart) continue;
        // Matters for part 0 only, since the id ranges of part 1 hold no radicals.
        if (!includeRadical && !IsNotRadical(character->ID)) continue;
        found.push_back(character);
    }
    return found;
}

bool CharacterDictionary::GetWord(int id, const Word*& word) {
    word = Instance().FindWordById(id);
    return word != nullptr;
}

bool CharacterDictionary::GetWord(std::string_view wordName, const Word*& word) {
    word = Instance().FindWordByName(wordName);
    return word != nullptr;
}

std::vector<const Character*> CharacterDictionary::GetAllCharacters() { return Instance().AllCharacters(); }

bool CharacterDictionary::IsStrokeSimilar(const Character& tar, const Character& wrong, int diff) {
    // The bound is exclusive: with diff 3, stroke counts 7 and 9 are similar, 7 and 10 are not.
    return std::abs(tar.Stroke - wrong.Stroke) < diff;
}

// Each level adds a test to those below it, and below level 1 nothing is similar. For example
// "ma-3" and "ma-1" differ at level 1 but match from level 2 on.
bool CharacterDictionary::IsPinyinSimilar(const Character& tar, const Character& wrong, int checkLevel) {
    if (checkLevel >= 1 && tar.pinyin == wrong.pinyin) return true;
    if (checkLevel < 2) return false;
    const std::string p = ToneFree(tar.pinyin);
    const std::string q = ToneFree(wrong.pinyin);
    if (p == q) return true;
    if (checkLevel >= 3 && PinyinUtils::IsNasalSimilar(p, q)) return true;
    return checkLevel >= 4 && PinyinUtils::IsCacuminalSimilar(p, q);
}

bool CharacterDictionary::GetWrongAnswerList(const Character& tar, std::vector<const Character*>& wrongList,
                                             int needNumber, int characterDifficulty) {
    wrongList.clear();
    const auto& pool = Instance().DistractorPool();
    const std::vector<int> order = Utils::MathTools::Shuffle(static_cast<int>(pool.size()));
    // Higher difficulty gives a lower level, which rules out fewer sound-alikes: difficulty 0
    // gives 4, 1 gives 3, 2 gives 2, and 3 or more gives 1.
    const int level = std::clamp(4 - characterDifficulty, 1, 4);
    // With 0 wanted the loop must not run: the count would drop to -1 on the first match and miss
    // the stop at 0.
    if (needNumber != 0) {
        for (int position : order) {
            const Character* candidate = pool[static_cast<std::size_t>(position)];
            // The level is at least 1, so the target itself is rejected here by its own pinyin.
            if (!IsStrokeSimilar(tar, *candidate, 3) || IsPinyinSimilar(tar, *candidate, level)) continue;
            wrongList.push_back(candidate);
            if (--needNumber == 0) break;
        }
    }
    if (needNumber <= 0) return needNumber == 0;
    engine::Debug::Log("Cant find enough wrong answers! " + tar.CharacterName + " " + std::to_string(tar.ID) +
                       ", fill with other character");
    // Second pass over the same shuffled order, now without the stroke and pinyin tests. Entries
    // taken in the first pass come up again, hence the search in wrongList.
    for (int position : order) {
        if (needNumber == 0) break;
        const Character* candidate = pool[static_cast<std::size_t>(position)];
        // The target is never its own distractor.
        if (candidate->ID == tar.ID || std::find(wrongList.begin(), wrongList.end(), candidate) != wrongList.end()) {
            continue;
        }
        wrongList.push_back(candidate);
        --needNumber;
    }
    // False means the pool ran out; wrongList still holds what was found.
    return needNumber == 0;
}

}  // namespace TB::QL
