/*
 * Answers the dialogs of an unattended run from a queue of words, in order. Poll runs in the late
 * update: it first lifts the pointer or key pressed by an earlier poll, and otherwise offers the
 * front answer to the parental gate or to the other dialogs in a fixed order. An answer leaves the
 * queue only when it is used, so the run keeps it until a fitting dialog is ready. Popups and
 * gates are noted when first seen, answered on a later poll, and remembered so that one still
 * closing does not take a second answer.
 */
#include "app/runner/HeadlessDialogAnswerer.h"

#include "app/runner/ButtonScreenPoint.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaEasy.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaHard.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockController.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockYearOfBirth.h"
#include "android/dialogs/HeadlessNativeDialogs.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupBase.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/studycenter/AntiBlueRayPopup.h"
#include "app/shell/UserGuide/BindWeChatReminderPopup.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"

namespace TB::QL {
namespace {

using Base::GenericPopup::TBGenericPopupManager;

// A finger of its own, out of the way of the others.
constexpr int PointerId = 9;

// The answers meant for the parental gate; no popup or dialog takes them.
bool IsGateAnswer(const std::string& answer) { return answer == "parent" || answer == "child"; }

// Flushed line by line, so that a reader of piped output sees an answer when it is given, not when
// the buffer fills.
void Say(const std::string& line) {
    std::printf("quillora: %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

HeadlessDialogAnswerer::HeadlessDialogAnswerer(std::vector<std::string> answers)
    : _answers(answers.begin(), answers.end()) {
    if (auto* runtime = engine::Runtime::Current())
        _work = runtime->AddPhaseWork(engine::FramePhase::LateUpdate, [this] { Poll(); });
}

// The phase work calls Poll on this object, so it must be gone before the object is.
HeadlessDialogAnswerer::~HeadlessDialogAnswerer() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

// One poll either lifts a press or looks for a dialog, not both, so press and release fall in
// different frames and the next answer waits until the release is done.
void HeadlessDialogAnswerer::Poll() {
    // The press of the frame before lifts now.
    if (_release == Release::Pointer) {
        engine::Input::InjectPointerUp(PointerId, _pressedAt);
        _release = Release::None;
        return;
    }
    if (_release == Release::BackKey) {
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        _release = Release::None;
        return;
    }
    if (_answers.empty()) return;
    // The front answer decides who is asked: a gate answer holds back all dialogs behind it until
    // a gate takes it, and a gate on screen waits likewise while the front answer is meant for a
    // popup.
    if (IsGateAnswer(_answers.front())) {
        AnswerParentalGate();
        return;
    }
    // The first to return true ends this frame's turn; false passes the same answer on to the next
    // kind.
    if (!AnswerNativeDialog() && !AnswerPopup() && !AnswerDownloadDialog() && !AnswerEyeProtectionOffer()) AnswerAppPopup();
}

bool HeadlessDialogAnswerer::AnswerNativeDialog() {
    auto dialogs = android::HeadlessNativeDialogs::Current();
    if (!dialogs || dialogs->OpenCount() == 0) return false;
    // Copied, since pop_front destroys the queue's own string while the text is still needed
    // below.
    const std::string answer = _answers.front();
    _answers.pop_front();
    Say("answering a native dialog with " + answer);
    dialogs->Answer(answer);
    return true;
}

bool HeadlessDialogAnswerer::AnswerPopup() {
    auto* manager = TBGenericPopupManager::Current();
    auto* ui = manager ? manager->CurrentPopupUI() : nullptr;
    if (!ui || !ui->gameObject()->activeInHierarchy()) return false;
    const int64_t id = manager->CurrentGenericPopupId();
    if (id == _lastAnsweredPopup) return false;
    // Tapped a frame after it shows, once its layout has been made.
    if (id != _seenPopup) {
        _seenPopup = id;
        _seenAtFrame = engine::Time::frameCount();
        return false;
    }
    // A popup first seen in frame 40 is tapped in frame 41 at the earliest.
    if (engine::Time::frameCount() <= _seenAtFrame) return false;

    const std::string answer = _answers.front();
    // Any answer but "yes" goes to the left button.
    engine::ui::Button* button = answer == "yes" ? ui->rightButton.get() : ui->leftButton.get();
    // A missing or hidden button skips the reach test: waiting for it could hold up the run, so
    // the answer is used and Tap presses the back key instead.
    const bool tappable = button && button->gameObject()->activeInHierarchy();
    if (tappable && !TapReaches(*button, ButtonScreenPoint(*button))) return false;  // covered yet: tried next frame
    _answers.pop_front();
    _lastAnsweredPopup = id;
    Tap(button, "popup " + std::to_string(id), answer);
    return true;
}

// True once the same id has been seen for AppPopupSettleSeconds. A new id restarts the wait, so
// each kind of popup needs its own `seen` and `seenAt`; sharing them would let two open popups
// reset each other for ever. Unscaled time keeps the wait running when the game's time scale is
// zero.
bool HeadlessDialogAnswerer::Settled(int id, int& seen, float& seenAt) {
    if (id != seen) {
        seen = id;
        seenAt = engine::Time::unscaledTime();
        return false;
    }
    return engine::Time::unscaledTime() - seenAt >= AppPopupSettleSeconds;
}

bool HeadlessDialogAnswerer::AnswerAppPopup() {
    using Common::Popup::QLPopupBase;
    // Only the top popup is considered; one that is not a QLPopupBase gives null here and takes no
    // answer.
    auto* popup = dynamic_cast<QLPopupBase*>(Common::Popup::QLPopupManager::TopPopup());
    if (!popup || popup->GetInstanceID() == _lastAnsweredAppPopup || !popup->gameObject()->activeInHierarchy()) return false;
    if (!Settled(popup->GetInstanceID(), _seenAppPopup, _seenAppPopupAt)) return false;

    const std::string answer = _answers.front();
    engine::ui::Button* button = nullptr;
    if (auto* autoFit = dynamic_cast<Quillora::Popup::QLAutoFitPopup*>(popup)) {
        button = answer == "yes" ? autoFit->_rightButton.get() : autoFit->_leftButton.get();
    } else if (auto* binding = dynamic_cast<Core::UserGuide::BindWeChatReminderPopup*>(popup); binding && answer == "yes") {
        button = binding->ActiveButton();  // the page's own button binds or follows
    } else {
        // A BindWeChatReminderPopup comes here too when the answer is not "yes", and so is
        // declined by its cancel button.
        button = answer == "yes" ? popup->confirmButton.get() : popup->cancelButton.get();
    }
    const bool tappable = button && button->gameObject()->activeInHierarchy();
    if (tappable && !TapReaches(*button, ButtonScreenPoint(*button))) return false;  // covered yet: tried next frame
    _answers.pop_front();
    _lastAnsweredAppPopup = popup->GetInstanceID();
    Tap(button, engine::ShortTypeName(typeid(*popup)), answer);
    return true;
}

bool HeadlessDialogAnswerer::AnswerEyeProtectionOffer() {
    // Searched for among the live objects instead of asking the popup manager. Closing and
    // inactive ones are passed over, and if several remain the last one found is taken.
    Quillora::Popup::AntiBlueRayPopup* offer = nullptr;
    for (auto* popup : engine::GameObject::FindObjectsOfType<Quillora::Popup::AntiBlueRayPopup>())
        if (!popup->IsClosing() && popup->gameObject()->activeInHierarchy()) offer = popup;
    if (!offer || offer->GetInstanceID() == _lastAnsweredEyeOffer) return false;
    if (!Settled(offer->GetInstanceID(), _seenEyeOffer, _seenEyeOfferAt)) return false;
    const std::string answer = _answers.front();
    engine::ui::Button* button = answer == "yes" ? offer->_confirmButton.get() : offer->_cancelButton.get();
    const bool tappable = button && button->gameObject()->activeInHierarchy();
    if (tappable && !TapReaches(*button, ButtonScreenPoint(*button))) return false;  // covered yet: tried next frame
    _answers.pop_front();
    _lastAnsweredEyeOffer = offer->GetInstanceID();
    Tap(button, "AntiBlueRayPopup", answer);
    return true;
}

bool HeadlessDialogAnswerer::AnswerParentalGate() {
    // A reference into the queue, unlike the copies in the other methods: it must not be read
    // after pop_front, which is why the tap at the end passes "child" as a literal.
    const std::string& answer = _answers.front();
    if (!Base::TBParentsLockManager::IsActiveAndVisible()) return false;
    auto* manager = Base::TBParentsLockManager::Instance();
    auto* gate = manager && manager->Controller() ? manager->Controller()->CurrentParentsLock() : nullptr;
    if (!gate || gate == _lastAnsweredGate) return false;
    if (gate != _seenGate) {
        _seenGate = gate;
        _seenGateAt = engine::Time::unscaledTime();
        return false;
    }
    if (engine::Time::unscaledTime() - _seenGateAt < AppPopupSettleSeconds) return false;
    if (answer == "parent") {
        // Set before the kind of gate is known, so a gate that cannot be answered is reported once
        // and not on every poll. Its answer then stays at the front of the queue for another gate.
        _lastAnsweredGate = gate;
        if (auto* yearOfBirth = dynamic_cast<Base::TBParentsLockYearOfBirthParentsLock*>(gate)) {
            const auto today =
                std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
            // An age of about 35 passes for an adult: in 2024 this gives 1989, entered below as
            // the digits 1, 9, 8 and 9.
            const int year = static_cast<int>(today.year()) - 35;
            _answers.pop_front();
            Say("answering the parental gate as a parent (year of birth " + std::to_string(year) + ")");
            for (const char digit : std::to_string(year)) yearOfBirth->AddNumber(digit - '0');
            return true;
        }
        if (auto* sum = dynamic_cast<Base::TBParentsLockChinaHard*>(gate); sum && sum->Formula()) {
            const int result = sum->Formula()->GetResult();
            // The key is found by the number it carries, not by its place. If none carries the
            // result, nothing is popped and the code goes on to the tests below.
            for (auto* key : gate->gameObject()->GetComponentsInChildren<Base::TBParentsLockChinaHardKeyPad>()) {
                if (key->Number != result) continue;
                _answers.pop_front();
                Say("answering the parental gate as a parent (" + std::to_string(result) + ")");
                sum->OnKeyPadButtonPressed(key);
                return true;
            }
        }
        if (auto* slide = dynamic_cast<Base::TBParentsLockChinaEasy*>(gate); slide && slide->_slider) {
            _answers.pop_front();
            Say("answering the parental gate as a parent (slid to the end)");
            // Pressed, moved and released in the order of a real drag, so that the slider is
            // already at its maximum when the release is handled.
            slide->OnPointDown();
            slide->_slider->SetValue(slide->_slider->maxValue());
            slide->OnPointerUp();
            return true;
        }
        Say("the parental gate on screen is not one the run can answer; it waits");
        return false;
    }
    // A child's answer needs no knowledge of the gate's kind: without a button, Tap presses the
    // back key.
    _answers.pop_front();
    _lastAnsweredGate = gate;
    Tap(nullptr, "the parental gate", "child");
    return true;
}

bool HeadlessDialogAnswerer::AnswerDownloadDialog() {
    auto* ui = Core::DownloadContents::RemoteContentCustomUIManager::Current();
    if (!ui) return false;
    const std::string answer = _answers.front();
    const engine::GameObject* window = nullptr;
    engine::ui::Button* button = nullptr;
    std::string what;
    // The request is looked at before the error, and only while it still waits for an answer; one
    // already answered may stay active for a while and must not use up the next answer.
    if (ui->downloadRequestWindow->activeSelf() && ui->HasPendingAnswer()) {
        window = ui->downloadRequestWindow;
        // The request window has two sets of buttons; the pair to tap is the one that belongs to
        // the set now shown.
        const bool inLoading = ui->downloadRequestWindowLoadingButtons->activeSelf();
        if (answer == "yes") button = inLoading ? ui->inLoadingAcceptButton : ui->acceptButton;
        else button = inLoading ? ui->inLoadingDeclineButton : ui->declineButton;
        what = "the download request";
    } else if (ui->downloadErrorWindow->activeSelf()) {
        window = ui->downloadErrorWindow;
        // "yes" takes the retry where there is one; anything else closes.
        button = ui->OffersRetry() && answer == "yes" ? ui->retryErrorButton : ui->closeErrorButton;
        what = "the download error";
    } else {
        // Forgotten when neither window is up, so the same window opening again later has to
        // settle anew.
        _seenDownloadWindow = nullptr;
        return false;
    }
    // Tapped once its opening tween has ended.
    const float now = engine::Time::realtimeSinceStartup();
    if (window != _seenDownloadWindow) {
        _seenDownloadWindow = window;
        _seenDownloadWindowAt = now;
        // True although nothing was tapped: Poll then stops here and does not spend the answer on
        // an eye protection offer or app popup in the meantime.
        return true;
    }
    if (now - _seenDownloadWindowAt < AppPopupSettleSeconds) return true;
    _answers.pop_front();
    _seenDownloadWindow = nullptr;
    Tap(button, what, answer);
    return true;
}

// Starts the press only; `_release` tells the next poll what to lift. With no usable button it
// presses the back key, whatever the answer was.
void HeadlessDialogAnswerer::Tap(engine::ui::Button* button, const std::string& what, const std::string& answer) {
    if (!button || !button->gameObject()->activeInHierarchy()) {
        Say("answering " + what + " with " + answer + " (the back key)");
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        _release = Release::BackKey;
        return;
    }
    // Kept for the release, so the pointer lifts where it went down even if the button moves in
    // between.
    _pressedAt = ButtonScreenPoint(*button);
    Say("answering " + what + " with " + answer + " (a tap on its " + (answer == "yes" ? "right" : "left") + " button)");
    engine::Input::InjectPointerDown(PointerId, _pressedAt);
    _release = Release::Pointer;
}

}  // namespace TB::QL
