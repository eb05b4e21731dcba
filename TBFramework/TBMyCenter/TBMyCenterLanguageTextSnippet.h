#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"

namespace TB::MyCenter {

// Localises the fixed labels of the parents' center's screen from the module's own language
// table ("TBMyCenter"), which the module loads with its screen.
class TBMyCenterLanguageTextSnippet : public Base::TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBMyCenter"; }
};

}  // namespace TB::MyCenter
