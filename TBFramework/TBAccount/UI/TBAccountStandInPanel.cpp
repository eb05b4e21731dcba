/*
 * Runs the model side of account panels: a step opens a panel and gives it texts, flags and
 * errors, which are stored and then announced by events, while answers come in through Raise. Open
 * panels stand in a shared registry of plain pointers that owns nothing; Open adds to it, and
 * Close or the destructor removes from it. A panel must be owned by a shared pointer before Raise
 * runs an action, since Raise takes one to itself. TBAccountJourneyPopup builds a generic popup
 * from these same parts.
 */
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::Account::UI {
namespace {

// Never destroyed: a panel its step still holds at exit leaves it after the statics are gone.
std::vector<TBAccountStandInPanel*>& Registry() {
    static auto* open = new std::vector<TBAccountStandInPanel*>();
    static const engine::StaticStateReset reset("TB::Account::UI::TBAccountStandInPanel::Registry", [] { open->clear(); });
    return *open;
}

void Say(const std::string& text) { engine::Debug::Log(std::string(TBAccountStandInPanel::LogTag) + ": " + text); }

}  // namespace

engine::Event<TBAccountStandInPanel*>& TBAccountStandInPanel::OnOpened() {
    static engine::Event<TBAccountStandInPanel*> event;
    return event;
}

std::shared_ptr<TBAccountStandInPanel> TBAccountStandInPanel::Make(std::string type) {
    return std::make_shared<TBAccountStandInPanel>(std::move(type));
}

// Returns a copy, so a caller can close panels while walking the list. The pointers do not keep
// the panels alive.
std::vector<TBAccountStandInPanel*> TBAccountStandInPanel::OpenPanels() { return Registry(); }

TBAccountStandInPanel* TBAccountStandInPanel::FindOpen(const std::string& type) {
    const auto& open = Registry();
    // Searches from the back because Open appends, so the newest panel of a type wins.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->Type() == type) return *it;
    return nullptr;
}

TBAccountStandInPanel::TBAccountStandInPanel(std::string type) : _type(std::move(type)) {}

TBAccountStandInPanel::~TBAccountStandInPanel() {
    // A screen that shows it goes with it, while the engine runs (at exit the scene takes it).
    if (_isOpen && engine::Runtime::Current()) OnClosed.Invoke();
    auto& open = Registry();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void TBAccountStandInPanel::Open() {
    if (_isOpen) return;
    _isOpen = true;
    // Registered and marked open before the event, so a subscriber can already find the panel and
    // raise actions on it.
    Registry().push_back(this);
    Say("opens " + _type);
    OnOpened().Invoke(this);
}

void TBAccountStandInPanel::Close() {
    if (!_isOpen) return;
    // Cleared before OnClosed is raised, so a subscriber that calls Close again returns at once,
    // and the destructor does not raise the event a second time.
    _isOpen = false;
    auto& open = Registry();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    Say("closes " + _type);
    OnClosed.Invoke();
}

void TBAccountStandInPanel::On(const std::string& action, Handler handler) { _handlers[action] = std::move(handler); }

void TBAccountStandInPanel::OffAll() {
    _handlers.clear();
    // The typed answers themselves stay: Raise still accepts their names, but the cleared events
    // have no subscribers until someone adds one.
    for (const auto& clear : _clearEvents) clear();
}

std::vector<std::string> TBAccountStandInPanel::Actions() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : _handlers) names.push_back(name);
    return names;
}

std::vector<std::string> TBAccountStandInPanel::Answers() const {
    std::vector<std::string> names;
    for (const auto& [name, answer] : _answers) names.push_back(name);
    return names;
}

bool TBAccountStandInPanel::Raise(const std::string& action, const Args& args) {
    const auto found = _handlers.find(action);
    // A handler put on with On takes precedence over a typed answer of the same name.
    const auto answer = _answers.find(action);
    if (!_isOpen || (found == _handlers.end() && answer == _answers.end())) {
        Say(_type + " has no action " + action + (_isOpen ? "" : " (it is closed)"));
        return false;
    }
    // Set before the handler runs, so the handler reads the new state. Only "true" turns it on; no
    // argument or any other text turns it off. OnFlagSet is not raised on this path.
    if (action == AgreementCheckBox) _flags[ToSAccepted] = !args.empty() && args[0] == "true";
    // The handler may close the panel and let its step drop it: both stay alive until it returns.
    auto self = shared_from_this();
    if (found == _handlers.end()) {
        // Run from a copy, like the handler below, so changes to the maps during the call cannot
        // destroy the function being run.
        const auto typed = answer->second;
        if (typed(args)) return true;
        std::string given;
        for (const auto& arg : args) given += (given.empty() ? "" : ",") + arg;
        Say(_type + " cannot take " + action + " with '" + given + "'");
        return false;
    }
    Handler handler = found->second;
    handler(args);
    return true;
}

void TBAccountStandInPanel::SetFlag(const std::string& name, bool on) {
    _flags[name] = on;
    OnFlagSet.Invoke(name, on);
}

bool TBAccountStandInPanel::Flag(const std::string& name) const {
    const auto found = _flags.find(name);
    return found != _flags.end() && found->second;
}

void TBAccountStandInPanel::SetText(const std::string& name, const std::string& value) {
    // Stored before the event, because subscribers read it back through Text, as the generic
    // popup's view does.
    _texts[name] = value;
    Say(_type + " shows " + name + ": " + value);
    OnTextSet.Invoke(name, value);
}

const std::string& TBAccountStandInPanel::Text(const std::string& name) const {
    // Gives the returned reference something lasting to point to when the name was never set.
    static const std::string empty;
    const auto found = _texts.find(name);
    return found != _texts.end() ? found->second : empty;
}

void TBAccountStandInPanel::ShowError(const std::string& message, const std::string& code) {
    _lastErrorMessage = message;
    _lastErrorCode = code;
    // Counts repeats too, so the same error shown twice can be told from one shown once.
    ++_errorCount;
    Say(_type + " shows the error \"" + message + "\"" + (code.empty() ? "" : " (" + code + ")"));
    OnErrorShown.Invoke(message, code);
}

// "ButtonOne" gives "ButtonOneIsSafeChoice"; the popup's view builds its lookup name with this
// same function.
std::string TBAccountJourneyPopup::SafeChoiceFlag(const std::string& action) { return action + "IsSafeChoice"; }

// The caller should keep the returned pointer: the registry does not own the popup, and once its
// last owner lets go, the destructor raises OnClosed.
std::shared_ptr<TBAccountStandInPanel> TBAccountJourneyPopup::Show(const TBAccountUIGenericPopupConfig& config,
                                                                   std::function<void()> onBack) {
    auto popup = TBAccountStandInPanel::Make(TBAccountUIGenericPopup::ClassName);
    // The handlers live inside the popup, so capturing it by shared pointer would form a cycle.
    std::weak_ptr<TBAccountStandInPanel> weak = popup;
    const auto wire = [&](const char* action, const std::optional<TBAccountUIGenericPopupButtonConfig>& button) {
        if (!button) return;
        popup->On(action, [weak, click = button->OnButtonClick, autoClose = button->AutoClose](const auto&) {
            // The click runs before the closing and may itself close the popup; the second Close
            // then does nothing.
            if (click) click();
            if (auto alive = weak.lock(); alive && autoClose) alive->Close();
        });
    };
    wire("ButtonOne", config.ButtonOne);
    wire("ButtonTwo", config.ButtonTwo);
    if (onBack) popup->On("Back", [onBack](const auto&) { onBack(); });
    // Before it opens, so its screen has them from the first look.
    for (const auto& [action, button] : {std::pair{"ButtonOne", &config.ButtonOne}, std::pair{"ButtonTwo", &config.ButtonTwo}})
        if (*button && (*button)->IsSafeChoice) popup->SetFlag(TBAccountJourneyPopup::SafeChoiceFlag(action), true);
    popup->Open();
    // Set after opening, so each text reaches the view through OnTextSet; empty ones are skipped
    // and read back as empty.
    if (!config.Title.empty()) popup->SetText("Title", config.Title);
    if (!config.Message.empty()) popup->SetText("Message", config.Message);
    if (config.ButtonOne) popup->SetText("ButtonOne", config.ButtonOne->ButtonText);
    if (config.ButtonTwo) popup->SetText("ButtonTwo", config.ButtonTwo->ButtonText);
    if (!config.ErrorCode.empty()) popup->SetText("ErrorCode", config.ErrorCode);
    return popup;
}

}  // namespace TB::Account::UI
