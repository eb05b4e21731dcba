/*
 * Runs the cross-promotion module: it loads one panel, feeds it the icon data and passes on the
 * app's requests to show or hide it. Initialize registers the module as the current one, builds
 * the panel, then starts the data manager, whose loaded event refreshes the panel. The static
 * calls find the module through the shared current pointer and go through TogglePanel. Status
 * changes come back from the panel and are published as module events.
 */
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"

#include <string>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBCrossPromotion3/CP3DataManager.h"
#include "TBFramework/TBCrossPromotion3/CP3GooglePanel.h"
#include "TBFramework/TBCrossPromotion3/CP3Panel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/UIBuilder.h"

namespace TB::CrossPromotion3 {
namespace {

using namespace Base::EventAggregator;

// Returns a reference, so callers can assign through it as well as read. The reset hook is
// registered on the first call and sets the pointer back to null when the engine resets static
// state.
TBCrossPromotion3*& Current() {
    static TBCrossPromotion3* current = nullptr;
    static const engine::StaticStateReset reset("TB::CrossPromotion3::TBCrossPromotion3", [] { current = nullptr; });
    return current;
}

// An unknown platform counts as not Google and so gets the standard panel.
bool IsGoogleChannel() {
    const auto platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatform();
    return platform && platform->Name() == "Google";
}

// The panel from its template, set up; null (logged) when the template is missing or incomplete.
CP3PanelBase* LoadPanel() {
    const bool drawer = IsGoogleChannel();
    const char* name = drawer ? CP3GooglePanel::TemplateName : CP3Panel::TemplateName;
    engine::ui::UIBuilder::EnsureEventSystem();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(name);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    CP3PanelBase* panel = nullptr;
    // The two panel classes are siblings, so the conditional needs one side cast to the base
    // before the other can convert to it.
    if (object) panel = drawer ? static_cast<CP3PanelBase*>(object->AddComponent<CP3GooglePanel>()) : object->AddComponent<CP3Panel>();
    if (!panel || !panel->Initialize()) {
        CP3Logger::LogError(TBCrossPromotion3::ClassName, std::string("The panel template ") + name + " is missing or incomplete.");
        // Without this a half-built panel would stay in the scene with nothing pointing to it.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    return panel;
}

}  // namespace

TBCrossPromotion3::TBCrossPromotion3() = default;

TBCrossPromotion3::~TBCrossPromotion3() {
    // Clears the pointer only when it is this module's own, so a newer registration survives the
    // end of an older module.
    if (Current() == this) Current() = nullptr;
    // The panel is kept across scenes, so a scene change does not remove it and the module has to.
    if (auto* panel = _uiPanel.get()) engine::Destroy(panel->gameObject());
}

TBCrossPromotion3* TBCrossPromotion3::Instance() { return Current(); }

void TBCrossPromotion3::Initialize() {
    if (_initialized) return;
    Current() = this;
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().crossPromotion3InformationData.apiVersion = "1";
    CP3Logger::Log(ClassName, "Initializing " + Base::TBBaseData().GetRuntimeCoreData().crossPromotion3InformationData.version);
    CP3PlatformHelperManager::Instance().Initialize();
    if (auto* panel = LoadPanel()) {
        _uiPanel = panel;
        panel->OnPanelOnScreenStatusChanged.Add(engine::Bind(this, &TBCrossPromotion3::HandleOnPanelOnScreenStatusChanged));
    }
    _dataManager = std::make_unique<CP3DataManager>();
    // The handler is added and _initialized is set before the manager starts, so data delivered
    // during its Initialize already reaches the panel.
    _dataManager->OnDataLoaded.Add(engine::Bind(this, &TBCrossPromotion3::HandleOnDataLoaded));
    _initialized = true;
    _dataManager->Initialize();
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [] {
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(ModuleKey);
    });
}

void TBCrossPromotion3::Launch() {
    if (_dataManager) _dataManager->HandleModuleLaunched();
    TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(ModuleKey);
}

void TBCrossPromotion3::HandleOnPanelOnScreenStatusChanged(bool onScreen) {
    // Only real changes are published: true, true, false gives two events.
    if (onScreen == _isOnScreen) return;
    _isOnScreen = onScreen;
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey, onScreen);
}

void TBCrossPromotion3::HandleOnDataLoaded(const CP3IconMap& map) {
    CP3Logger::Log(ClassName, "CP3 data loaded");
    if (auto* panel = _uiPanel.get()) panel->RefreshPanel(map);
}

void TBCrossPromotion3::TogglePanel(bool show, bool instantly) {
    auto* module = Current();
    if (!module || !module->_initialized) return;
    // The test covers just the record and the log line. A repeated request still goes to the
    // panel, so AnimateIn followed by AnimateInInstantly delivers both calls.
    if (module->_asked != show) {
        module->_asked = show;
        CP3Logger::Log(ClassName, std::string("Panel ") + (show ? "shown" : "hidden") + (instantly ? " at once." : " with its animation."));
    }
    auto* panel = module->_uiPanel.get();
    if (!panel) return;
    show ? panel->TryAnimateInPanel(instantly) : panel->TryAnimateOutPanel(instantly);
}

void TBCrossPromotion3::AnimateIn() { TogglePanel(true, false); }
void TBCrossPromotion3::AnimateInInstantly() { TogglePanel(true, true); }
void TBCrossPromotion3::AnimateOut() { TogglePanel(false, false); }
void TBCrossPromotion3::AnimateOutInstantly() { TogglePanel(false, true); }
bool TBCrossPromotion3::IsPanelShowing() { return Current() && Current()->_asked; }

}  // namespace TB::CrossPromotion3
