/*
 * Takes the child from one screen to another by writing the runtime data the target reads and then
 * asking the loader or the shell links to open it. Lesson jumps first download content in a
 * coroutine and go on only if nothing else took the screen meanwhile, so their callbacks run later
 * than the call. The jumps share no state of their own except for the gift-center page: one
 * process-wide record holds whether it is open and what runs when it closes. That record and the
 * web view listeners are set before the page opens and undone by the closing handler.
 */
#include "app/shell/GameJumpHelper.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseWeChatProxyManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterRedirection.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "app/core/BookActionData.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/ResumeWindowPopup.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/QLDeepLinker.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLParentsLock.h"
#include "app/shell/ShellLinks.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"
#include "engine/text/Uri.h"
#include "engine/text/UriEscape.h"

namespace TB::QL::Common {
namespace {

using Base::WebView::TBBaseWebView;

// The page receives these words as URL parameter values, capital letter included.
const char* Flag(bool value) { return value ? "True" : "False"; }

// The gift-center page that is open, with what runs when it closes.
struct WelfareCenterState {
    bool open = false;
    std::function<void()> onClose;
};

// Made on first use, so the handlers and the opening code share one record whichever runs first.
WelfareCenterState& WelfareCenter() {
    static WelfareCenterState state;
    return state;
}

// Declared ahead because the handler objects below take the addresses of both functions.
void HandleWelfareCenterClosed(int);
void HandleWelfareCenterMessage(std::string, std::string path, std::map<std::string, std::string> args);

// The one object is handed to both Add and Remove, so the removal names the very handler that was
// added.
const engine::Event<int>::Handler& ClosedHandler() {
    static const engine::Event<int>::Handler handler(&HandleWelfareCenterClosed);
    return handler;
}

const engine::Event<std::string, std::string, std::map<std::string, std::string>>::Handler& MessageHandler() {
    static const engine::Event<std::string, std::string, std::map<std::string, std::string>>::Handler handler(
        &HandleWelfareCenterMessage);
    return handler;
}

// Adds or removes both subscriptions together. OpenWelfareCenter adds them just before opening the
// page, and HandleWelfareCenterClosed takes them away, so the two calls stay paired through the
// open flag.
void ListenToWelfareCenter(bool listen) {
    if (listen) {
        TBBaseWebView::OnWebViewClosed.Add(ClosedHandler());
        TBBaseWebView::OnWebViewMessageReceived.Add(MessageHandler());
    } else {
        TBBaseWebView::OnWebViewClosed.Remove(ClosedHandler());
        TBBaseWebView::OnWebViewMessageReceived.Remove(MessageHandler());
    }
}

// Runs from the web view's closing event, or directly from OpenWelfareCenter when no page
// appeared. The open flag makes a second call harmless: onClose runs once per opening.
void HandleWelfareCenterClosed(int) {
    auto& state = WelfareCenter();
    if (!state.open) return;
    ListenToWelfareCenter(false);
    state.open = false;
    // The record is emptied before the callback runs, so a callback that opens the page again
    // finds it closed and can store its own. A moved-from std::function has an unspecified value,
    // hence the explicit reset on the next line.
    auto onClose = std::move(state.onClose);
    state.onClose = {};
    if (onClose) onClose();
}

void HandleWelfareCenterMessage(std::string, std::string path, std::map<std::string, std::string> args) {
    // The event carries messages for other paths too; those are left alone.
    if (path != "welfarecenter") return;
    int index = 0;
    // The page's text: a number, else 0.
    if (auto it = args.find("index"); it != args.end()) {
        // from_chars reads leading digits and stops at the first other character: "12px" gives 12,
        // while "px", " 7" and a number too large for int give an error and so 0.
        const std::string& text = it->second;
        if (std::from_chars(text.data(), text.data() + text.size(), index).ec != std::errc()) index = 0;
    }
    // A message without a url is still logged, with an empty string in its place.
    const auto url = args.find("url");
    ShellLinks::LogWelfareCenterJump(index, url != args.end() ? url->second : std::string());
}

using DataManagement::RuntimeDataManager;

// Success alone is not enough: a result marked DoneInBackground never moves the child to another
// scene.
bool AllowsJump(const AssetLoadingResult& result) { return result.Succeedded && !result.DoneInBackground; }

// The common way to the three selection scenes, which pass their own fade and clean-up delays
// instead of the loader's defaults.
void Load(SceneName scene, float delayBeforeFadeIn, float delayBeforeCleanScene) {
    LoaderHelper::LoadScene(
        Core::LoaderConfiguration{ToString(scene), Core::LoadingScreenType::Normal, false, delayBeforeFadeIn, delayBeforeCleanScene});
}

// The last stage of JumpToLesson, with or without a resume offer. readyToLoad runs before the
// lesson id is written and the scene load is asked for.
void EnterLesson(int lessonId, int characterId, const std::function<void()>& readyToLoad) {
    ContinueStudyUtility::ContinueStudyCharacterId = ContinueStudyUtility::GetContinueStudyCharacterId(lessonId, characterId);
    if (readyToLoad) readyToLoad();
    // With progress at lesson 9, a request for 12 enters 9 and a request for 0 enters 1. The outer
    // max wins, so even a progress of 0 gives lesson 1.
    RuntimeDataManager::SetCurrentLessonID(std::max(1, std::min(lessonId, RuntimeDataManager::ProgressLessonID())));
    LoaderHelper::LoadScene(SceneName::Lesson);
}

// The study-center window on the popup stack, starting at a page; `closed` runs once it has gone.
void ShowStudyCenterWindow(int startPage, std::function<void()> closed, std::optional<int> cameraDepth = {}) {
    // An absent camera depth is passed on as absent, which leaves the choice to the study center;
    // the chapter jump is the caller that gives one.
    ShellLinks::OpenStudyCenter(startPage, std::move(closed), cameraDepth);
}

// A reset drops the stored onClose without running it.
const engine::StaticStateReset reset("TB::QL::Common::GameJumpHelper", [] { WelfareCenter() = WelfareCenterState{}; });

}  // namespace

// The arguments are taken by value because the coroutine is suspended during the download and the
// caller's strings may be gone by then. The screen checks can turn a success into a failure but
// never the reverse, and DoneInBackground stays as it came.
engine::Task<AssetLoadingResult> GameJumpHelper::PrepareRemoteContents(std::vector<std::string> contents,
                                                                       std::string accessPoint) {
    auto preparing = RemoteContentsManager::PrepareContents(contents, accessPoint);
    AssetLoadingResult result = co_await preparing;
    // Whatever took the screen during the download wins: the jump is abandoned.
    result.Succeedded = result.Succeedded && !Core::OverlayPopupManager::Instance().PopupInScreen() &&
                        !Base::TBBase::IsOnScreen() && !Base::GenericPopup::TBGenericPopupManager::IsShowing();
    co_return result;
}

engine::Task<AssetLoadingResult> GameJumpHelper::PrepareLessonPackage(int lessonId) {
    return PrepareRemoteContents(Cards::CardsAccessibilityChecker().GetPrepareAssetsPathByLessonId(lessonId),
                                 "Lesson_" + std::to_string(lessonId));
}

// Merges the packs of several lessons into one download. Lessons 12 and 13 give the access point
// "Lesson_12,13,", with the trailing comma, where the single-lesson overload gives "Lesson_12".
engine::Task<AssetLoadingResult> GameJumpHelper::PrepareLessonPackage(const std::vector<int>& lessonIds) {
    std::vector<std::string> contents;
    std::string accessPoint = "Lesson_";
    const Cards::CardsAccessibilityChecker checker;
    for (const int lessonId : lessonIds) {
        // A pack needed by two of the lessons is requested once, at the place where it first
        // appeared.
        for (auto& address : checker.GetPrepareAssetsPathByLessonId(lessonId))
            if (std::find(contents.begin(), contents.end(), address) == contents.end()) contents.push_back(std::move(address));
        accessPoint += std::to_string(lessonId) + ",";
    }
    return PrepareRemoteContents(std::move(contents), std::move(accessPoint));
}

engine::Task<void> GameJumpHelper::JumpToLesson(int lessonId, int characterId, std::function<void(bool)> assetCheck,
                                                std::function<void()> readyToLoad) {
    // An id the catalogue lacks (a stale link, a damaged catalogue) is refused here: nothing is
    // prepared and no lesson is entered in its place. 0 stands for the first lesson.
    if (LessonConfigs record; lessonId != 0 && !LessonConfigsContainer::GetLessonConfigs(lessonId, record)) {
        // This exit comes before the first assetCheck call, so a refused id gives the caller
        // neither true nor false.
        QLLogger::Log(ClassName, engine::Format("lesson {0} is not in the lesson catalogue; it is not entered.", lessonId),
                      QLLogger::Type::Error);
        co_return;
    }
    if (assetCheck) assetCheck(true);
    std::vector<int> lessonIds{lessonId};
    // If lesson 12 is a practice or challenge lesson, the list becomes 12 and 13, and both must be
    // prepared before the jump goes on.
    if (LessonTypes::IsPracticeOrChallengeLesson(LessonConfigsContainer::GetLessonTypeById(lessonId)))
        lessonIds.push_back(lessonId + 1);
    auto preparing = lessonIds.size() == 1 ? PrepareLessonPackage(lessonId) : PrepareLessonPackage(lessonIds);
    const AssetLoadingResult result = co_await preparing;
    if (AllowsJump(result)) {
        if (ContinueStudyUtility::IsLessonNeedResume(lessonId)) {
            // The popup's answer arrives after this coroutine has moved on, so the lambda keeps
            // its own copies of the ids and of readyToLoad. The assetCheck(false) below does not
            // wait for that answer.
            Popup::QLPopupManager::ShowPopup<Popup::ResumeWindowPopup>(
                std::any(),
                [lessonId, characterId, readyToLoad](bool resume) {
                    // Closed for a deep link: the link takes the child elsewhere, so no lesson starts
                    // under it.
                    if (QLDeepLinker::PendingAccessPoint()) {
                        QLLogger::Log(ClassName, "The resume offer was closed for a deep link; the lesson is not entered.",
                                      QLLogger::Type::CachedLog);
                        return;
                    }
                    // Written before EnterLesson so the value is in place when the scene load
                    // begins.
                    ContinueStudyUtility::InResumeMode = resume;
                    EnterLesson(lessonId, characterId, readyToLoad);
                },
                80);
        } else {
            // The flag is static and may still hold the answer from an earlier lesson, so a fresh
            // start clears it.
            ContinueStudyUtility::InResumeMode = false;
            EnterLesson(lessonId, characterId, readyToLoad);
        }
    }
    if (assetCheck) assetCheck(false);
}

// Splits the request in two: the character to review may be replaced by an earlier related one,
// while the lesson is looked up from the character that was asked for.
void GameJumpHelper::PrepareDataForReviewCharacterLesson(int characterId, int& lessonId) {
    const Character* character = nullptr;
    if (CharacterDictionary::GetCharacter(characterId, character) && character) {
        const auto& redirection = CharacterRedirection::Instance();
        // The previous twin is preferred, then the previous offset character, and without either
        // the character itself.
        const Character* review = redirection.TryToGetPreviousTwinCharacter(*character);
        if (!review) review = redirection.TryToGetPreviousOffsetCharacter(*character);
        if (!review) review = character;
        RuntimeDataManager::ReviewCharacterID = review->ID;
    } else {
        // An id the dictionary lacks is recorded as it stands, without redirection.
        RuntimeDataManager::ReviewCharacterID = characterId;
    }
    // Clears what an earlier EnterLesson may have left, since a review does not continue a lesson.
    ContinueStudyUtility::ContinueStudyCharacterId = -1;
    LessonConfigs configs;
    // A character that no lesson teaches gives 0. Unlike in EnterLesson, the id is not held to the
    // child's progress.
    lessonId = LessonConfigsContainer::GetConfigsByCharacterId(characterId, configs) ? configs.ID : 0;
    RuntimeDataManager::SetCurrentLessonID(lessonId);
}

engine::Task<bool> GameJumpHelper::JumpToReviewCharacterSector(int characterId, std::function<void(bool)> callback) {
    int lessonId = 0;
    // The runtime data is written before the download, so it stays changed even when the jump is
    // then refused.
    PrepareDataForReviewCharacterLesson(characterId, lessonId);
    auto preparing = PrepareLessonPackage(lessonId);
    const AssetLoadingResult result = co_await preparing;
    const bool allowed = AllowsJump(result);
    // The caller hears the answer before the scene load is asked for, and gets the same value
    // again as the task's result.
    if (callback) callback(allowed);
    if (allowed) LoaderHelper::LoadScene(SceneName::Lesson);
    co_return allowed;
}

void GameJumpHelper::JumpToReviewCharacterSector(int characterId) {
    int lessonId = 0;
    PrepareDataForReviewCharacterLesson(characterId, lessonId);
    LoaderHelper::LoadScene(SceneName::Lesson);
}

void GameJumpHelper::JumpToImportantCharacterPractice() {
    // Set before the load, so the mini-game scene finds its context when it starts.
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::CharacterReview;
    LoaderHelper::LoadScene(SceneName::MiniGame);
}

bool GameJumpHelper::JumpToLessonSelectScene(float delayBeforeFadeIn, float delayBeforeCleanScene) {
    // Checked before the analytics call, so a refused tap is not counted as an entry.
    if (GameManagement::Framework::FrameworkHandler::IsFrameworkInScreen()) return false;
    QLAnalytics::LogLessonEnter(QLAnalytics::GetGameState(), "HubTap");
    Load(SceneName::LessonSelect, delayBeforeFadeIn, delayBeforeCleanScene);
    return true;
}

void GameJumpHelper::JumpToPinyinSelectScene(float delayBeforeFadeIn) {
    Load(SceneName::PinyinLessonSelect, delayBeforeFadeIn, 0.0f);
}

void GameJumpHelper::JumpToPoemSelectScene(float delayBeforeFadeIn) {
    Load(SceneName::PoemLessonSelect, delayBeforeFadeIn, 0.0f);
}

bool GameJumpHelper::JumpToBookSelect(const std::string& accessPoint, float delay, int grade, int book,
                                      std::function<void()> exitCallback) {
    QLAnalytics::LogReadingEnter(QLAnalytics::GetGameState(), accessPoint, 1);
    // Both must be given: grade 2 with book -1 changes neither.
    if (grade >= 0 && book >= 0) {
        RuntimeDataManager::SelectedBookGrade = grade;
        RuntimeDataManager::SelectedBookIndex = book;
    }
    // Stored before the branch below, so the choice and the exit callback are there whether a live
    // module takes over or the hub scene is loaded.
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::BookMenu,
                                                     BookActionData{true, true, std::move(exitCallback)});
    if (ShellLinks::JumpToGradeReadModule()) return false;
    LoaderHelper::LoadScene(SceneName::MainHub, delay);
    return true;
}

void GameJumpHelper::JumpToMiniGameSelect(const std::string& accessPoint, float delay, std::function<void()> failCallback) {
    // The access answer may come after this call has returned, so the lambda holds copies. Entry
    // is logged once access is granted; a refusal runs failCallback instead.
    ShellLinks::CheckMiniGameAccess([accessPoint, delay, failCallback](bool granted) {
        if (!granted) {
            if (failCallback) failCallback();
            return;
        }
        QLAnalytics::LogMiniGameEnter(QLAnalytics::GetGameState(), accessPoint);
        // With the hub live, no start action is stored and no scene is loaded; failCallback stays
        // silent too.
        if (ShellLinks::IsMainHubLive()) return;
        RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::MiniGameMenu);
        LoaderHelper::LoadScene(SceneName::MainHub, delay);
    });
}

// The callback's true has two timings: at once when the study center is already on screen and
// merely changes page, or after the new window has closed. A failed parental gate answers false.
void GameJumpHelper::JumpToNativeLearningReport(const std::string& accessPoint, std::function<void(bool)> callback) {
    if (ShellLinks::IsStudyCenterOnScreen()) {
        ShellLinks::ToggleStudyCenterPage(0);
        if (callback) callback(true);
        return;
    }
    QLParentsLock::Show(
        [accessPoint, callback](bool passed) {
            if (!passed) {
                if (callback) callback(false);
                return;
            }
            QLAnalytics::LogStudyCenterEnter(accessPoint);
            ShowStudyCenterWindow(0, [callback] {
                if (callback) callback(true);
            });
        },
        QLParentsLockAccessPoint::LessonReportJump);
}

void GameJumpHelper::JumpToChooseChapter() {
    // An open study center is already past the gate, so the page changes without asking again.
    // When the gate is failed, nothing further happens.
    if (ShellLinks::IsStudyCenterOnScreen()) {
        ShellLinks::ToggleStudyCenterPage(2);
        return;
    }
    QLParentsLock::Show(
        [](bool passed) {
            if (passed) ShowStudyCenterWindow(2, {}, 80);
        },
        QLParentsLockAccessPoint::ChooseChapterJump);
}

bool GameJumpHelper::ShouldGoToReview(int lessonId) {
    return LearningTask::LearningTaskManager::HasUnfinishedTask(LearningTask::LearningTaskType::LessonReview, lessonId);
}

void GameJumpHelper::OpenReferral(const std::string& accessPoint, std::function<void()> callback) {
    ShellLinks::OpenReferral(accessPoint, std::move(callback));
}

// Collects the parameters first and joins them afterwards, so leaving one out never disturbs the
// separators. For an untrusted page without a "?", no WeChat value, oversea false, referral group
// "A" and no A/B groups, the address gains "?isOversea=False&ReferralPopup=A".
std::string GameJumpHelper::BuildWelfareCenterUrl(const std::string& jumpUrl, const WelfareCenterQuery& query,
                                                  const std::vector<std::string>& trustedHosts) {
    std::vector<std::pair<std::string, std::string>> parameters;
    // The account token goes only over https to pages we trust (not even to a trusted loopback
    // page over plain http); any other page opens without it.
    const auto page = engine::Uri::Parse(jumpUrl);
    // An address that does not parse gets no token either. An empty token for a trusted page is
    // still sent, as a "tbtoken" with no value.
    if (page && page->Scheme() == "https" && Base::WebView::TBBaseWebViewSettings::IsTrustedPage(jumpUrl, trustedHosts))
        parameters.emplace_back("tbtoken", query.token);
    // An unset value leaves the parameter out, which the page can tell apart from "False".
    if (query.weChatInstalled) parameters.emplace_back("isWeChatInstalled", Flag(*query.weChatInstalled));
    parameters.emplace_back("isOversea", Flag(query.oversea));
    parameters.emplace_back("ReferralPopup", query.referralGroup);
    for (const auto& group : query.abGroups) parameters.push_back(group);

    std::string url = jumpUrl;
    bool first = true;
    for (const auto& [key, value] : parameters) {
        // The first parameter continues a query that jumpUrl already has or starts a new one; the
        // later ones are joined with "&".
        url += first ? (jumpUrl.find('?') != std::string::npos ? "&" : "?") : "&";
        first = false;
        // Escaping keeps an "&" or "=" inside a value from being read as the start of another
        // parameter.
        url += engine::UriEscape::EscapeDataString(key) + "=" + engine::UriEscape::EscapeDataString(value);
    }
    return url;
}

// Passes the obstacles in order (offline, no address, already open) before it touches the shared
// record, so an early return leaves an open page's record as it was.
void GameJumpHelper::OpenWelfareCenter(bool pauseGame, std::function<void()> onClose) {
    auto* connection = Base::TBBaseConnectionManager::Current();
    // Without a connection manager the state is unknown, which does not count as offline.
    if (connection && connection->ConnectionState() == Base::TBBaseConnectionState::Offline) {
        using Popup::QLMessagePopupBase;
        QLMessagePopupBase::MessagePopupProxyParam param("网络离线", "此功能需要联网使用，请检查网络。", "确定", "",
                                                         QLMessagePopupBase::CancelButtonType::None);
        Popup::QLPopupManager::ShowPopup<Popup::MessageConfirmNegativePopup>(param, [](bool) {}, 80);
        // No page will report its closing: the caller goes on (the hub starts its main module).
        if (onClose) onClose();
        return;
    }
    GameManagement::WelfareCenterData data;
    // The backend's answer can reach the framework after the start-up's parse; read it now if so.
    GameManager::CustomGameData().Initialize();
    // An entry with an empty address is treated like no entry, and the caller's onClose still runs
    // so that it can go on.
    if (!GameManager::CustomGameData().TryGetWelfareCenterData(data) || data.jumpUrl.empty()) {
        QLLogger::Log(ClassName, "No gift-center page is configured.", QLLogger::Type::CachedLog);
        if (onClose) onClose();
        return;
    }
    // The record has room for one callback; going on would overwrite the one belonging to the page
    // that is open.
    if (WelfareCenter().open) {
        QLLogger::Log(ClassName, "The gift-center page is already open.", QLLogger::Type::CachedLog);
        return;
    }

    WelfareCenterQuery query;
    query.token = Base::TBBaseAccountProxyManager::Instance().GetAccountToken();
    // The WeChat proxy is asked only if the module is enabled; otherwise the value stays unset and
    // the address omits it.
    if (Base::TBBase::RuntimeCoreDataIfAny().weChatInformationData.enabled)
        query.weChatInstalled = Base::TBBaseWeChatProxyManager::Instance().IsWeChatAppInstalled();
    query.oversea = GameManager::UserState().IsOverseaUser();
    query.referralGroup = GameManagement::QLABTest::GetGroup(GameManagement::QLABTestKey::Referral);
    query.abGroups = GameManagement::QLABTest::GetAllGroups();
    // Read once, so the opened address and the logged one are judged by the same list.
    const auto trustedHosts = Base::WebView::TBBaseWebViewSettings::Load().trustedHosts;
    const std::string url = BuildWelfareCenterUrl(data.jumpUrl, query, trustedHosts);
    // Never the token in the log.
    WelfareCenterQuery logged = query;
    // An empty token stays empty, so the log shows whether there was one. The logged address is
    // built the same way, so it also shows whether the page was given the parameter.
    logged.token = query.token.empty() ? "" : "hidden";
    QLLogger::Log(ClassName, "open welfare center " + BuildWelfareCenterUrl(data.jumpUrl, logged, trustedHosts),
                  QLLogger::Type::CachedLog);

    auto& state = WelfareCenter();
    // The record and the listeners are ready before the web view opens, so a closing reported
    // during the call below is not missed.
    state.open = true;
    state.onClose = std::move(onClose);
    ListenToWelfareCenter(true);
    // A negative id with no overlay means no closing event will come, so the closing handler is
    // called by hand and onClose runs before this function returns.
    const int id =
        ShellLinks::OpenWebView(url, pauseGame, Base::WebView::WebViewOrientation::Landscape, true, false);
    // Sent to the outside browser or not opened at all: nothing will report its closing.
    if (id < 0 && !TBBaseWebView::Overlay()) HandleWelfareCenterClosed(id);
}

}  // namespace TB::QL::Common
