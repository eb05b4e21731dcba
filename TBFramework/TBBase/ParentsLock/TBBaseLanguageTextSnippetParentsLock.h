#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"

namespace TB::Base {

// Localises the texts of the lock templates from the framework's own language table ("TBBase"),
// into the UI text on its object.
class TBBaseLanguageTextSnippetParentsLock : public TBBaseLanguageTextSnippet {
public:
    void Localize() override;

protected:
    std::string GetModuleKey() const override { return "TBBase"; }
};

}  // namespace TB::Base
