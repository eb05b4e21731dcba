/*
 * Ties a UI text to its module's tables: it localises at start if they are already stored, and
 * otherwise when the manager's event names its module.
 */
#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::Base {

void TBBaseLanguageTextSnippet::Start() {
    if (!_autoLocalize) return;
    auto& manager = TBBaseLanguageManager::Instance();
    const auto handler = engine::Bind(this, &TBBaseLanguageTextSnippet::OnModuleLanguageLoaded);
    // Removing first keeps the handler registered once even if Start runs again.
    manager.OnModuleLanguageLoaded.Remove(handler);
    manager.OnModuleLanguageLoaded.Add(handler);
    // The event for these tables has already been raised, so waiting for it would leave the text
    // in its source language.
    if (manager.IsModuleLanguageLoaded(GetModuleKey())) Localize();
}

void TBBaseLanguageTextSnippet::OnDestroy() {
    // Never makes the manager (and the framework with it) just to unsubscribe.
    if (auto* manager = TBBaseLanguageManager::Current()) {
        manager->OnModuleLanguageLoaded.Remove(engine::Bind(this, &TBBaseLanguageTextSnippet::OnModuleLanguageLoaded));
    }
}

void TBBaseLanguageTextSnippet::OnModuleLanguageLoaded(std::string moduleKey) {
    // The event is raised for every module that loads.
    if (moduleKey == GetModuleKey()) Localize();
}

void TBBaseLanguageTextSnippet::Localize() {
    _text = TBBaseLanguageManager::Instance().GetModuleLocalizedText(GetModuleKey(), _text, _isCustomLocalization);
    if (auto* label = GetComponent<engine::ui::Text>()) label->SetText(_text);
}

}  // namespace TB::Base
