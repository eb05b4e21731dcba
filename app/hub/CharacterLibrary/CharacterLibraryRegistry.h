#pragma once

namespace TB::QL::CharacterLibrary {

// What the character library hands the app when it registers its areas: its window template and
// its developer-console line.
class CharacterLibraryRegistry {
public:
    static void RegisterPrefabs();
    static void RegisterConsoleCommands();
};

}  // namespace TB::QL::CharacterLibrary
