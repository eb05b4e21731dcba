#pragma once

#include <memory>
#include <vector>

namespace TB::QL {

class Character;

// Chooses the characters of each round of one mini-game run from the child's four weighted pools
// (important, recently learned, warning, normal): first a pool, then a character in it. A pool
// gives no character twice until all four are used up; then all are refilled. Made for one run
// preparation; Pick is called once per round, with round indices 0, 1, 2, … Main thread only.
class MiniGameCharacterPicker {
public:
    static constexpr int NormalCharacterPickNumber = 10;
    static constexpr int ComprehensiveCharacterPickNumber = 3;
    static constexpr int ComprehensiveIdDivider = 10000;

    class IPoolRule {
    public:
        virtual ~IPoolRule() = default;
        virtual float PoolWeight(int poolSize, int roundIndex) const = 0;
        virtual float CharacterWeight(int characterId) const = 0;
    };

    class TypePool {
    public:
        TypePool(std::vector<int> characters, std::unique_ptr<IPoolRule> rule);
        const std::vector<int>& OriginalCharacters() const { return _originalCharacters; }
        const std::vector<int>& PoolCharacters() const { return _poolCharacters; }
        const IPoolRule& Rule() const { return *_rule; }
        // 0 once the cycle has used the pool up.
        float Weight(int roundIndex) const;
        void Refill() { _poolCharacters = _originalCharacters; }
        // A weighted draw of a remaining id, taken out; false when none remains.
        bool Take(int& characterId);

    private:
        std::vector<int> _originalCharacters;
        std::vector<int> _poolCharacters;
        std::unique_ptr<IPoolRule> _rule;
    };

    enum PoolIndex { Important = 0, RecentLearned = 1, Warning = 2, Normal = 3 };

    // Sorts the current child's characters into the pools.
    MiniGameCharacterPicker();

    // The characters of round `roundIndex`, in draw order.
    std::vector<const Character*> Pick(int count, int roundIndex);
    // The ids Pick draws, before the dictionary lookup.
    std::vector<int> PickIds(int count, int roundIndex);
    // An index drawn with the weights; 0 when nothing qualifies.
    static int GetIndexWithWeight(const std::vector<float>& weights);

    const TypePool& Pool(PoolIndex index) const { return _pools[index]; }
    // The pools whose weight in the round is above 0, by their full sizes.
    int DrawableSize(int roundIndex) const;

private:
    // One weighted draw; false when the chosen pool had nothing left.
    bool GetAny(int roundIndex, int& characterId);

    std::vector<TypePool> _pools;
    std::vector<int> _allCharacters;
};

}  // namespace TB::QL
