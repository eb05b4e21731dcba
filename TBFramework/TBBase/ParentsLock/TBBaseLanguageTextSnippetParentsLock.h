#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"

namespace TB::Base {

// Localises the texts of the framework root's templates (the parental lock, the privacy popup) from
// its own language table ("TBBase").
class TBBaseLanguageTextSnippetParentsLock : public TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBBase"; }
};

}  // namespace TB::Base
