#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"

namespace TB::Xiaomi {

// A label of the module's templates, localised in place from the module's own texts.
class TBXiaomiLanguageTextSnippet : public Base::TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBXiaomi"; }
};

}  // namespace TB::Xiaomi
