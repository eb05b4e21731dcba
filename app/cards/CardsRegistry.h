#pragma once

namespace TB::QL::Cards {

// What the cards edition hands the app when it registers its areas: the links through which
// the shell's buttons log its events and respect its hub's blockers, and the learning data counts
// the characters of its parts.
class CardsRegistry {
public:
    static void FillLinks();
    // The components of the edition's prefab files (the card library, the trophy page).
    static void RegisterTypes();
};

}  // namespace TB::QL::Cards
