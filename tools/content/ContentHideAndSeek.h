#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/data/CharacterDictionary.h"

namespace QuilloraContent {

// The hide-and-seek scene of one generated sector: animals hide behind a row of bushes, two of
// them carrying words with the sector's character, the others words of the lesson's other
// characters. A found right one is shown large with its word spelt out above it.
struct ContentHideAndSeek {
    using Json = nlohmann::ordered_json;
    // The bushes along the ground (world x; y; clear of the mascots at the sides), the animals peeking out above them, where a found
    // animal is shown (its place and scale) and the word row above it.
    static constexpr float CoverX[4] = {-4.35f, -1.45f, 1.45f, 4.35f};
    static constexpr float CoverWidth = 2.6f, AnimalSize = 1.5f;
    static constexpr float CoverY = -2.4f;
    static constexpr float HideY = -1.7f;
    static constexpr float DisplayY = 0.4f, DisplayScale = 1.8f;
    static constexpr float WordY = 3.3f;
    // The first chapter's comprehensive lesson (catalogue lesson 7) has it in its first sector.
    static bool HasHideAndSeek(int comprehensiveIndex) { return comprehensiveIndex == 1; }

    struct Hider {
        std::string words;
        bool correct = false;
    };
    // Two words with `character` and one word of each of the first two `others`, all of whose
    // characters the dictionary knows (a character alone when it has no such word), placed in
    // the order right, wrong, right, wrong along the bushes.
    static std::vector<Hider> Hiders(const std::string& character, const std::vector<std::string>& others,
                                     const TB::QL::CharacterDictionary& dictionary);
    // `pictures`: the content's picture names ("Animals/Cat"); an animal the set lacks is drawn
    // as a plain face.
    static Json Step(const std::vector<Hider>& hiders, const std::set<std::string>& pictures);
};

}  // namespace QuilloraContent
