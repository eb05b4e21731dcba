#pragma once

namespace TB::QL {

// What the mini-games hand the app when it registers its areas: the link through which the
// shell's navigation asks whether the child may enter them, and the components game content holds.
class MiniGamesRegistry {
public:
    static void FillLinks();
    static void RegisterTypes();
};

}  // namespace TB::QL
