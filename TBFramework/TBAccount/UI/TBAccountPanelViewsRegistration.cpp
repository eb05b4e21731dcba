/*
 * Connects the account panels that a step drives with the views that draw them. RegisterTypes
 * enters view classes in the engine's type registry, and RegisterAll pairs panel types with what
 * shows them. The generic popup is shown by a function: ShowGenericPopup turns the model's texts
 * into a popup configuration, sends clicks back through Raise under the action's name, and
 * destroys the view when the model closes. So texts travel from model to view by events, and
 * answers travel back by name.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountMyCenterButton.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountBindingQRCodePage.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettings.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelCompletePopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelDataStorageNotice.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelDeleteAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEditAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEmailForms.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelLandingPage.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelProfile.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::Account::UI {
namespace {

// The journeys' message popup on the account module's own popup: its texts as the step sets
// them, its buttons raising the panel's actions; the panel closes it.
void ShowGenericPopup(const std::shared_ptr<TBAccountStandInPanel>& panel, TBAccountUIManager& manager) {
    auto* popup = manager.GetNewPanelInstance<TBAccountUIGenericPopup>();
    if (!popup) return;
    engine::Ref<TBAccountUIGenericPopup> view(popup);
    // The callbacks below are stored in the panel's own events, so a shared pointer here would
    // make the panel own itself and never be freed.
    std::weak_ptr<TBAccountStandInPanel> weak = panel;
    const auto apply = [view, weak] {
        auto model = weak.lock();
        if (!view || !model) return;
        // Built afresh from the model's current texts on each call, so the texts may arrive one at
        // a time and in any order.
        TBAccountUIGenericPopupConfig config;
        config.Title = model->Text("Title");
        config.Message = model->Text("Message");
        config.ErrorCode = model->Text("ErrorCode");
        for (const char* action : {"ButtonOne", "ButtonTwo"}) {
            // A button with no label is left out. The captured action points to a string literal,
            // so it stays valid after the loop ends.
            if (model->Text(action).empty()) continue;
            (std::string(action) == "ButtonOne" ? config.ButtonOne : config.ButtonTwo) = TBAccountUIGenericPopupButtonConfig{
                model->Text(action),
                [weak, action] {
                    if (auto alive = weak.lock(); alive && alive->IsOpen()) alive->Raise(action);
                },
                false, model->Flag(TBAccountJourneyPopup::SafeChoiceFlag(action))};
        }
        view->SetGenericPopupConfig(&config);
    };
    // Only a text triggers a refresh; a safe-choice flag is read along with it.
    // TBAccountJourneyPopup::Show sets its flags before its texts, so they are picked up.
    panel->OnTextSet.Add(engine::Delegate<void(std::string, std::string)>([apply](std::string, std::string) { apply(); }));
    // The model's destructor can raise this too, when the weak pointer has already expired, so the
    // callback relies on the view alone.
    panel->OnClosed.Add(engine::Delegate<void()>([view] {
        if (view) view->DestroyUIPanel();
    }));
    // Takes over texts set before the subscription above existed; without it they would stay
    // hidden until the next SetText.
    apply();
    popup->Open();
}

// A type that is already registered is skipped, so registration can be repeated.
template <class T>
void RegisterType(const char* name) {
    if (!engine::TypeRegistry::Find(typeid(T))) engine::TypeRegistry::Register<T>(name);
}

}  // namespace

// The panel classes listed here recur in RegisterAll; the layout and the centre button are
// registered as types only.
void TBAccountPanelViews::RegisterTypes() {
    RegisterType<TBAccountModelPanelLayout>("TBAccountModelPanelLayout");
    RegisterType<TBAccountUIPanelAccountSettings>(TBAccountUIPanelAccountSettings::ClassName);
    RegisterType<TBAccountUIPanelProfile>(TBAccountUIPanelProfile::ClassName);
    RegisterType<TBAccountUIPanelEditAccount>(TBAccountUIPanelEditAccount::ClassName);
    RegisterType<TBAccountUIPanelDeleteAccount>(TBAccountUIPanelDeleteAccount::ClassName);
    RegisterType<TBAccountUIPanelCompletePopup>(TBAccountUIPanelCompletePopup::ClassName);
    RegisterType<TBAccountUIPanelQRCodePopup>(TBAccountUIPanelQRCodePopup::ClassName);
    RegisterType<TBAccountUIPanelAccountBindingQRCodePage>(TBAccountUIPanelAccountBindingQRCodePage::ClassName);
    RegisterType<TBAccountUIPanelDataStorageNotice>(TBAccountUIPanelDataStorageNotice::ClassName);
    RegisterType<TBAccountUIPanelLandingPage>(TBAccountUIPanelLandingPage::ClassName);
    RegisterType<TBAccountUIPanelEmailUpdate>(TBAccountUIPanelEmailUpdate::ClassName);
    RegisterType<TBAccountUIPanelForgotPassword>(TBAccountUIPanelForgotPassword::ClassName);
    RegisterType<TBAccountUIPanelEmailResetPassword>(TBAccountUIPanelEmailResetPassword::ClassName);
    RegisterType<TBAccountMyCenterButton>(TBAccountMyCenterButton::ClassName);
}

void TBAccountPanelViews::RegisterAll() {
    TBAccountSignInPanelViews::Register();
    // The key must equal the type that TBAccountJourneyPopup::Show gives its panel, which is this
    // same ClassName.
    Register(TBAccountUIGenericPopup::ClassName, &ShowGenericPopup);
    Register<TBAccountUIPanelAccountSettings>();
    Register<TBAccountUIPanelProfile>();
    Register<TBAccountUIPanelEditAccount>();
    Register<TBAccountUIPanelDeleteAccount>();
    Register<TBAccountUIPanelCompletePopup>();
    Register<TBAccountUIPanelQRCodePopup>();
    TBAccountUIPanelQRCodePopup::RegisterFixedQRCode();
    Register<TBAccountUIPanelAccountBindingQRCodePage>();
    Register<TBAccountUIPanelDataStorageNotice>();
    Register<TBAccountUIPanelLandingPage>();
    Register<TBAccountUIPanelEmailUpdate>();
    Register<TBAccountUIPanelForgotPassword>();
    Register<TBAccountUIPanelEmailResetPassword>();
}

}  // namespace TB::Account::UI
