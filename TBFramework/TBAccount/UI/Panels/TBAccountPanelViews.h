#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/Ref.h"

namespace TB::Account::UI {

// The sign-in screens that drive panels of their own type through the panel's events (the account
// pages derive from TBAccountModelPanel instead); registered with TBAccountPanelViews, one line each.
class TBAccountSignInPanelViews {
public:
    static void Register();
    // Their templates: the layout files with the panels' widgets put on.
    static void RegisterTemplates();
};

// The real screen of a panel type: made when its panel opens, told what the step gives the panel
// to show, and closed and destroyed with it.
class TBAccountPanelView {
public:
    virtual ~TBAccountPanelView() = default;
    // False when the screen cannot be made (no account UI manager, no template).
    virtual bool Open(TBAccountStandInPanel& handle) = 0;
    virtual void Close() = 0;
    virtual void Text(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void Error(const std::string& /*message*/, const std::string& /*code*/) {}
    virtual void Flag(const std::string& /*name*/, bool /*on*/) {}
};

// A view of one panel type: gets the panel from the account UI manager, wires it and opens it;
// its taps raise the handle's actions (while the handle lives).
template <class Panel>
class TBAccountPanelViewOf : public TBAccountPanelView {
public:
    bool Open(TBAccountStandInPanel& handle) override {
        auto* account = TBAccount::Instance();
        auto* manager = account ? account->UIManager() : nullptr;
        Panel* made = manager ? manager->template GetPanel<Panel>() : nullptr;
        if (!made) return false;
        _handle = handle.weak_from_this();
        panel = made;
        Wire(*made, handle);
        made->Open();
        return true;
    }
    void Close() override {
        if (auto* p = panel.get()) p->DestroyUIPanel();
        panel = nullptr;
    }

protected:
    // Raises the handle's actions while the handle is open; safe to keep in the panel's events.
    struct Raiser {
        std::weak_ptr<TBAccountStandInPanel> handle;
        void operator()(const std::string& action, const std::vector<std::string>& args = {}) const {
            if (auto h = handle.lock(); h && h->IsOpen()) h->Raise(action, args);
        }
    };
    virtual void Wire(Panel& p, TBAccountStandInPanel& handle) = 0;
    Raiser Raise() const { return {_handle}; }
    static std::string Flag(bool on) { return on ? "true" : "false"; }

    engine::Ref<Panel> panel;

private:
    std::weak_ptr<TBAccountStandInPanel> _handle;
};

}  // namespace TB::Account::UI
