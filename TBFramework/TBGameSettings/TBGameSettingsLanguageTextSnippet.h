#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"

namespace TB::GameSettings {

// Localises the fixed labels of the game settings' screen from the module's language table
// ("TBGameSettings"), which the module loads when it initialises.
class TBGameSettingsLanguageTextSnippet : public Base::TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBGameSettings"; }
};

}  // namespace TB::GameSettings
