/*
 * Fills the engine's tables with what the framework brings along: start-up hooks, interface
 * implementations, popup and overlay templates, and component types. The methods keep no state of
 * their own; they pass on function addresses, names and types, or call a class's own registration
 * method. The framework's real start-up work therefore comes later, when the engine runs a hook or
 * a registered entry is looked up. Order matters wherever entries are run or searched in the order
 * they were added.
 */
#include "TBFramework/TBBase/TBFrameworkRegistry.h"

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUITemplates.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerTestAccessPoint.h"
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharing.h"
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharingDeepLinker.h"
#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupTemplates.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupTemplate.h"
#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockTemplates.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUI.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewCommands.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewTemplate.h"
#include "TBFramework/TBNativeUtilities/TBNativeActionSheet.h"
#include "TBFramework/TBWeChat/TBWeChatConsoleCommands.h"
#include "TBFramework/common/SoundPlayer.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Timers/CountDownHolder.h"
#include "TBFramework/TBGameSettings/TBGameSettings.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBXiaomi/TBXiaomiContactUsService.h"
#include "TBFramework/diagnostics/TBDiagnosticService.h"
#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/diagnostics/TBDiagnosticsOverlay.h"
#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"
#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingDrawerOnCall.h"
#include "TBFramework/painting/PaintingDrawerOnDrag.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"
#include "TBFramework/remotecontent/TBRemoteContentUIGenericVisualizer.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::Base {

// Hooks fall into two stages: BeforeSceneLoad entries run ahead of the first scene, AfterSceneLoad
// entries once it has loaded. Within a stage they run in the order of these calls, so a new hook
// belongs after whatever it relies on. Each function is passed by address with a name beside it,
// and none is called here.
void TBFrameworkRegistry::RegisterStartupHooks() {
    using engine::RuntimeInitializeLoadType;
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "TBAppContentSharing.StaticInitialize",
                                         &AppContentSharing::TBAppContentSharing::StaticInitialize);
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "TBBaseWebViewCommands.RegisterWebViewCommands",
                                         &WebView::TBBaseWebViewCommands::RegisterWebViewCommands);
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "TBWeChatConsoleCommands.Register",
                                         &WeChat::TBWeChatConsoleCommands::Register);
    // The thread manager first, so that it exists before any work is handed to a worker.
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBaseThreadManager.Initialize",
                                         &TBBaseThreadManager::Initialize);
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBaseNativeAudioHelper.Initialize",
                                         &TBBaseNativeAudioHelper::Initialize);
    // Comes after the thread manager and the audio helper, so both hooks have run by the time the
    // root starts the framework services. Moving it up would let that start run ahead of them.
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBase.TryAutoInitializeModules",
                                         &TBBase::TryAutoInitializeModules);
    // Placed after the root's start hook, so that attempt has already been made when this one
    // runs.
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBDiagnostics.TryEnableDiagnoseOnStartup",
                                         &Diagnostics::TBDiagnostics::TryEnableDiagnoseOnStartup);
}

// Each call ties an interface, the first template argument, to one implementing class under a text
// key. Code that wants the interface can then find its implementations without naming the classes.
void TBFrameworkRegistry::RegisterImplementations() {
    // Both deep linkers share one interface and are kept in registry order, so the content-sharing
    // one is met before the test access point. Swapping the two calls would swap that.
    TBBaseReflectionHelper::Register<Utilities::DeepLinker::ITBDeepLinker,
                                     AppContentSharing::TBAppContentSharingDeepLinker>("TBAppContentSharingDeepLinker");
    TBBaseReflectionHelper::Register<Utilities::DeepLinker::ITBDeepLinker, Utilities::DeepLinker::TBDeepLinkerTestAccessPoint>(
        "TBDeepLinkerTestAccessPoint");
    // Found like any other remote-content UI; the manager falls back on it only when the app has none.
    TBBaseReflectionHelper::Register<Common::RemoteContent::ITBRemoteContentUI, Common::RemoteContent::TBRemoteContentUIGeneric>(
        Common::RemoteContent::TBRemoteContentUIGeneric::ClassName);
}

// Apart from the privacy popup, each class here registers through its own static method, so the
// resource path and the builder stay with the class. These calls must come before anything loads a
// template by its path.
void TBFrameworkRegistry::RegisterPrefabs() {
    GenericPopup::TBGenericPopupTemplates::Register();
    Utilities::TBLoadingPopupTemplate::Register();
    WebView::TBBaseWebViewTemplate::Register();
    TBParentsLockTemplates::Register();
    // Registered directly: the class name doubles as the resource path, and BuildTemplate is
    // handed over as an address to be called later, not run here.
    engine::Resources::RegisterPrefab(TBPrivacyPolicyPopupUI::ClassName, &TBPrivacyPolicyPopupUI::BuildTemplate);
    QL::Utils::CountDownHolder::RegisterTemplate();
    Diagnostics::TBDiagnosticsReportUploader::RegisterTemplate();
    Diagnostics::TBDiagnosticsOverlay::RegisterTemplate();
    Diagnostics::TBDiagnosticService::RegisterTemplate();
    MyCenter::TBMyCenter::RegisterTemplates();
    Xiaomi::TBXiaomiContactUsService::RegisterTemplates();
    GameSettings::TBGameSettings::RegisterTemplates();
    Account::UI::TBAccountUITemplates::Register();
    Common::RemoteContent::TBRemoteContentUIGenericVisualizer::RegisterTemplate();
    NativeUtilities::ActionSheet::TBNativeActionSheetEngineEditor::RegisterTemplate();
}

// May be called more than once: TBRaycastReceiver stands for the whole set, and finding it ends
// the method before anything is registered, the account panel types included. It must stay among
// the types registered below, or a second call would register the others again.
void TBFrameworkRegistry::RegisterTypes() {
    // A world that has them already keeps them.
    if (engine::TypeRegistry::Find(typeid(TBCommon::TBRaycastReceiver))) return;
    // The string is the name content files use for the type, so it has to stay the same even if
    // the C++ class is renamed.
    engine::TypeRegistry::Register<TBCommon::TBRaycastReceiver>("TBRaycastReceiver");
    engine::TypeRegistry::Register<TBCommon::SoundPlayer>("SoundPlayer");
    // A content drag takes the default settings; its receiver comes before it in the file.
    engine::TypeRegistry::Register<TBCommon::TBDrag2D>("TBDrag2D");
    // The painter: canvases, brushes and the drawers that paint them.
    engine::TypeRegistry::Register<Painting::Painting>("Painting");
    engine::TypeRegistry::Register<Painting::PaintProperties>("PaintProperties");
    engine::TypeRegistry::Register<Painting::PaintingDrawerOnTouch>("PaintingDrawerOnTouch");
    engine::TypeRegistry::Register<Painting::PaintingDrawerOnDrag>("PaintingDrawerOnDrag");
    engine::TypeRegistry::Register<Painting::PaintingDrawerOnCall>("PaintingDrawerOnCall");
    Account::UI::TBAccountPanelViews::RegisterTypes();
}

}  // namespace TB::Base
