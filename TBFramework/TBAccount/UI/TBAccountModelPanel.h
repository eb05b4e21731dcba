#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace TB::Account::UI {


// An account screen that shows one of the steps' panels (TBAccountStandInPanel): attached when
// the panel opens, it shows the texts and errors the step gives the panel and raises the panel's
// actions from its buttons; it is destroyed when the panel closes. Its parts are found by child
// name in the layout it picked, so a template made in code and one from a file work the same:
// a button "Btn<Action>" raises <Action> with ActionArgs(<Action>), a text "Text<Name>" shows the
// panel's text <Name>, "ErrorBox" (with a "Text" child) shows the step's errors. Main thread only.
class TBAccountModelPanel : public TBAccountUIPanel {
public:
    void Attach(const std::shared_ptr<TBAccountStandInPanel>& model);
    TBAccountStandInPanel* Model() const { return _model.lock().get(); }
    // Raises the action on the step's panel; false when it is gone, closed or has none.
    bool RaiseAction(const std::string& action, const TBAccountStandInPanel::Args& args);

    // The layout's child of this name (at any depth), or none.
    engine::GameObject* FindPart(const std::string& name) const;
    engine::ui::Text* FindText(const std::string& name) const;
    engine::ui::Button* FindButton(const std::string& action) const;
    engine::ui::InputField* FindInput(const std::string& name) const;
    // What the layout's input of this name holds; empty without one.
    std::string InputText(const std::string& name) const;

protected:
    void Initialize() override;
    // The arguments a button's action takes, as the step reads them.
    virtual TBAccountStandInPanel::Args ActionArgs(const std::string& /*action*/) { return {}; }
    // A text the step set; by default into "Text<Name>" when there is one.
    virtual void HandleText(const std::string& name, const std::string& value);
    virtual void HandleError(const std::string& message, const std::string& code);
    // After Attach, with the texts the panel already holds shown.
    virtual void HandleAttached() {}
    // A button was tapped; by default raises its action.
    virtual void HandleButton(const std::string& action) { RaiseAction(action, ActionArgs(action)); }

private:
    void Detach();

    std::weak_ptr<TBAccountStandInPanel> _model;
    std::vector<std::function<void()>> _unsubscribe;
};

// The widget set of a layout of these screens (they find their parts by name).
class TBAccountModelPanelLayout : public TBAccountUIPanelOrientationComponent {
    ENGINE_FIELDS()
};

// Which screen shows a panel type: registered once per type; when a panel of a registered type
// opens and the account module has its UI manager, the screen is made and attached.
class TBAccountPanelViews {
public:
    using Make = std::function<void(const std::shared_ptr<TBAccountStandInPanel>& panel, TBAccountUIManager& manager)>;

    template <class T>
    static void Register() {
        Register(T::ClassName, [](const std::shared_ptr<TBAccountStandInPanel>& panel, TBAccountUIManager& manager) {
            if (auto* view = manager.template GetNewPanelInstance<T>()) view->Attach(panel);
        });
    }
    static void Register(const std::string& type, Make make);
    // The account screens of this module.
    static void RegisterAll();
    // Their component types, for their prefab files.
    static void RegisterTypes();
};

}  // namespace TB::Account::UI
