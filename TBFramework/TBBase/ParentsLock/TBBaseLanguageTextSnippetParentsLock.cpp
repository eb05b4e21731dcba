#include "TBFramework/TBBase/ParentsLock/TBBaseLanguageTextSnippetParentsLock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::Base {

void TBBaseLanguageTextSnippetParentsLock::Localize() {
    TBBaseLanguageTextSnippet::Localize();
    if (auto* label = GetComponent<engine::ui::Text>()) label->SetText(text());
}

}  // namespace TB::Base
