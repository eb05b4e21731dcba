#pragma once

#include <string>

#include "app/hub/CharacterLibrary/LibraryFilter.h"

namespace TB::QL::CharacterLibrary {

// The texts of the library's help button.
class LibraryHelperPopup {
public:
    struct HelpData {
        std::string Title;
        std::string MainText;
        // Empty: no voice.
        std::string VOToPlay;
    };

    static HelpData GetGridHelpData(Filter filter);
    static HelpData GetCharacterInfoHelpData(bool learned);
};

}  // namespace TB::QL::CharacterLibrary
