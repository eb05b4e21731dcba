/*
 * Compares the dialog's three windows with what was seen at the previous poll, in the late-update
 * phase, and logs only the differences. Each window has a remembered flag that Track updates, and
 * the percentage text is remembered too, so an unchanged dialog adds no lines. When there is no
 * dialog UI the windows count as closed, so one that vanishes while open still gets its closing
 * lines.
 */
#include "app/runner/RemoteContentAnnouncer.h"

#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using Core::DownloadContents::RemoteContentCustomUIManager;

// Takes a copy and turns its line breaks into spaces, so a message of several lines stays one log
// line.
std::string OneLine(std::string text) {
    for (auto& c : text)
        if (c == '\n') c = ' ';
    return text;
}

void Say(const std::string& line) { engine::Debug::Log("quillora: download dialog: " + line); }

// Says when a window comes and goes; true while it is shown.
bool Track(bool shown, bool& was, const std::string& appears, const char* leaves) {
    // Only a change of state is logged; the return value lets the caller go on working while the
    // window stays open.
    if (shown == was) return shown;
    was = shown;
    Say(shown ? appears : leaves);
    return shown;
}

// The labels of the request's buttons the child sees, left to right.
std::string Choices(const Core::DownloadContents::RemoteContentUI& ui) {
    // The request has two pairs of buttons, and the loading group's own active flag decides which
    // pair is read.
    const bool inLoading = ui.downloadRequestWindowLoadingButtons->activeSelf();
    std::string choices;
    const engine::ui::Button* decline = inLoading ? ui.inLoadingDeclineButton : ui.declineButton;
    const engine::ui::Button* accept = inLoading ? ui.inLoadingAcceptButton : ui.acceptButton;
    for (const auto* button : {decline, accept}) {
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        const auto* label = button->GetComponentInChildren<engine::ui::Text>();
        if (!choices.empty()) choices += " | ";
        // A button without a text component is listed by its object's name instead.
        choices += label ? label->text() : button->gameObject()->name();
    }
    return choices.empty() ? "none" : choices;
}

}  // namespace

RemoteContentAnnouncer::RemoteContentAnnouncer() {
    if (auto* runtime = engine::Runtime::Current())
        _work = runtime->AddPhaseWork(engine::FramePhase::LateUpdate, [this] { Poll(); });
}

RemoteContentAnnouncer::~RemoteContentAnnouncer() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

void RemoteContentAnnouncer::Poll() {
    const auto* ui = RemoteContentCustomUIManager::Current();
    const bool request = ui && ui->downloadRequestWindow->activeSelf();
    const bool progress = ui && ui->downloadProgressWindow->activeSelf();
    const bool error = ui && ui->downloadErrorWindow->activeSelf();
    // Has to be worked out before Track, which overwrites _request with the new state.
    const bool requestCame = request && !_request;
    // The flag is true only with a non-null ui, so the conditional also keeps ui from being
    // dereferenced when there is none.
    Track(request, _request, request ? "request \"" + ui->title->text() + "\": " + OneLine(ui->requestDownloadMessage->text()) : "",
          "request closed");
    if (requestCame) Say("choices " + Choices(*ui));
    if (Track(progress, _progress, progress ? "progress \"" + OneLine(ui->downloadProgressMessage->text()) + "\"" : "",
              "progress closed")) {
        if (ui->downloadPercentageMessage->text() != _percentage) {
            _percentage = ui->downloadPercentageMessage->text();
            Say("progress " + _percentage);
        }
    } else {
        // Forgetting the value makes the next progress window log its percentage even when it
        // equals the last one shown.
        _percentage.clear();
    }
    Track(error, _error, error ? "error: " + OneLine(ui->downloadErrorMessage->text()) + (ui->OffersRetry() ? " (with a retry)" : "") : "",
          "error closed");
}

}  // namespace TB::QL
