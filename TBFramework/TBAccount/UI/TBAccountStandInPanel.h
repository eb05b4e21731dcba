#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "engine/core/Event.h"

namespace TB::Account::UI {

// Stands in for an account screen whose panel is not built yet: it logs one line with its type
// when it opens ("TBAccountPanel: opens TBAccountUIPanelSignInEmail"), logs what it is given to
// show (texts, errors), and takes its user's answers (a runner's, a test's) as named actions with
// text arguments, which reach the handler its step put on the action. The action
// "AgreementCheckBox" ("true"/"false") also sets the flag "ToSAccepted", as the terms box would.
// Whoever plays the journey finds the open panels through OpenPanels and OnOpened. Main thread only.
class TBAccountStandInPanel : public std::enable_shared_from_this<TBAccountStandInPanel> {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<void(const Args&)>;

    static constexpr const char* LogTag = "TBAccountPanel";
    static constexpr const char* ToSAccepted = "ToSAccepted";
    static constexpr const char* AgreementCheckBox = "AgreementCheckBox";

    static std::shared_ptr<TBAccountStandInPanel> Make(std::string type);
    // Open panels, the oldest first.
    static std::vector<TBAccountStandInPanel*> OpenPanels();
    // The latest open panel of the type, or none.
    static TBAccountStandInPanel* FindOpen(const std::string& type);
    // Raised as a panel opens.
    static engine::Event<TBAccountStandInPanel*>& OnOpened();

    explicit TBAccountStandInPanel(std::string type);
    virtual ~TBAccountStandInPanel();
    TBAccountStandInPanel(const TBAccountStandInPanel&) = delete;
    TBAccountStandInPanel& operator=(const TBAccountStandInPanel&) = delete;

    const std::string& Type() const { return _type; }
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }

    // One handler per action; a later one replaces it.
    void On(const std::string& action, Handler handler);
    // Takes every handler off, a typed panel's event subscribers too.
    void OffAll();
    // The actions with a handler, and a typed panel's answer names.
    std::vector<std::string> Actions() const;
    std::vector<std::string> Answers() const;
    // Runs the action's handler, or the typed panel's answer of that name; false (logged) while
    // the panel is closed, has no such action, or the answer's arguments do not fit it.
    bool Raise(const std::string& action, const Args& args = {});

    void SetFlag(const std::string& name, bool on);
    bool Flag(const std::string& name) const;
    // Something the panel shows; logged, unless marked private (a code, a number in clear).
    void SetText(const std::string& name, const std::string& value);
    const std::string& Text(const std::string& name) const;
    // The panel's inline error box.
    void ShowError(const std::string& message, const std::string& code);
    const std::string& LastErrorMessage() const { return _lastErrorMessage; }
    const std::string& LastErrorCode() const { return _lastErrorCode; }
    int ErrorCount() const { return _errorCount; }

    bool IsInputBlocked = false;

    // For the screen that shows this panel (TBAccountPanelViews): what the step gives it.
    engine::Event<std::string, std::string> OnTextSet;     // name, value
    engine::Event<std::string, std::string> OnErrorShown;  // message, code
    engine::Event<std::string, bool> OnFlagSet;            // name, on
    engine::Event<> OnClosed;

protected:
    // A typed panel's answer by name: it invokes the panel's `event` with what `read` makes of the
    // text arguments a journey, a test or a screen's named button gives (an optional tuple of the
    // event's arguments: none when they do not fit).
    template <class... A, class Read>
    void AddAnswer(const std::string& name, engine::Event<A...>& event, Read read) {
        _answers[name] = [&event, read](const Args& args) {
            auto values = read(args);
            if (!values) return false;
            std::apply([&event](const auto&... v) { event.Invoke(v...); }, *values);
            return true;
        };
        _clearEvents.push_back([&event] { event.Clear(); });
    }
    // An answer that takes no arguments.
    void AddAnswer(const std::string& name, engine::Event<>& event) {
        AddAnswer(name, event, [](const Args&) { return std::optional<std::tuple<>>(std::tuple<>()); });
    }

private:
    std::string _type;
    bool _isOpen = false;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, std::function<bool(const Args&)>> _answers;
    std::vector<std::function<void()>> _clearEvents;
    std::map<std::string, bool> _flags;
    std::map<std::string, std::string> _texts;
    std::string _lastErrorMessage;
    std::string _lastErrorCode;
    int _errorCount = 0;
};

// The account's generic popup for a journey: a stand-in panel of the type
// "TBAccountUIGenericPopup" with the actions "ButtonOne", "ButtonTwo" (for the buttons the
// configuration has) and "Back" (the back key, when `onBack` is given). A button runs its action
// and, with AutoClose, closes the popup. Its title, message, buttons and code are logged; a
// button that is the safe choice sets the panel's flag SafeChoiceFlag(action).
class TBAccountJourneyPopup {
public:
    static std::shared_ptr<TBAccountStandInPanel> Show(const TBAccountUIGenericPopupConfig& config,
                                                       std::function<void()> onBack = {});
    static std::string SafeChoiceFlag(const std::string& action);
};

}  // namespace TB::Account::UI
