#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountCustomUIPanelPaths.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace TB::Account::UI {

// The account module's panel factory and cache: hands out panels by type, made from the
// template "Panels/" + the type's ClassName (three sign-in panels may be given other templates by
// TBAccountCustomUIPanelPaths), placed under the manager and drawn by the account UI camera.
// A panel being destroyed no longer counts as loaded. Main thread only.
class TBAccountUIManager : public engine::Behaviour {
public:
    static constexpr const char* TBSubUIManagerName = "TBAccountUIManager";
    static constexpr const char* PanelsPath = "Panels/";
    // The manager's own template, with its UI camera.
    static constexpr const char* TemplatePath = "TBAccount/TBAccountUIManager";

    engine::Ref<engine::Camera> _uiCamera;

    // Names the manager's object and reads the custom template paths.
    void Initialize();
    void ToggleCamera(bool on);
    engine::Camera* UICamera() const { return _uiCamera.get(); }
    const TBAccountCustomUIPanelPaths& CustomPaths() const { return _customUiPanelsPathsConfig; }

    // The live panel of exactly type T, else a new one; none (logged) without its template.
    template <class T>
    T* GetPanel() {
        DropDestroyedPanels();
        if (auto* cached = FindLoaded(typeid(T))) return static_cast<T*>(cached);
        return static_cast<T*>(LoadNew(TemplatePathFor(T::ClassName), T::ClassName, typeid(T)));
    }
    // Always a new instance from "Panels/" + T's name, cached beside older ones.
    template <class T>
    T* GetNewPanelInstance() {
        DropDestroyedPanels();
        return static_cast<T*>(LoadNew(std::string(PanelsPath) + T::ClassName, T::ClassName, typeid(T)));
    }
    template <class T>
    bool IsLoadedPanel() {
        DropDestroyedPanels();
        return FindLoaded(typeid(T)) != nullptr;
    }

    // The template of a panel type: its custom path where one applies, else "Panels/" + name.
    std::string TemplatePathFor(const std::string& typeName) const;

    // Registers the manager's template.
    static void RegisterTemplate();

private:
    void DropDestroyedPanels();
    TBAccountUIPanel* FindLoaded(const std::type_info& type) const;
    TBAccountUIPanel* LoadNew(const std::string& path, const std::string& typeName, const std::type_info& type);

    std::vector<engine::Ref<TBAccountUIPanel>> _loadedPanels;
    TBAccountCustomUIPanelPaths _customUiPanelsPathsConfig;
};

}  // namespace TB::Account::UI
