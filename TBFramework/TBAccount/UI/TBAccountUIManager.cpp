/*
 * Builds the account UI's root object with its own camera, and loads panels under it by their
 * concrete type. The root is registered as a prefab made in code, and Initialize loads the custom
 * panel paths that TemplatePathFor consults. LoadNew instantiates a panel, hands it the camera and
 * adds it to _loadedPanels, the list that FindLoaded searches and DropDestroyedPanels prunes.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"

#include <algorithm>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {

namespace {

// Above the app's screens and its popups, below the framework's generic popup.
constexpr float UICameraDepth = 60.0f;

engine::GameObject* BuildManager(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TBAccountUIManager::TBSubUIManagerName, parent);
    auto* cameraObject = engine::GameObject::Create("TBAccountUICamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth only, so the picture drawn by cameras of lower depth stays visible behind the
    // panels.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(UICameraDepth);
    // It draws the panels' canvases only (each on the overlay layer), never the world: the account
    // object stands off stage, where the hub's art is.
    camera->SetCullingMask(1 << engine::ui::UIBuilder::OverlayLayer);
    auto* manager = root->AddComponent<TBAccountUIManager>();
    manager->_uiCamera = camera;
    return root;
}

}  // namespace

// Has to run before the template path is loaded, since the prefab exists only through this
// registration.
void TBAccountUIManager::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplatePath, &BuildManager); }

void TBAccountUIManager::Initialize() {
    gameObject()->SetName(TBSubUIManagerName);
    TBAccountCustomUIPanelPaths::TryLoadPaths(_customUiPanelsPathsConfig);
}

void TBAccountUIManager::ToggleCamera(bool on) {
    if (auto* camera = _uiCamera.get()) camera->gameObject()->SetActive(on);
}

// A custom path counts only if it is not blank, and the two one-click panels also need the
// one-click setting. With that setting off, TBAccountUIPanelOneClickLogin resolves to PanelsPath
// plus its name even if a custom path is set.
std::string TBAccountUIManager::TemplatePathFor(const std::string& typeName) const {
    const bool oneClick = Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.enableUDCOneClickLogin;
    const auto& paths = _customUiPanelsPathsConfig;
    if (!engine::Utf::IsBlank(paths.uiPanelMobileAuthenticationPath) && typeName == "TBAccountUIPanelMobileAuthentication")
        return paths.uiPanelMobileAuthenticationPath;
    if (!engine::Utf::IsBlank(paths.uiPanelOneClickLoginPath) && oneClick && typeName == "TBAccountUIPanelOneClickLogin")
        return paths.uiPanelOneClickLoginPath;
    if (!engine::Utf::IsBlank(paths.uiPanelOneClickLoginMicroPath) && oneClick && typeName == "TBAccountUIPanelOneClickLoginMicro")
        return paths.uiPanelOneClickLoginMicroPath;
    return std::string(PanelsPath) + typeName;
}

void TBAccountUIManager::DropDestroyedPanels() {
    // A panel asked to go is gone for the flow already: the next step gets a fresh one.
    std::erase_if(_loadedPanels, [](const engine::Ref<TBAccountUIPanel>& panel) {
        return !panel || panel->gameObject()->IsDestroyRequested();
    });
}

// Compares the exact runtime type, so a panel of a derived class does not match its base. It does
// not look at destroy requests; without DropDestroyedPanels first, a panel on its way out could be
// returned.
TBAccountUIPanel* TBAccountUIManager::FindLoaded(const std::type_info& type) const {
    for (const auto& panel : _loadedPanels)
        if (panel && typeid(*panel.get()) == type) return panel.get();
    return nullptr;
}

TBAccountUIPanel* TBAccountUIManager::LoadNew(const std::string& path, const std::string& typeName,
                                              const std::type_info& type) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* copy = prefab ? prefab->Instantiate(gameObject()->transform()) : nullptr;
    TBAccountUIPanel* panel = nullptr;
    if (copy)
        for (auto* candidate : copy->GetComponents<TBAccountUIPanel>())
            if (typeid(*candidate) == type) panel = candidate;
    // Reached with no prefab, or with a copy that lacks the wanted component. The copy is
    // destroyed at once so that no stray object stays under the manager, and the caller has to
    // handle null.
    if (!panel) {
        if (copy) engine::DestroyImmediate(copy);
        Core::TBAccountLogger::LogError(TBSubUIManagerName, "No panel of type " + typeName + " found");
        return nullptr;
    }
    panel->LoadPanel(_uiCamera.get());
    // Added without a duplicate check: a second call for the same type makes a second panel, while
    // FindLoaded keeps returning the earlier one.
    _loadedPanels.emplace_back(panel);
    return panel;
}

}  // namespace TB::Account::UI
