/*
 * Keeps a record of native dialogs instead of drawing them, and answers them from a script or on
 * request. The three public Show calls build a Dialog and pass it to Show, which files it and its
 * callback under one shared index and uses up a scripted result if one waits. ScriptAnswers and
 * Answer serve the dialogs still open, oldest first, and all answers leave through Deliver.
 * Neither list ever shrinks, so an index keeps naming the same dialog.
 */
#include "android/dialogs/HeadlessNativeDialogs.h"

#include <utility>

#include "android/Backends.h"
#include "engine/diagnostics/Debug.h"

namespace android {

std::shared_ptr<HeadlessNativeDialogs> HeadlessNativeDialogs::Current() {
    return std::dynamic_pointer_cast<HeadlessNativeDialogs>(Backends::Dialogs());
}

void HeadlessNativeDialogs::ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                                        NativeDialogs::Answer answer) {
    Show({true, title, message, button, {}, {}}, std::move(answer));
}

void HeadlessNativeDialogs::ShowDialog(const std::string& title, const std::string& message, const std::string& yesText,
                                       const std::string& noText, NativeDialogs::Answer answer) {
    Show({false, title, message, yesText, noText, {}}, std::move(answer));
}

void HeadlessNativeDialogs::ShowActionSheet(const std::string& title, const std::string& message, const std::string& cancelText,
                                            const std::vector<std::string>& actions, NativeDialogs::Answer answer) {
    Dialog sheet{false, title, message, {}, cancelText, {}};
    sheet.actions = actions;
    sheet.isActionSheet = true;
    Show(std::move(sheet), std::move(answer));
}

namespace {

// The row an answer picks on an action sheet.
std::string SheetIndex(const std::vector<std::string>& actions, const std::string& result) {
    // Row texts go before numbers: with rows "1" and "0", the result "1" picks row 0.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == result) return std::to_string(i);
    }
    // Five digits at most, so stoi cannot overflow. With three rows "2" passes and "3" becomes
    // "-1".
    if (!result.empty() && result.find_first_not_of("0123456789") == std::string::npos && result.size() < 6 &&
        std::stoi(result) < static_cast<int>(actions.size())) {
        return result;
    }
    return "-1";
}

}  // namespace

void HeadlessNativeDialogs::Show(Dialog dialog, NativeDialogs::Answer answer) {
    std::string rows;
    for (const auto& action : dialog.actions) rows += (rows.empty() ? " [" : ", ") + action;
    if (!rows.empty()) rows += "]";
    engine::Debug::Log(std::string("Native ") + (dialog.isActionSheet ? "action sheet" : dialog.isMessage ? "message box" : "dialog") +
                       " shown: \"" + dialog.title + "\" - \"" + dialog.message + "\"" + rows);
    _dialogs.push_back(std::move(dialog));
    _answers.push_back(std::move(answer));
    if (_scripted.empty()) return;
    const std::string result = _scripted.front();
    // Removed before delivery, since the callback may show another dialog, which takes the
    // following result.
    _scripted.pop_front();
    Deliver(_dialogs.size() - 1, result);
}

void HeadlessNativeDialogs::ScriptAnswers(const std::vector<std::string>& results) {
    for (const auto& result : results) _scripted.push_back(result);
    // Dialogs already open take the first answers.
    for (size_t i = 0; i < _dialogs.size() && !_scripted.empty(); ++i) {
        // The size is read afresh on each turn, so a dialog shown by a callback is visited too.
        if (_dialogs[i].answer) continue;
        const std::string result = _scripted.front();
        _scripted.pop_front();
        Deliver(i, result);
    }
}

bool HeadlessNativeDialogs::Answer(const std::string& result) {
    for (size_t i = 0; i < _dialogs.size(); ++i) {
        if (_dialogs[i].answer) continue;
        Deliver(i, result);
        return true;
    }
    return false;
}

int HeadlessNativeDialogs::OpenCount() const {
    int open = 0;
    for (const auto& dialog : _dialogs) open += dialog.answer ? 0 : 1;
    return open;
}

void HeadlessNativeDialogs::Deliver(size_t index, const std::string& result) {
    // This reference may dangle once the callback shows a dialog and the vector grows, so nothing
    // after the callback may use it.
    auto& dialog = _dialogs[index];
    const std::string sent = dialog.isMessage ? std::string("closed") : dialog.isActionSheet ? SheetIndex(dialog.actions, result) : result;
    // Set before the callback runs, so an Answer made from inside it goes to the next open dialog.
    dialog.answer = sent;
    engine::Debug::Log("Native dialog \"" + dialog.title + "\" answered: " + sent);
    // Taken out first: an answer may show the next dialog.
    if (auto answer = std::exchange(_answers[index], {})) answer(sent);
}

}  // namespace android
