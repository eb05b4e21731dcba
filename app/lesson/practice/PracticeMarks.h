#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/data/Character.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

// The learner's proficiency marks a practice piece gives: a right or wrong mark of the active
// child's character, each followed by its analytics hook unless `withAnalytics` is false (the
// candy shaping game gives its marks without). Main thread only.
void MarkRight(int characterId, bool withAnalytics = true);
void MarkWrong(int characterId, bool withAnalytics = true);
// The character's text for the log, or its id when the dictionary does not know it.
std::string CharacterName(int characterId);

// A game's table of characters already marked wrong: filled with false for the game's group when
// it initialises, cleared when it finishes. A target marks its character here, and when it is
// full gives the mark the table says. Main thread only.
class WrongMarkTable {
public:
    void Enter(const std::vector<Character>& group);
    // Sets the character's entry when it exists and is still false; answers whether it did.
    bool Mark(int characterId);
    // Wrong when the entry is true, right when false, nothing without an entry.
    void GiveCompletionMark(int characterId) const;
    bool Has(int characterId) const { return _entries.count(characterId) > 0; }
    bool IsMarked(int characterId) const;
    // For the log: ", marked wrong", ", marked right" or nothing, as GiveCompletionMark decides.
    std::string Verdict(int characterId) const;
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }

private:
    std::map<int, bool> _entries;
};

// The practice games' in-place shuffle: from the last position down, each position swapped with
// a uniformly chosen one at or before it. Through the app's seedable random source.
template <typename T>
void Shuffle(std::vector<T>& list) {
    for (int k = static_cast<int>(list.size()) - 1; k > 0; --k) {
        const int j = engine::Random::Range(0, k + 1);
        std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k)]);
    }
}

// The pieces or targets of a game's list that are still there.
template <typename T>
std::vector<T*> Present(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> present;
    for (const auto& ref : list)
        if (ref) present.push_back(ref.get());
    return present;
}

}  // namespace TB::QL::Lesson::Practise
