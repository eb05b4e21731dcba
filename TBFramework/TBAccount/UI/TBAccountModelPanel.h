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
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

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
    // The account screens of this module, each with its template.
    static void RegisterAll();
};

// The parts the account screens' templates are made of, in the app's art: a layout canvas per
// orientation with a light card, a title, lines of text, inputs, buttons and the error box.
struct TBAccountPanelLayout {
    static constexpr float ButtonHeight = 110.0f;

    // The card of one layout, centred; its panel component goes on `root` first.
    static engine::ui::UINode Card(engine::ui::UINode& root, bool landscape, engine::Vector2 size);
    // A column that lays its children out from the top of `parent`, inset by `inset`.
    static engine::ui::UINode Column(const engine::ui::UINode& parent, float inset, float spacing);
    static engine::ui::Text* Line(const engine::ui::UINode& column, const std::string& name, int fontSize, float height,
                                  const std::string& text = {});
    static engine::ui::InputField* Input(const engine::ui::UINode& column, const std::string& name, const std::string& placeholder,
                                         bool password = false);
    // A green button raising `action`; `secondary` draws it pale.
    static engine::ui::Button* Button(const engine::ui::UINode& parent, const std::string& action, const std::string& label,
                                      float width, bool secondary = false);
    static engine::ui::UINode Row(const engine::ui::UINode& column, const std::string& name, float height, float spacing);
    // A close button in the card's top right corner (action "Close").
    static void CloseButton(const engine::ui::UINode& card);
    // The inline error box along the card's foot, hidden.
    static void ErrorBox(const engine::ui::UINode& card);
    // Registers a template of both layouts made by `build` (root, landscape).
    template <class Panel>
    static void RegisterTemplate(void (*build)(engine::ui::UINode& root, bool landscape));
    static void RegisterTemplate(const std::string& className, std::function<void(engine::ui::UINode& root)> addPanel,
                                 void (*build)(engine::ui::UINode& root, bool landscape),
                                 std::function<void(engine::ui::UINode& root, engine::GameObject* landscape, engine::GameObject* portrait)> keep);
};

template <class Panel>
void TBAccountPanelLayout::RegisterTemplate(void (*build)(engine::ui::UINode& root, bool landscape)) {
    RegisterTemplate(
        Panel::ClassName, [](engine::ui::UINode& root) { root.Add<Panel>(); }, build,
        [](engine::ui::UINode& root, engine::GameObject* landscape, engine::GameObject* portrait) {
            auto* panel = root.Get<Panel>();
            panel->_landscapeUIComponet = landscape;
            panel->_portraitUIComponet = portrait;
        });
}

}  // namespace TB::Account::UI
