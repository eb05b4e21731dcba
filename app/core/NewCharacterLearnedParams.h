#pragma once

#include <vector>

namespace TB::QL {

// The parameter of the hub's start action NewCharactersLearned: the characters a QR-code card's
// lesson taught for the first time (the card's character and its twin, by id).
struct NewCharacterLearnedParams {
    std::vector<int> Characters;
};

}  // namespace TB::QL
