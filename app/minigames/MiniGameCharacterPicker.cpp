/*
 * Sorts the child's characters into four pools once, in the constructor, then draws ids for each
 * round. GetIndexWithWeight serves both stages of a draw: GetAny uses it to choose a pool by the
 * round's weights, and TypePool::Take to choose and remove an id. PickIds collects a round's ids
 * and Pick looks them up in the dictionary. What is left in the pools carries over between calls,
 * so earlier rounds shape later ones until a refill.
 */
#include "app/minigames/MiniGameCharacterPicker.h"

#include <algorithm>
#include <string>

#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

using DataManagement::CharacterData;
using DataManagement::RuntimeDataManager;

namespace {

// Values below 1, including the 0 that remains without character data, become 1, so
// LowProficiencyWeight never divides by zero.
float ProficiencyOf(int characterId) {
    int proficiency = 0;
    if (const auto* data = RuntimeDataManager::CurrentCharactersData()) data->GetProficiency(characterId, proficiency);
    return static_cast<float>(std::max(proficiency, 1));
}

// Weaker characters weigh more, with a tenfold drop at 700: proficiency 1 gives 100, 699 about
// 0.143 and 700 about 0.014.
float LowProficiencyWeight(int characterId) {
    const float p = ProficiencyOf(characterId);
    return p < 700.0f ? 100.0f / p : 10.0f / p;
}

class ImportantRule : public MiniGameCharacterPicker::IPoolRule {
public:
    // Grows with the pool: one character gives 0.5, ten give 1.4.
    float PoolWeight(int poolSize, int) const override { return 0.4f + 0.1f * static_cast<float>(poolSize); }
    float CharacterWeight(int) const override { return 1.0f; }
};

class RecentLearnedRule : public MiniGameCharacterPicker::IPoolRule {
public:
    float PoolWeight(int, int) const override { return 1.0f; }
    float CharacterWeight(int characterId) const override { return LowProficiencyWeight(characterId); }
};

class WarningRule : public MiniGameCharacterPicker::IPoolRule {
public:
    float PoolWeight(int, int) const override { return 1.0f; }
    // Characters enter this pool below 500, where the weight runs from 9.99 at proficiency 1 down
    // to 5.01 at 499. It would reach zero at 1000.
    float CharacterWeight(int characterId) const override { return 10.0f - ProficiencyOf(characterId) / 100.0f; }
};

class NormalRule : public MiniGameCharacterPicker::IPoolRule {
public:
    // Zero in round 0, so weighted draws leave this pool alone at first; by round 3 it weighs
    // three times as much as the recently learned pool.
    float PoolWeight(int, int roundIndex) const override { return static_cast<float>(roundIndex); }
    float CharacterWeight(int characterId) const override { return LowProficiencyWeight(characterId); }
};

std::string IdsText(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += std::to_string(id) + ", ";
    return text;
}

}  // namespace

MiniGameCharacterPicker::TypePool::TypePool(std::vector<int> characters, std::unique_ptr<IPoolRule> rule)
    : _originalCharacters(std::move(characters)), _poolCharacters(_originalCharacters), _rule(std::move(rule)) {}

float MiniGameCharacterPicker::TypePool::Weight(int roundIndex) const {
    // The rule gets the original size, so a pool keeps its weight while it is being drained and
    // drops to 0 only when empty.
    return _poolCharacters.empty() ? 0.0f : _rule->PoolWeight(static_cast<int>(_originalCharacters.size()), roundIndex);
}

bool MiniGameCharacterPicker::TypePool::Take(int& characterId) {
    if (_poolCharacters.empty()) return false;
    std::vector<float> weights;
    weights.reserve(_poolCharacters.size());
    for (int id : _poolCharacters) weights.push_back(_rule->CharacterWeight(id));
    // The list is not empty here, so even the fallback index 0 is valid.
    const auto index = static_cast<size_t>(GetIndexWithWeight(weights));
    characterId = _poolCharacters[index];
    _poolCharacters.erase(_poolCharacters.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

MiniGameCharacterPicker::MiniGameCharacterPicker() {
    std::vector<int> important, normal, comprehensive;
    if (const auto* data = RuntimeDataManager::CurrentCharactersData()) {
        for (const auto& record : data->characterDatas)
            if (record.isStrengthen) important.push_back(record.characterID);
        for (const auto& record : data->GetLearnedListOfPart(1, false)) {
            // Strengthened characters belong to the important pool; skipping them keeps them out
            // of the other three.
            if (record.isStrengthen) continue;
            (record.characterID < ComprehensiveIdDivider ? normal : comprehensive).push_back(record.characterID);
        }
    }
    // Highest ids come first and are the ones treated as recently learned. With normal ids 1 to
    // 14, ids 14 to 5 go to the recent pool and 4 to 1 remain for the split by proficiency.
    std::sort(normal.begin(), normal.end(), std::greater<>());
    std::sort(comprehensive.begin(), comprehensive.end(), std::greater<>());
    std::vector<int> recent;
    const auto normalTaken = std::min<size_t>(NormalCharacterPickNumber, normal.size());
    const auto comprehensiveTaken = std::min<size_t>(ComprehensiveCharacterPickNumber, comprehensive.size());
    recent.insert(recent.end(), normal.begin(), normal.begin() + static_cast<std::ptrdiff_t>(normalTaken));
    recent.insert(recent.end(), comprehensive.begin(), comprehensive.begin() + static_cast<std::ptrdiff_t>(comprehensiveTaken));
    normal.erase(normal.begin(), normal.begin() + static_cast<std::ptrdiff_t>(normalTaken));
    comprehensive.erase(comprehensive.begin(), comprehensive.begin() + static_cast<std::ptrdiff_t>(comprehensiveTaken));
    std::vector<int> warning, rest;
    normal.insert(normal.end(), comprehensive.begin(), comprehensive.end());
    for (int id : normal) (ProficiencyOf(id) < 500.0f ? warning : rest).push_back(id);

    engine::Debug::Log("MiniGameCharacterPicker: pick characters: \nimportant: " + IdsText(important) +
                       "\nrecentLearned: " + IdsText(recent) + "\nwarning: " + IdsText(warning) + "\nnormal: " + IdsText(rest) +
                       "\n");
    // The pools must be added in PoolIndex order, since Pool() uses that value as the index. The
    // moves empty the lists, so the log above has to come first.
    _pools.emplace_back(std::move(important), std::make_unique<ImportantRule>());
    _pools.emplace_back(std::move(recent), std::make_unique<RecentLearnedRule>());
    _pools.emplace_back(std::move(warning), std::make_unique<WarningRule>());
    _pools.emplace_back(std::move(rest), std::make_unique<NormalRule>());
    // Keeps pool order, important first, which decides who stays when PickIds cuts the list short.
    for (const auto& pool : _pools)
        _allCharacters.insert(_allCharacters.end(), pool.OriginalCharacters().begin(), pool.OriginalCharacters().end());
}

// Returns the first index whose running sum exceeds r: weights 1 and 3 with r = 2 give sums 1 and
// 4, hence index 1. The strict comparison means an entry of weight 0 is not chosen by this walk,
// even when r is 0.
int MiniGameCharacterPicker::GetIndexWithWeight(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r < sum) return static_cast<int>(i);
    }
    // Reached when the list is empty, when the weights are all 0, or when r equals the total.
    return 0;
}

// With 2 important, 13 recent, 5 warning and 30 normal characters, round 0 gives 20, because the
// normal pool weighs nothing then. A used-up pool adds nothing until it is refilled.
int MiniGameCharacterPicker::DrawableSize(int roundIndex) const {
    int size = 0;
    for (const auto& pool : _pools)
        if (pool.Weight(roundIndex) > 0.0f) size += static_cast<int>(pool.OriginalCharacters().size());
    return size;
}

bool MiniGameCharacterPicker::GetAny(int roundIndex, int& characterId) {
    // A pool with weight 0 this round still counts as unused, so leftovers in the normal pool hold
    // back this refill in round 0; the draw in PickIds refills for that case.
    const bool allUsed = std::all_of(_pools.begin(), _pools.end(), [](const TypePool& p) { return p.PoolCharacters().empty(); });
    if (allUsed)
        for (auto& pool : _pools) pool.Refill();
    std::vector<float> weights;
    for (const auto& pool : _pools) weights.push_back(pool.Weight(roundIndex));
    // When the weights are all 0 this falls to the first pool, which is empty then, so Take
    // returns false.
    return _pools[static_cast<size_t>(GetIndexWithWeight(weights))].Take(characterId);
}

std::vector<int> MiniGameCharacterPicker::PickIds(int count, int roundIndex) {
    std::vector<int> result;
    if (count <= 0) return result;
    // A draw can come back empty (every weight of the round 0, or only pools the round does not
    // draw from left): a new cycle is begun then, and a second empty draw ends the round as it is.
    auto draw = [&](int& id) {
        if (GetAny(roundIndex, id)) return true;
        for (auto& pool : _pools) pool.Refill();
        return GetAny(roundIndex, id);
    };
    const int drawable = DrawableSize(roundIndex);
    // Strictly less: with 20 drawable, a count of 19 is drawn by weight, while 20 takes the other
    // branch.
    if (count < drawable) {
        // `drawable` > count distinct ids can be drawn, so this ends; the bound only guards odd weights.
        for (int attempts = 0; static_cast<int>(result.size()) < count && attempts < 1000 * count; ++attempts) {
            int id = 0;
            if (!draw(id)) break;
            // A refill in mid-round can bring back an id already chosen. The repeat is dropped
            // here but has still left its pool.
            if (std::find(result.begin(), result.end(), id) == result.end()) result.push_back(id);
        }
    } else {
        // Every character once, then weighted draws; a round holds exactly its operations, since
        // every character of a round is scored.
        result = _allCharacters;
        // The copied ids were not taken out of the pools, so these extra draws can repeat them: 12
        // characters and a count of 15 mean three more draws.
        while (static_cast<int>(result.size()) < count) {
            int id = 0;
            if (!draw(id)) break;
            result.push_back(id);
        }
        // Needed when some pools are not drawable: 20 drawable of 50 in all and a count of 25
        // keeps the first 25 in pool order.
        if (static_cast<int>(result.size()) > count) result.resize(static_cast<size_t>(count));
    }
    if (static_cast<int>(result.size()) < count && !_allCharacters.empty())
        engine::Debug::LogWarning("MiniGameCharacterPicker: round " + std::to_string(roundIndex) + " got " +
                                  std::to_string(result.size()) + " of " + std::to_string(count) + " characters");
    return result;
}

// Ids the dictionary does not know are left out, so the result can be shorter than what PickIds
// returned.
std::vector<const Character*> MiniGameCharacterPicker::Pick(int count, int roundIndex) {
    std::vector<const Character*> characters;
    for (int id : PickIds(count, roundIndex)) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(id, character) && character) characters.push_back(character);
    }
    return characters;
}

}  // namespace TB::QL
