/*
 * Turns an access point named by an outside link into a scene jump. Jump() stores the request and
 * a routine on a host that outlives scene changes carries it out, at the earliest one frame later.
 * On its way the request may be held up twice: by the game's launch, and by open popups, whose
 * handlers are called so that they close. Both hold-ups end by starting the same routine again,
 * which checks everything from the top. The stored access point is the link between these runs:
 * while it is set, further jumps are refused, and a run that finds it gone just ends.
 */
#include "app/shell/QLDeepLinker.h"

#include <algorithm>

#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/ShellLinks.h"
#include "app/core/QLLogger.h"
#include "app/core/SceneName.h"
#include "app/shell/UpdateChecker.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/DontCancelList.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace TB::QL {
namespace {

// State shared by the static methods and the routine. `pending` is set by Jump() and cleared by
// the routine just before it acts; `waitingForLaunch` is true while the launch handler is
// subscribed.
struct DeepLinkState {
    std::optional<std::string> pending;
    float requestTime = 0.0f;
    std::vector<QLDeepLinker::Handler> handlers;
    std::vector<QLDeepLinker::Handler> snapshot;
    bool waitingForLaunch = false;
};

// The reset puts a fresh state in place of the old one, so a new session starts without the last
// one's access point, handlers or launch flag.
DeepLinkState& State() {
    static DeepLinkState state;
    static const engine::StaticStateReset reset("TB::QL::QLDeepLinker", [] { state = DeepLinkState{}; });
    return state;
}

void Log(const std::string& text) { QLLogger::Log(QLDeepLinker::ClassName, text); }

engine::Routine JumpRoutine();

void StartJumpRoutine() {
    // Kept across scene loads and out of reach of the scene change's cancelling.
    if (auto* host = DelayInvoker::DontCancelInstance()) host->StartCoroutine(JumpRoutine());
}

// Waits a frame before it closes the owner, so the close does not run inside the owner's own
// AddHandler() call. The target is checked after the wait because the owner may be destroyed
// during that frame.
engine::Routine CloseNextFrame(QLDeepLinker::Handler handler) {
    co_await engine::NextFrame();
    if (handler && !handler.IsTargetDestroyed()) handler();
}

void HandleGameLaunched();

// One static delegate, so that Remove() is given the very handler that Add() was given.
const engine::Event<>::Handler& GameLaunchedHandler() {
    static const engine::Event<>::Handler handler(&HandleGameLaunched);
    return handler;
}

// Unsubscribes first, so one launch starts one routine. The flag must be down by the time the
// routine resumes, or the routine would stop at its launch check and the jump would stay pending.
void HandleGameLaunched() {
    GameManager::OnGameLaunched().Remove(GameLaunchedHandler());
    State().waitingForLaunch = false;
    StartJumpRoutine();
}

void ShowTestMessage() {
    using Common::Popup::QLMessagePopupBase;
    QLMessagePopupBase::MessagePopupProxyParam param("测试", "DeepLink测试。", "确定", "",
                                                     QLMessagePopupBase::CancelButtonType::None);
    Common::Popup::QLPopupManager::ShowPopup<Common::Popup::MessageConfirmNegativePopup>(param, [](bool) {}, 80);
}

// Carries out an access point that has already been taken from the state. The two lesson
// selections do nothing when their scene is already the current one; the book selection jumps
// without such a check. A name that matches no branch is dropped silently.
void Act(const std::string& accessPoint) {
    using Common::GameJumpHelper;
    using Common::SceneName;
    const std::string& current = Core::Loader::LastLoadedScene();
    if (accessPoint == QLDeepLinker::AccessPoint_LessonSelect) {
        if (current != Common::ToString(SceneName::LessonSelect)) GameJumpHelper::JumpToLessonSelectScene(0.0f, 0.0f);
    } else if (accessPoint == QLDeepLinker::AccessPoint_PinyinSelect) {
        if (current != Common::ToString(SceneName::PinyinLessonSelect)) GameJumpHelper::JumpToPinyinSelectScene(0.0f);
    } else if (accessPoint == QLDeepLinker::AccessPoint_BookSelect) {
        GameJumpHelper::JumpToBookSelect("DeepLinker", 0.0f, -1, -1, {});
    } else if (accessPoint == QLDeepLinker::AccessPoint_WelfareCenter) {
        if (QLDeepLinker::IsInLessonScene()) {
            // The hub opens the gift center once the child is back.
            DataManagement::RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::WelfareCenter);
            Common::LoaderHelper::LoadScene(SceneName::MainHub);
        } else {
            GameJumpHelper::OpenWelfareCenter(true, {});
        }
    }
}

// May be started more often than there are jumps, since RemoveHandler() starts it whenever the
// list runs empty. The extra runs are harmless to the state: the first one to get through takes
// the access point and the others end at the empty check.
engine::Routine JumpRoutine() {
    co_await engine::NextFrame();
    auto& state = State();
    if (!state.pending) {
        Log("accessPoint is empty, do nothing");
        co_return;
    }
    // Closing popups may bring the routine here before the launch; the launch starts it again.
    if (state.waitingForLaunch) co_return;
    // The test link is handled before the popups are asked to close, so it leaves them open. It is
    // taken whether or not test mode is on, which frees the way for the next jump.
    if (*state.pending == QLDeepLinker::AccessPoint_Test) {
        state.pending.reset();
        if (Base::TBBaseTestMode::Instance()->IsEnabled()) {
            ShowTestMessage();
        } else {
            Log("qltest works only while test mode is on; the link was dropped.");
        }
        co_return;
    }
    if (!state.handlers.empty()) {
        // Each handler closes its owner; the jump goes on once the last one has unregistered.
        state.snapshot = state.handlers;
        for (const auto& handler : state.snapshot) {
            if (!handler || handler.IsTargetDestroyed()) {
                // An owner that is gone can't unregister itself, so its entry is removed here;
                // left in the list, it would keep the list from running empty and hold the jump
                // back.
                QLDeepLinker::RemoveHandler(handler);
                continue;
            }
            handler();
        }
        state.snapshot.clear();
        // Leaves the access point pending on purpose: the run started by the last RemoveHandler()
        // picks it up.
        co_return;
    }
    const std::string accessPoint = *state.pending;
    // Cleared before acting, so that CanJump() no longer counts this jump as running; the copy
    // keeps the name for Act().
    state.pending.reset();
    Act(accessPoint);
}

}  // namespace

void QLDeepLinker::Jump(const std::string& accessPoint) {
    Log("ready to jump tp " + accessPoint + ".");
    if (!CanJump()) return;
    auto& state = State();
    // The request is stored before the launch is checked, so it survives the wait for
    // OnGameLaunched().
    state.pending = accessPoint;
    state.requestTime = engine::Time::realtimeSinceStartup();
    if (GameManager::IsGameLaunched()) {
        StartJumpRoutine();
    } else if (!state.waitingForLaunch) {
        state.waitingForLaunch = true;
        GameManager::OnGameLaunched().Add(GameLaunchedHandler());
    }
}

bool QLDeepLinker::CanJump() {
    const bool jumping = State().pending.has_value();
    const bool notLoading = !Core::Loader::IsLoading();
    const bool noFWInScreen = !GameManagement::Framework::FrameworkHandler::IsFrameworkInScreen();
    const bool noOCR = !Common::ShellLinks::IsPhotoRecognitionOpen();
    const bool noDownloading = !Core::DownloadContents::RemoteContentCustomUIManager::IsInScreen() && !RemoteContentsManager::IsDownloading();
    const bool noUpdate = !Core::UpdateChecker::IsOnScreen();
    // All six conditions are worked out before they are combined, so the log shows each of them
    // and not just the first that fails. Open popups are not among them: they delay a jump but
    // don't refuse it.
    const bool can = !jumping && notLoading && noFWInScreen && noOCR && noDownloading && noUpdate;
    Log(engine::Format("{0} jump. \njumping is {1}, notLoading is {2}, noFWInScreen is {3}, noOCR is {4}, "
                       "noDownloading is {5}, noUpdate is {6}",
                       can ? "can" : "can't", jumping, notLoading, noFWInScreen, noOCR, noDownloading, noUpdate));
    return can;
}

bool QLDeepLinker::IsInLessonScene() {
    Common::SceneName scene = Common::SceneName::StartScene;
    // A scene name that can't be parsed counts as not being in a lesson; the initial StartScene is
    // just a placeholder for the parser to overwrite.
    if (!Common::TryParseSceneName(Core::Loader::LastLoadedScene(), scene)) return false;
    using Common::SceneName;
    return scene == SceneName::Lesson || scene == SceneName::MiniGame || scene == SceneName::Book ||
           scene == SceneName::NuboFeeding || scene == SceneName::CcLesson;
}

// Equal handlers are not merged: one added twice needs two removals before a waiting jump can go
// on. An empty handler is ignored.
void QLDeepLinker::AddHandler(const Handler& handler) {
    if (!handler) return;
    State().handlers.push_back(handler);
    // A popup that opens while a jump waits is closed at once.
    if (State().pending) {
        if (auto* host = DelayInvoker::DontCancelInstance()) host->StartCoroutine(CloseNextFrame(handler));
    }
}

void QLDeepLinker::RemoveHandler(const Handler& handler) {
    auto& list = State().handlers;
    const auto it = std::find(list.begin(), list.end(), handler);
    if (it == list.end()) return;
    list.erase(it);
    // With two popups open, the first removal leaves one entry and does nothing more; the second
    // empties the list and starts the routine, which then finds no handlers and acts. Without a
    // pending access point that run only logs and ends.
    if (list.empty()) StartJumpRoutine();
}

const std::vector<QLDeepLinker::Handler>& QLDeepLinker::Handlers() { return State().handlers; }
const std::optional<std::string>& QLDeepLinker::PendingAccessPoint() { return State().pending; }
// Keeps its value after the access point is taken, so read it together with PendingAccessPoint().
float QLDeepLinker::RequestTime() { return State().requestTime; }

void QLDeepLinker::RegisterListeners() {
    using Base::TBBaseReflectionHelper;
    using Base::Utilities::DeepLinker::ITBDeepLinker;
    TBBaseReflectionHelper::Register<ITBDeepLinker, LessonSelectListener>("LessonSelectListener");
    TBBaseReflectionHelper::Register<ITBDeepLinker, PinyinSelectListener>("PinyinSelectListener");
    TBBaseReflectionHelper::Register<ITBDeepLinker, BookSelectListener>("BookSelectListener");
    TBBaseReflectionHelper::Register<ITBDeepLinker, WelfareCenterListener>("WelfareCenterListener");
    TBBaseReflectionHelper::Register<ITBDeepLinker, TestListener>("TestListener");
}

}  // namespace TB::QL
