/*
 * Fills the QA panel's links with small functions that reach this area's tools, and registers the
 * log window types under their names. The panel calls through the links, so a tool that does not
 * exist at the time of a call is passed over or reported as false.
 */
#include "app/qa/AutoTest/QAToolsRegistry.h"

#include "app/qa/AutoTest/QLQAAutoTestConfigurationPanel.h"
#include "app/qa/Tools/ContentTestLogWindow.h"
#include "app/qa/Tools/SonelVoiceLogcat.h"
#include "app/shell/QA/QLQAPanelLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::QA {

void QAToolsRegistry::FillLinks() {
    QLQAPanelLinks::CreateAutoTestConfigurationPanel.Fill(
        [](engine::Transform* qaPanel) { QLQAAutoTestConfigurationPanel::Create(qaPanel); });
    QLQAPanelLinks::ToggleAutoTestConfigurationPanel.Fill([](engine::Transform* qaPanel, bool shown) {
        // Looked up below the QA panel on each call, because the create link above drops the
        // pointer it gets. A null qaPanel and a missing form both end in false.
        auto* panel = qaPanel ? qaPanel->gameObject()->GetComponentInChildren<QLQAAutoTestConfigurationPanel>(true) : nullptr;
        if (!panel) return false;
        panel->Toggle(shown);
        return true;
    });
    QLQAPanelLinks::InitializeSonelVoiceLogcat.Fill([] {
        // Set up first and hidden afterwards, so the logcat starts out of sight until the toggle
        // link below flips it.
        if (auto* logcat = SonelVoiceLogcat::Instance()) {
            logcat->Initialize();
            logcat->ToggleVisual(false);
        }
    });
    QLQAPanelLinks::ToggleSonelVoiceLogcat.Fill([] {
        if (auto* logcat = SonelVoiceLogcat::Instance()) logcat->ToggleVisual(!logcat->Visible());
    });
}

void QAToolsRegistry::RegisterTypes() {
    engine::TypeRegistry::Register<Quillora::ContentTester::ContentTestLogWindow>("ContentTestLogWindow");
    engine::TypeRegistry::Register<Quillora::ContentTester::ContentTestLogWindowItem>("ContentTestLogWindowItem");
}

}  // namespace TB::QL::QA
