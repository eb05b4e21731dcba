/*
 * Drives the pages of the study center: the learning report, the settings with their rest-time and
 * download windows, the start point chooser, and the chapter sheet and warning window. PageTabs
 * hands a shared StudyCenterProxy to its pages, then shows one of them at a time and has it lay
 * itself out. The proxy is the way to the chapter sheet, the warning and the login check, and the
 * answer comes back through a callback. Settings rows do not save anything: they report a tap to
 * their owner, which stores the value and tells the row to redraw. Initialize has to run before
 * SetupLayout, because layout relies on the proxy and the data set there.
 */
#include "app/studycenter/StudyCenterPages.h"

#include <fmt/format.h>

#include "app/analytics/QLAnalytics.h"
#include "app/core/QLLogger.h"
#include "app/core/LessonType.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/DownloadContents/QLRemoteContentCacheUtil.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/Limits/FreezeTimeConfigs.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/Popup/ChangeProgressPopup.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/OperationHintNormalPopup.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLGenericPopUp.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/UserStateHelper.h"
#include "app/studycenter/LearningReportWeChatBoard.h"
#include "app/studycenter/LessonStartPointCard.h"
#include "app/studycenter/StudyCenterScreens.h"
#include "app/studycenter/StudyCenter.h"
#include "app/studycenter/StudyCenterData.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using Common::Popup::QLGenericPopUp;
using Common::Popup::QLMessagePopupBase;
using DataManagement::RuntimeDataManager;
using Quillora::Popup::QLAutoFitPopup;
// Every popup opened in this code is given this depth, including one opened from another popup's
// answer.
constexpr int PopupDepth = 80;

// An unknown id gives an empty string. The pointer is tested as well as the lookup result, so a
// successful lookup without an entry also ends up empty.
std::string CharacterName(int id) {
    const Character* character = nullptr;
    return CharacterDictionary::GetCharacter(id, character) && character ? character->CharacterName : std::string();
}

// Changes only the alpha and keeps the red, green and blue already set, so dimming a choice does
// not lose its selected or unselected colour.
void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

engine::ui::Text* Label(engine::ui::Button* button) { return Common::Popup::QLPopupTemplates::ButtonLabel(button); }

// Purely informative: the callback is empty, so whichever button closes the popup has no further
// effect here. The cancel flag only goes into the popup's configuration.
void ShowAutoFit(const std::string& message, QLAutoFitPopup::HeaderImage header, bool cancel) {
    Common::Popup::QLPopupManager::ShowPopup<QLAutoFitPopup>(
        std::any(QLAutoFitPopup::QLAutoFitPopupConfiguration(message, "确定", cancel, header)), std::function<void(bool)>{}, PopupDepth);
}

// After a login from the report: every page again, with the signed-in child's data.
void RefreshStudyCenter() {
    if (auto* window = StudyCenter::Instance()) window->Refresh();
}

// Gone from the tree at once, so a refill in the same frame never meets it; destroyed at the frame's end.
void Discard(engine::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    object->transform()->SetParent(nullptr);
    engine::Destroy(object);
}

// Collects the children before discarding any, because Discard takes each one out of the parent.
// Looping over the live list would skip some: with A, B, C, removing A at index 0 moves B to 0,
// and index 1 then finds C.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    for (auto* child : children) Discard(child);
}

}  // namespace

// --- proxy ---

ChapterPageData StudyCenterProxy::BuildChapterData(int chapter, ChapterColor color, std::string buttonText, bool isRedButton) {
    // The title is made from the number alone, so chapter 12 becomes "第12章". The characters are
    // looked up on each request, which means the sheet gets them as they are at the time of the
    // tap.
    return {color, fmt::format("第{}章", chapter), StudyCenterData::ChapterCharacters(chapter), std::move(buttonText), isRedButton};
}

// The proxy only forwards; whoever set showChapterRequest shows the sheet. With no handler set the
// request is dropped and confirm is not called, so callers must not count on an answer.
void StudyCenterProxy::ShowChapterPage(int chapter, ChapterColor color, std::string buttonText, bool isRedButton,
                                       std::function<void(bool)> confirm) {
    if (showChapterRequest) showChapterRequest(BuildChapterData(chapter, color, std::move(buttonText), isRedButton), std::move(confirm));
}

// Runs the callback only for a child who is online and signed in. That can happen before this
// method returns, or much later, after the popup and the login. When offline, when the popup is
// declined or when the login fails, the callback is dropped without notice, so it should hold
// nothing that must run in every case.
void StudyCenterProxy::CheckLogin(std::function<void()> callback, const std::string& accessPoint) {
    auto& user = GameManager::UserState();
    // The offline test comes first, so a signed-out child without a connection sees the network
    // message and not a login offer.
    if (!user.IsOnline()) {
        ShowOfflinePopup();
        return;
    }
    if (!user.IsUserLoggedIn()) {
        ShowPopupWindow("需要注册", "注册/登录",
                        [callback = std::move(callback), accessPoint](bool confirmed) {
                            // Logged before the early return so that refusals are counted along
                            // with acceptances.
                            QLAnalytics::LogStudyCenterLoginLock(confirmed, accessPoint);
                            if (!confirmed) return;
                            GameManager::UserState().Login(accessPoint, [callback](const GameManagement::UserStateHelper::LoginResult& result) {
                                if (result.LoggedIn && callback) callback();
                            });
                        },
                        "此功能需要在线存档，仅对注册用户开放。");
        return;
    }
    if (callback) callback();
}

void StudyCenterProxy::ShowPopupWindow(const std::string& mainText, const std::string& confirmText,
                                       std::function<void(bool)> callback, const std::string& subText) {
    QLGenericPopUp::Show<Common::Popup::OperationHintNormalPopup>(
        QLMessagePopupBase::MessagePopupProxyParam(mainText, subText, confirmText, "取消", QLMessagePopupBase::CancelButtonType::Text),
        std::move(callback), PopupDepth);
}

void StudyCenterProxy::ShowOfflinePopup() {
    QLGenericPopUp::Show<Common::Popup::MessageConfirmNegativePopup>(
        QLMessagePopupBase::MessagePopupProxyParam("网络离线", "此功能需要联网使用。请检查网络。", "确定", "",
                                                   QLMessagePopupBase::CancelButtonType::None),
        {}, PopupDepth);
}

// As with the chapter sheet, without a handler nothing is shown and the callback gets no answer.
void StudyCenterProxy::ShowWarningWindow(std::function<void(bool)> callback) {
    if (showWarningRequest) showWarningRequest(std::move(callback));
}

// --- pages and tabs ---

// Reported on showing and on hiding alike.
void PageBase::Toggle(bool on) {
    gameObject()->SetActive(on);
    QLAnalytics::LogParentSettingsPageEnter(static_cast<int>(PageType()));
}

// May be called again: the old tap listeners are removed first, so one tap does not report twice.
// A tap only calls the given function and does not switch the page; the caller has to follow up
// with ToggleTo.
void PageTabs::Initialize(StudyCenterProxy* proxy, int startIndex, std::function<void(int)> tap) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        auto& tab = tabs[static_cast<size_t>(i)];
        if (tab.visual) {
            tab.visual->onClick().RemoveAllListeners();
            tab.visual->onClick().AddListener([this, i, tap] {
                // CurrentIndex is read at the time of the tap, so tapping the tab already open
                // does nothing.
                if (CurrentIndex != i && tap) tap(i);
            });
        }
        if (tab.page) tab.page->Initialize(proxy);
    }
    // Must stay after the loop. It lays out the start page at once, and that page needs the proxy
    // it was given above.
    ToggleTo(startIndex);
}

// An index outside the list falls back to the first tab: with five tabs, both -1 and 5 open tab 0.
// Each tab is toggled, not just the two that change, so calling this with the current index also
// lays that page out again.
void PageTabs::ToggleTo(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) index = 0;
    CurrentIndex = index;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) ToggleTab(tabs[static_cast<size_t>(i)], i == index);
}

// Colours are inverted between the states: an open tab has a white face with a blue label, a
// closed one a blue face with a white label. A tab without a page still changes colour.
void PageTabs::ToggleTab(Tab& tab, bool on) {
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    if (tab.face) tab.face->SetColor(on ? white : engine::Color(0.21f, 0.58f, 0.86f, 1.0f));
    if (tab.label) tab.label->SetColor(on ? engine::Color(0.26f, 0.74f, 0.91f, 1.0f) : white);
    if (!tab.page) return;
    // The page is made active before it is laid out, so SetupLayout runs on an active object.
    tab.page->Toggle(on);
    if (!on) return;
    // The first showing lays out whichever page it is. Later showings do so again for all but the
    // settings page, whose rows keep themselves current as they are tapped. Report and start point
    // depend on progress that can change elsewhere, so they are rebuilt each time.
    if (tab.firstTime) {
        tab.firstTime = false;
        tab.page->SetupLayout();
    } else if (tab.page->PageType() != StudyCenterPageType::GameSettings) {
        tab.page->SetupLayout();
    }
}

const char* PageTabs::GetTapName(int index) {
    static const char* names[] = {"Report", "Settings", "StartPoint", "Downloads", "About"};
    // The bound must match the length of the array above; any other index yields an empty string
    // instead of a read past the end.
    return index >= 0 && index < 5 ? names[index] : "";
}

// --- chapter sheet and warning window ---

void ChapterPage::Setup() {
    // Listeners are added once for the life of the sheet. They read _callback when tapped, so Show
    // only has to swap the callback and does not wire the buttons again.
    if (_wired) return;
    _wired = true;
    if (button) button->onClick().AddListener([this] { HandleOnButtonTap(); });
    if (_closeButton) _closeButton->onClick().AddListener([this] { OnTapClose(); });
}

// Fills the same sheet anew for each chapter. A callback still waiting from an earlier Show is
// replaced without being answered.
void ChapterPage::Show(const ChapterPageData& data, std::function<void(bool)> callback) {
    _callback = std::move(callback);
    if (titleText) titleText->SetText(data.Title);
    static const engine::Color colors[] = {{0.62f, 0.82f, 0.97f, 1.0f}, {0.8f, 0.72f, 0.95f, 1.0f}, {0.7f, 0.9f, 0.72f, 1.0f}};
    // The remainder keeps the index inside the three colours whatever value the enum holds. These
    // are lighter tints, in the same order as the tile colours in
    // CacheManageWindow::GenerateGrids, so sheet and tile match.
    if (background) background->SetColor(colors[static_cast<int>(data.Color) % 3]);
    if (button) {
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
            image->SetColor(data.IsRedButton ? engine::Color(0.86f, 0.3f, 0.3f, 1.0f) : Common::Popup::QLPopupTemplates::ConfirmColor);
        if (auto* label = Label(button.get())) label->SetText(data.ButtonText);
    }
    // The characters of the previous chapter go first; otherwise the new ones would be placed on
    // top of them.
    for (auto& chip : _chips)
        if (chip) Discard(chip.get());
    _chips.clear();
    if (characterParent) {
        int i = 0;
        for (int id : data.Characters) {
            // Ten characters to a row, using integer division for the row number. For i = 12 the
            // column is 2 and the row is 1, which gives x = 70 + 240 = 310 and y = -60 - 120 =
            // -180.
            auto* chip = StudyCenterScreen::PlaceItem("ChapterCharacter", "Character", characterParent.get(),
                                                      {70.0f + 120.0f * (i % 10), -60.0f - 120.0f * (i / 10)}, CharacterName(id));
            if (chip) _chips.emplace_back(chip);
            // Counts on even when no item could be placed, so a failed character leaves its slot
            // empty and the others keep their positions.
            ++i;
        }
    }
    gameObject()->SetActive(true);
}

void ChapterPage::HandleOnButtonTap() {
    // Works on a copy, because the callback may lead to Close, which clears _callback; the
    // function being run must not be destroyed under itself. The sheet is hidden only after the
    // callback returns.
    if (auto callback = _callback) callback(true);
    gameObject()->SetActive(false);
}

void ChapterPage::OnTapClose() {
    if (auto callback = _callback) callback(false);
    gameObject()->SetActive(false);
}

// Dismisses the sheet without an answer, unlike OnTapClose, which reports false. Clearing the
// callback also releases whatever it captured.
void ChapterPage::Close() {
    _callback = {};
    gameObject()->SetActive(false);
}

// Wires its buttons on first use, so no separate setup call is needed. The flag keeps later calls
// from adding a second listener, which would close the window twice per tap.
void WarningWindow::Show(std::function<void(bool)> callback) {
    if (!_initialized) {
        _initialized = true;
        if (confirm) confirm->onClick().AddListener([this] { ClosePage(true); });
        if (cancel) cancel->onClick().AddListener([this] { ClosePage(false); });
    }
    _callback = std::move(callback);
    gameObject()->SetActive(true);
}

void WarningWindow::ClosePage(bool confirmed) {
    gameObject()->SetActive(false);
    // The window is hidden and the callback moved out before the call, so a callback that opens
    // the window again sets a new one and leaves it visible.
    if (auto callback = std::move(_callback)) callback(confirmed);
}

// --- report ---

void LearningReportPage::SetupLayout() {
    if (auto* board = wechatBoard.get()) board->Setup(_proxy);
    // Reset comes before fill because FillReportData can stop early: what it does not reach then
    // shows zeros and no cards, and not the figures of an earlier showing.
    ResetData();
    FillReportData();
}

void LearningReportPage::ResetData() {
    for (auto* text : {_learnedCharacters.get(), _masteredCharacters.get(), _learnedDays.get()})
        if (text) text->SetText("0");
    if (_completeRate) _completeRate->SetText("0.0%");
    if (_completeRateProgress) _completeRateProgress->SetFillAmount(0.0f);
    if (_dailyReportLearnCharacters) _dailyReportLearnCharacters->SetActive(false);
    DestroyChildren(_characterParent.get());
}

void LearningReportPage::FillReportData() {
    const auto figures = StudyCenterData::ComputeReport();
    // Without figures the page stays as ResetData left it.
    if (!figures) return;
    if (_learnedCharacters) _learnedCharacters->SetText(std::to_string(figures->learnt));
    if (_masteredCharacters) _masteredCharacters->SetText(std::to_string(figures->mastered));
    if (_learnedDays) _learnedDays->SetText(std::to_string(figures->days));
    if (_completeRate) _completeRate->SetText(StudyCenterData::FormatShare(figures->share));
    if (_completeRateProgress) _completeRateProgress->SetFillAmount(static_cast<float>(figures->share));
    // A child with no lesson unlocked yet has no lesson to show.
    LessonInfo info;
    // The id is optional and is read only after the test on its left succeeds. An id without a
    // lesson entry counts as no lesson too. The totals above are shown either way; only the daily
    // part depends on this.
    const bool hasLesson = figures->lessonId && LessonConfigsContainer::GetLessonInfo(*figures->lessonId, info);
    if (_dailyReportLearnCharacters) _dailyReportLearnCharacters->SetActive(hasLesson);
    std::string bands;
    if (!hasLesson) {
        engine::Debug::Log(fmt::format("quillora: study center report: {} learnt, {} mastered, {} days, {}, no lesson", figures->learnt,
                                                        figures->mastered, figures->days, StudyCenterData::FormatShare(figures->share)));
        return;
    }
    if (_lessonTitle) _lessonTitle->SetText(StudyCenterData::LessonTitle(*figures->lessonId, figures->fromReport));
    const auto* characters = RuntimeDataManager::CurrentCharactersData();
    // Cards stand in one row, 140 apart: the first at x = 110, the second at 250, the third at
    // 390.
    int i = 0;
    for (int id : figures->characters) {
        // Without character data each character is treated as unlearned, so a card still gets a
        // marker. The result doubles as the name of the child object looked up under "Grids/".
        const char* shown = StudyCenterData::BandMarker(characters ? characters->GetProficiencyType(id)
                                                                   : DataManagement::ProficiencyValue::Type::UNLEARNED);
        // The file holds the four band markers, all hidden; the character's band shows.
        if (auto* card = StudyCenterScreen::PlaceItem("ReportCharacterCard", "CharacterCard", _characterParent.get(), {110.0f + 140.0f * i++, 0.0f},
                                                      CharacterName(id)))
            if (auto* marker = card->transform()->Find(std::string("Grids/") + shown)) marker->gameObject()->SetActive(true);
        // Collected only for the log line after the loop.
        bands += fmt::format(" {} {}", CharacterName(id), shown);
    }
    engine::Debug::Log(fmt::format("quillora: study center report: {} learnt, {} mastered, {} days, {}, {}:{}", figures->learnt, figures->mastered, figures->days,
                              StudyCenterData::FormatShare(figures->share), StudyCenterData::LessonTitle(*figures->lessonId, figures->fromReport),
                              bands));
    WireButtons(figures->fromReport);
}

// Runs on each fill of the page, so the old listeners are removed first. The new one keeps the
// hasReport value of that fill, which is why the page has to be filled again when the report state
// changes.
void LearningReportPage::WireButtons(bool hasReport) {
    const char* accessPoint = "StudySettings_LearningReport";
    if (checkNewReportButton) {
        checkNewReportButton->onClick().RemoveAllListeners();
        checkNewReportButton->onClick().AddListener([hasReport, accessPoint] {
            QLAnalytics::LogNativeLearningReportTap("ViewNewReport");
            auto& user = GameManager::UserState();
            if (!user.IsUserLoggedIn()) {
                user.Login(accessPoint, [](const GameManagement::UserStateHelper::LoginResult& result) {
                    if (result.LoggedIn) RefreshStudyCenter();
                });
            } else if (!hasReport) {
                ShowAutoFit("学习报告未生成<size=75><color=#7E7E7E>\n请完成课程学习及配套练一练任务再查看。</color></size>",
                            QLAutoFitPopup::HeaderImage::Nubo_Annoyed, false);
            }
        });
    }
    if (checkAllReportsButton) {
        checkAllReportsButton->onClick().RemoveAllListeners();
        checkAllReportsButton->onClick().AddListener([accessPoint] {
            QLAnalytics::LogNativeLearningReportTap("ViewPreviousReport");
            auto& user = GameManager::UserState();
            if (!user.IsUserLoggedIn()) {
                user.Login(accessPoint, [](const GameManagement::UserStateHelper::LoginResult& result) {
                    if (result.LoggedIn && !result.ProgressRollback) RefreshStudyCenter();
                });
                return;
            }
            // No report is ever marked usable, so there are no earlier ones to list.
            ShowAutoFit("当前学习进度未生成往期报告", QLAutoFitPopup::HeaderImage::Nubo_Annoyed, false);
        });
    }
}

// --- settings rows ---

void GameSettingsItemUI::Setup(int value, std::function<void(UIType, int)> request, HintTap hintTap) {
    // Clears the last-row mark, so SetAsLastItem has to be called after Setup, as
    // GameSettingsPage::SetupLayout does.
    _isLastItem = false;
    _hintTap = std::move(hintTap);
    if (hintButton) {
        hintButton->onClick().RemoveAllListeners();
        hintButton->onClick().AddListener([this] { OnClickHintButton(); });
    }
    changeRequest = std::move(request);
    DoSetup();
    // Draws the stored value directly and sends no change request, so setting up a row does not
    // write the setting back or log a change.
    SetValue(value);
}

void GameSettingsItemUI::OnClickHintButton() {
    if (_hintTap && hintButton) _hintTap(hintButton->transform()->position(), key, HintText, _isLastItem);
}

// For owners that need to know which row was tapped: the request receives the row itself instead
// of its type. Hint handling is not set up on this path.
void GameSettingsItemUI::CustomSetup(int value, std::function<void(GameSettingsItemUI*, int)> request) {
    customChangeRequest = std::move(request);
    DoSetup();
    SetValue(value);
}

void GameSettingsItemUI::DoSetup() {
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        auto& button = choices[static_cast<size_t>(i)];
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        // The meaning of a tap depends on the row's type. A toggle sends the opposite of its
        // current value, 1 - 1 = 0 or 1 - 0 = 1, whichever button was hit. A multiple choice sends
        // the button's index, and a button row sends its fixed buttonType.
        button->onClick().AddListener([this, i] {
            switch (type) {
                case UIType::Toggle: SendChangeValueRequest(1 - _value); break;
                case UIType::MultiChoice: SendChangeValueRequest(i); break;
                case UIType::Button: SendChangeValueRequest(buttonType); break;
            }
        });
    }
}

// Only asks for the change; _value stays as it is until the owner calls SetValue, so a refused
// request leaves the row unchanged. If both handlers are set, the one from Setup wins.
void GameSettingsItemUI::SendChangeValueRequest(int value) {
    if (changeRequest) {
        changeRequest(type, value);
    } else if (customChangeRequest) {
        customChangeRequest(this, value);
    }
}

void GameSettingsItemUI::SetValue(int value) {
    // Button rows have no state to show. Their numbers name an action and must not land in _value.
    if (type == UIType::Button) return;
    _value = value;
    if (type == UIType::Toggle) {
        if (valueText) valueText->SetText(value == 1 ? "开" : "关");
        if (!choices.empty() && choices[0])
            if (auto* image = choices[0]->gameObject()->GetComponent<engine::ui::Image>())
                image->SetColor(value == 1 ? Common::Popup::QLPopupTemplates::ConfirmColor : Common::Popup::QLPopupTemplates::CancelColor);
        return;
    }
    // The pointer: the chosen button stands out.
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        auto& button = choices[static_cast<size_t>(i)];
        if (!button) continue;
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
            auto color = i == value ? Common::Popup::QLPopupTemplates::ConfirmColor : Common::Popup::QLPopupTemplates::CancelColor;
            // The alpha is carried over because FreezeTimeSettingWindow dims choices that cannot
            // be picked through it. Taking the template colour whole would make them look
            // available again.
            color.a = image->color().a;
            image->SetColor(color);
        }
    }
    // The row's text is copied from the label of the chosen button. A value that matches no button
    // leaves the old text in place.
    if (valueText && value >= 0 && value < static_cast<int>(choices.size()) && choices[static_cast<size_t>(value)])
        if (auto* label = Label(choices[static_cast<size_t>(value)].get())) valueText->SetText(label->text());
}

// --- rest-time window ---

void FreezeTimeSettingWindow::Show(std::function<void()> closed) {
    _closed = std::move(closed);
    Initialize();
    // Must run before the window can be tapped: it fills the enabled flags and noon indexes that
    // HandleChangeValueRequest checks against.
    RefreshVisual();
    gameObject()->SetActive(true);
    QLAnalytics::EyeProtection.LogOpenFreezeTimeSetting();
}

// Reads the stored values and wires the rows once. Afterwards HandleChangeValueRequest keeps each
// row in step with its setting, and a missing settings object counts as 0 for the rows.
void FreezeTimeSettingWindow::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (_closeButton) _closeButton->onClick().AddListener([this] { Hide(); });
    auto* settings = RuntimeDataManager::GameSettings();
    for (auto* row : {_enableNightItem.get(), _nightStartItem.get(), _nightEndItem.get(), _enableNoonItem.get(), _noonStartItem.get(),
                      _noonEndItem.get()}) {
        if (!row) continue;
        row->CustomSetup(settings ? settings->GetItem(row->key, 0) : 0,
                         [this](GameSettingsItemUI* changed, int target) { HandleChangeValueRequest(changed, target); });
    }
}

// Start and end rows respond only while their period is enabled. Noon choices are also checked
// against each other so that the period stays valid: if the legal end index for the current noon
// end is 3, start choice 3 is accepted and 4 is ignored. A refused tap changes nothing and is not
// logged.
void FreezeTimeSettingWindow::HandleChangeValueRequest(GameSettingsItemUI* row, int target) {
    if (!row) return;
    if ((row == _nightStartItem.get() || row == _nightEndItem.get()) && !_nightEnabled) return;
    if (row == _noonStartItem.get() && (!_noonEnabled || target > StudyCenterData::GetLegalNoonStartLabelEndIndex(_noonEnd))) return;
    if (row == _noonEndItem.get() && (!_noonEnabled || target < StudyCenterData::GetLegalNoonEndLabelStartIndex(_noonBegin))) return;
    // The setting is stored before RefreshVisual runs, since that reads the rest periods derived
    // from it. In the other order the limits would lag one tap behind.
    if (auto* settings = RuntimeDataManager::GameSettings()) settings->SetItem(row->key, target);
    row->SetValue(target);
    RefreshVisual();
    QLAnalytics::LogStudyCenterSettingChange(row->key, target);
}

void FreezeTimeSettingWindow::RefreshVisual() {
    // The shell has rebuilt the rest periods from the changed key before SetItem returned.
    const auto night = Core::FreezeTimeConfigs::Instance().GetConfigData(Core::FreezeTimeType::Night);
    const auto noon = Core::FreezeTimeConfigs::Instance().GetConfigData(Core::FreezeTimeType::Noon);
    _nightEnabled = night.Enable;
    _noonEnabled = noon.Enable;
    _noonBegin = noon.BeginIndex;
    _noonEnd = noon.EndIndex;
    // Goes over the choices of all four time rows after any change, because one change affects
    // others: switching a period on or off concerns both its rows, and moving one noon time shifts
    // the limit of the other.
    for (auto* row : {_nightStartItem.get(), _nightEndItem.get(), _noonStartItem.get(), _noonEndItem.get()}) {
        if (!row) continue;
        for (int i = 0; i < static_cast<int>(row->choices.size()); ++i)
            if (auto& button = row->choices[static_cast<size_t>(i)]) {
                const float alpha = LabelAlpha(row, i);
                SetAlpha(button->gameObject()->GetComponent<engine::ui::Image>(), alpha);
                SetAlpha(Label(button.get()), alpha);
            }
    }
}

// Mirrors the checks in HandleChangeValueRequest, so a choice looks enabled exactly when a tap on
// it would be accepted. A new rule has to go into both places. Both noon limits are inclusive: the
// index equal to the limit stays enabled.
float FreezeTimeSettingWindow::LabelAlpha(const GameSettingsItemUI* row, int index) const {
    if (row == _nightStartItem.get() || row == _nightEndItem.get()) return _nightEnabled ? EnableAlpha : DisableAlpha;
    if (!_noonEnabled) return DisableAlpha;
    if (row == _noonStartItem.get())
        return index <= StudyCenterData::GetLegalNoonStartLabelEndIndex(_noonEnd) ? EnableAlpha : DisableAlpha;
    if (row == _noonEndItem.get())
        return index < StudyCenterData::GetLegalNoonEndLabelStartIndex(_noonBegin) ? DisableAlpha : EnableAlpha;
    return EnableAlpha;
}

void FreezeTimeSettingWindow::Hide() {
    gameObject()->SetActive(false);
    // Tells the opener that the window is closed; the settings page uses this to refresh its on or
    // off text.
    if (_closed) _closed();
    // Read afresh for the log, so the entry reports the periods in force at closing, with the
    // indexes turned into their labels.
    const auto night = Core::FreezeTimeConfigs::Instance().GetConfigData(Core::FreezeTimeType::Night);
    const auto noon = Core::FreezeTimeConfigs::Instance().GetConfigData(Core::FreezeTimeType::Noon);
    using StudyCenterData::FreezeLabel;
    using StudyCenterData::FreezeRow;
    QLAnalytics::EyeProtection.LogCloseFreezeTimeSetting({noon.Enable, FreezeLabel(FreezeRow::NoonStart, noon.BeginIndex),
                                                       FreezeLabel(FreezeRow::NoonEnd, noon.EndIndex), night.Enable,
                                                       FreezeLabel(FreezeRow::NightStart, night.BeginIndex),
                                                       FreezeLabel(FreezeRow::NightEnd, night.EndIndex)});
}

// --- settings page ---

void GameSettingsPage::Initialize(StudyCenterProxy* proxy) {
    PageBase::Initialize(proxy);
    // Prepares the download window ahead of its first opening, so the cache states are already
    // being fetched while the child is on the settings page.
    if (_cacheManageWindow) _cacheManageWindow->Initialize(proxy);
    if (!GameManager::Platform().IsEyeProtectionEnablePlatform())
        for (auto& item : _eyeProtectionItems)
            if (item) item->SetActive(false);
    for (auto* bubble : {_hintPopupBelow.get(), _hintPopupUpper.get()}) {
        if (!bubble) continue;
        bubble->SetActive(false);
        if (auto* close = bubble->GetComponentInChildren<engine::ui::Button>(true)) {
            // Repeated initialization must not stack listeners on the bubble's button.
            close->onClick().RemoveAllListeners();
            close->onClick().AddListener([this] { HandleOnHintPopupTap(); });
        }
    }
}

// The upper bubble serves the last row, the lower one the others. The text and position are set
// before the bubble is activated, so it does not appear with the previous row's hint.
void GameSettingsPage::HandleOnHintTap(const engine::Vector3& position, const std::string& key, const std::string& hint, bool upper) {
    engine::GameObject* bubble = upper ? _hintPopupUpper.get() : _hintPopupBelow.get();
    engine::Transform* visual = upper ? _hintPopupUpperVisual.get() : _hintPopupBelowVisual.get();
    if (!bubble) return;
    if (auto* text = bubble->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(hint);
    if (visual) visual->SetPosition(position);
    bubble->SetActive(true);
    QLAnalytics::LogStudyCenterSettingHintTap(key);
}

// Closes both bubbles, so it does not need to know which one was open.
void GameSettingsPage::HandleOnHintPopupTap() {
    ToggleHint(HintPopupType::Upper, false);
    ToggleHint(HintPopupType::Below, false);
}

void GameSettingsPage::ToggleHint(HintPopupType type, bool on) {
    if (auto* bubble = type == HintPopupType::Upper ? _hintPopupUpper.get() : _hintPopupBelow.get()) bubble->SetActive(on);
}

void GameSettingsPage::SetupLayout() {
    auto* settings = RuntimeDataManager::GameSettings();
    for (auto& item : items) {
        if (!item) continue;
        GameSettingsItemUI* row = item.get();
        // The lambdas capture the row pointer and this page, which ties them to the lifetime of
        // both. A missing settings object shows each row as 0.
        row->Setup(
            settings ? settings->GetItem(row->key, 0) : 0, [this, row](GameSettingsItemUI::UIType type, int value) { HandleChange(row, type, value); },
            [this](const engine::Vector3& position, const std::string& key, const std::string& hint, bool upper) {
                HandleOnHintTap(position, key, hint, upper);
            });
    }
    // The column's last row opens its hint upwards.
    if (!items.empty() && items.front()) {
        engine::Transform* column = items.front()->transform()->parent();
        // Searches backwards from the last child, since the column may end in objects that are not
        // settings rows; the first row met is the last one. Starting at -1 skips the loop when
        // there is no column.
        for (int i = column ? column->childCount() - 1 : -1; i >= 0; --i) {
            if (auto* row = column->GetChild(i)->gameObject()->GetComponent<GameSettingsItemUI>()) {
                row->SetAsLastItem();
                break;
            }
        }
    }
    RefreshFreezeTimeItem();
}

// For a button row the value names an action, so it is passed on and not saved. Other rows are
// stored, then redrawn, then logged.
void GameSettingsPage::HandleChange(GameSettingsItemUI* row, GameSettingsItemUI::UIType type, int value) {
    if (type == GameSettingsItemUI::UIType::Button) {
        DoButtonLogic(static_cast<ButtonType>(value));
        return;
    }
    if (auto* settings = RuntimeDataManager::GameSettings()) settings->SetItem(row->key, value);
    row->SetValue(value);
    QLAnalytics::LogStudyCenterSettingChange(row->key, value);
}

void GameSettingsPage::RefreshFreezeTimeItem() {
    if (_freezeTimeState) _freezeTimeState->SetText(Core::FreezeTimeConfigs::Instance().IsEnabled() ? "已开启" : "未开启");
}

// The row's buttonType arrives here as a plain number, so the numbers set on the rows have to
// agree with the ButtonType enum. A number outside it does nothing.
void GameSettingsPage::DoButtonLogic(ButtonType type) {
    switch (type) {
        case ButtonType::UploadLog: DoUploadLogLogic(); break;
        case ButtonType::FreezeTime:
            if (_freezeTimeWindow) _freezeTimeWindow->Show([this] { RefreshFreezeTimeItem(); });
            break;
        case ButtonType::DownloadCache:
            if (_cacheManageWindow) _cacheManageWindow->ToggleVisual(true);
            break;
    }
}

void GameSettingsPage::DoUploadLogLogic() {
    using Param = QLMessagePopupBase::MessagePopupProxyParam;
    using Cancel = QLMessagePopupBase::CancelButtonType;
    if (!GameManager::UserState().IsOnline()) {
        QLGenericPopUp::Show<Common::Popup::MessageConfirmNegativePopup>(
            Param("网络离线", "此功能需要联网使用，请检查网络。", "确定", "", Cancel::None), {}, PopupDepth);
        return;
    }
    // Two confirmations in a row: the second popup is opened from the answer to the first, and the
    // upload starts only after both are accepted. Refusing either one ends the matter silently.
    // The connection is checked only once, before the first popup.
    QLGenericPopUp::Show<Common::Popup::OperationHintNegativePopup>(
        Param("进入Debug模式", "您只可在客服人员指导下使用，否则请立即退出。", "继续", "取消", Cancel::Text),
        [](bool go) {
            if (!go) return;
            QLGenericPopUp::Show<Common::Popup::OperationHintNormalPopup>(
                Param("即将记录设备信息", "收集数据来排查问题。我们绝不收集隐私信息。", "继续", "取消", Cancel::Text),
                [](bool upload) {
                    if (upload) QLLogger::UploadCachedLog();
                },
                PopupDepth);
        },
        PopupDepth);
}

// --- start point page ---

void ChooseProgressPage::Initialize(StudyCenterProxy* proxy) {
    PageBase::Initialize(proxy);
    // Loaded once here; both SetupLayout and the page buttons work on this list.
    _rows = StudyCenterData::StartPointRows();
    for (auto* button : {_previousButton.get(), _nextButton.get()}) {
        if (!button) continue;
        // The step can carry the first row past either end, which is fine because ShowRows clamps
        // it.
        const int step = button == _previousButton.get() ? -ShownRows : ShownRows;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this, step] { ShowRows(_firstRow + step); });
    }
}

// Opens the list at the row that holds the current lesson. If no row contains it, the list starts
// at the top.
void ChooseProgressPage::SetupLayout() {
    const int progress = StudyCenterData::GetLessonProgressId();
    _startRow = 0;
    for (int r = 0; r < static_cast<int>(_rows.size()); ++r)
        if (std::find(_rows[static_cast<size_t>(r)].begin(), _rows[static_cast<size_t>(r)].end(), progress) !=
            _rows[static_cast<size_t>(r)].end()) {
            _startRow = r;
            break;
        }
    ShowRows(_startRow);
}

void ChooseProgressPage::ShowRows(int first) {
    auto* content = _scrollContent.get();
    DestroyChildren(content);
    // The size is cast before subtracting, since an unsigned difference would wrap when there are
    // fewer rows than ShownRows. In that case the upper limit is negative and the outer max brings
    // it back to 0. Otherwise the last view is always full and may repeat rows of the one before.
    first = std::max(0, std::min(first, static_cast<int>(_rows.size()) - ShownRows));
    _firstRow = first;
    if (_previousButton) _previousButton->SetInteractable(first > 0);
    if (_nextButton) _nextButton->SetInteractable(first + ShownRows < static_cast<int>(_rows.size()));
    if (!content) return;
    const int progress = StudyCenterData::GetLessonProgressId();
    for (int r = first; r < std::min(first + ShownRows, static_cast<int>(_rows.size())); ++r) {
        const auto& row = _rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const int id = row[static_cast<size_t>(c)];
            const LessonType type = LessonConfigsContainer::GetLessonTypeById(id);
            // Other lesson types get no card, but their column stays counted, so a remaining
            // neighbour keeps its place.
            if (!LessonTypes::IsMainLesson(type) && !LessonTypes::IsAnyComprehensiveLesson(type)) continue;
            auto* startPoint = LessonStartPointCard::Place(!LessonTypes::IsMainLesson(type), content);
            if (!startPoint) continue;
            // Two columns 660 apart and rows 230 apart, counted from the first visible row. Column
            // 1 of the third visible row lands at x = -330 + 660 = 330 and y = 230 - 460 = -230.
            engine::RectTransform::Ensure(startPoint->gameObject())->SetAnchoredPosition({-330.0f + 660.0f * c, 230.0f - 230.0f * (r - first)});
            startPoint->Initialize(id, [this, id] { HandleOnCardTap(id); }, id == progress);
        }
    }
}

void ChooseProgressPage::HandleOnCardTap(int lessonId) {
    QLAnalytics::LogLessonJumpSelect(lessonId);
    const int progress = StudyCenterData::GetLessonProgressId();
    // Picking the current lesson changes nothing, so it gets a notice and not the confirmation
    // popup.
    if (lessonId == progress) {
        ShowAutoFit("进度一致\n<size=75><color=#7E7E7E>您选择的学习起点和当前进度一致</color></size>",
                    QLAutoFitPopup::HeaderImage::Tobrik_Smile, true);
        return;
    }
    Common::Popup::ChangeProgressPopup::ChangeProgressPopupParams params;
    LessonConfigsContainer::GetLessonConfigs(progress, params.CurrentCardLessonConfigs);
    LessonConfigsContainer::GetLessonConfigs(lessonId, params.JumpCardLessonConfigs);
    // The answer may come after the page is gone, so the lambda holds a Ref and tests it before
    // use.
    engine::Ref<ChooseProgressPage> self(this);
    Common::Popup::QLPopupManager::ShowPopup<Common::Popup::ChangeProgressPopup>(
        std::any(params), std::function<void(bool)>([self, lessonId](bool confirmed) {
            if (confirmed && self) self->ChangeLessonProgressAsync(lessonId);
        }),
        PopupDepth);
}

void ChooseProgressPage::ChangeLessonProgressAsync(int lessonId) {
    // Logged before the change, while GetLessonProgressId still returns the old lesson; afterwards
    // both arguments could be the same.
    QLAnalytics::LogChooseProgress(StudyCenterData::GetLessonProgressId(), lessonId);
    // The popup announces that the child starts learning from the chosen lesson: the progress moves there.
    if (StudyCenterData::ChangeLessonProgress(lessonId)) {
        engine::Debug::Log(fmt::format("quillora: study center: the start point moved to lesson {}", lessonId));
        // Saved only when the progress really moved.
        GameManager::Save();
    }
    // Rebuilds the cards in either case, which moves the current-lesson mark and scrolls to its
    // row.
    SetupLayout();
}

// Moves the mark on the cards already placed, without rebuilding them as ShowRows does.
void ChooseProgressPage::UpdateProgressLabel() {
    const int progress = StudyCenterData::GetLessonProgressId();
    for (auto* card : gameObject()->GetComponentsInChildren<LessonStartPointCard>()) card->ToggleTips(card->LessonId() == progress);
}

// --- downloads ---

std::vector<std::string> CacheManageWindow::GetContentsInChapter(int chapter) {
    // The packages of a chapter are those required by its ChapterLesson. Download prepares that
    // same lesson, so the names recorded and removed match what was fetched.
    return Common::RemotePackageHelper::GetLessonRequiredPackages(StudyCenterData::ChapterLesson(chapter));
}

void CacheManageWindow::Initialize(StudyCenterProxy* proxy) {
    _proxy = proxy;
    // Guards against a second start, both while the states are being fetched and after the tiles
    // exist. Without it the back button would get another listener and the tiles would be made
    // twice. The proxy above is still updated on each call.
    if (_generateGridsOver || _initializing) return;
    _initializing = true;
    if (_backButton) _backButton->onClick().AddListener([this] { ToggleVisual(false); });
    // The tiles wait for the states, because each one decides on its download label as it is made.
    CheckCacheState([this] {
        GenerateGrids();
        _generateGridsOver = true;
        _initializing = false;
    });
}

void CacheManageWindow::ToggleVisual(bool on) { gameObject()->SetActive(on); }

// Replaces the whole state map when the fetch succeeds and keeps the old one when it fails. The
// follow-up runs in both cases, so the tiles appear even after a failure. If the window is gone,
// neither happens, which is what lets Initialize capture a plain this.
void CacheManageWindow::CheckCacheState(std::function<void()> done) {
    auto task = Utils::QLRemoteContentCacheUtil::GetChapterCacheStates();
    engine::Ref<CacheManageWindow> self(this);
    task.OnCompleted([self, task, done = std::move(done)] {
        if (!self) return;
        if (!task.IsFaulted()) self->_chapterCacheStates = task.Result();
        if (done) done();
    });
}

void CacheManageWindow::GenerateGrids() {
    for (int phase = 0; phase < 3; ++phase) {
        auto* parent = phaseParents[phase].get();
        if (!parent) continue;
        int i = 0;
        for (int chapter : StudyCenterData::PhaseChapters(phase)) {
            // Chapters cycle through three colours: chapter 5 gives 5 % 3 = 2, the third one. The
            // same value travels to the sheet with the tap.
            const auto color = static_cast<ChapterColor>(chapter % 3);
            static const engine::Color colors[] = {{0.4f, 0.68f, 0.92f, 1.0f}, {0.64f, 0.52f, 0.88f, 1.0f}, {0.44f, 0.76f, 0.48f, 1.0f}};
            auto* tile = StudyCenterScreen::PlaceItem("ChapterTile", fmt::format("Chapter{}", chapter), parent,
                                                      {110.0f + 200.0f * (i % 8), -70.0f - 150.0f * (i / 8)}, fmt::format("第{}章", chapter));
            auto* button = tile ? tile->GetComponent<engine::ui::Button>() : nullptr;
            // Skips the tile before i is raised, so the next chapter takes the slot. With eight
            // tiles to a row, i = 9 sits at x = 110 + 200 = 310 and y = -70 - 150 = -220.
            if (!button) continue;
            if (auto* face = tile->GetComponent<engine::ui::Image>()) face->SetColor(colors[static_cast<int>(color)]);
            button->onClick().AddListener([this, color, chapter] { ShowChapterPage(color, chapter); });
            // Stored before the label update, which finds its parent tile through _grids.
            _grids[chapter] = engine::Ref<engine::GameObject>(tile);
            UpdateChapterLabel(chapter);
            ++i;
        }
    }
    if (_status) _status->SetText("点击章节可下载或删除课程内容");
}

// Brings the label in line with the cached state: present while the chapter is not downloaded,
// absent otherwise. Calling it again without a change does nothing, and a chapter without a tile
// is ignored. It reads _chapterCacheStates, so the state must be changed first.
void CacheManageWindow::UpdateChapterLabel(int chapter) {
    auto grid = _grids.find(chapter);
    if (grid == _grids.end() || !grid->second) return;
    auto label = _labels.find(chapter);
    const bool wanted = !IsChapterDownloaded(chapter);
    if (wanted && (label == _labels.end() || !label->second)) {
        const StudyCenterScreen node("DownloadLabel", grid->second->transform());
        if (node.ok()) _labels[chapter] = engine::Ref<engine::GameObject>(node.root());
    } else if (!wanted && label != _labels.end()) {
        if (label->second) Discard(label->second.get());
        _labels.erase(label);
    }
}

// A chapter without an entry counts as not downloaded, so after a failed first fetch the tiles
// offer a download.
bool CacheManageWindow::IsChapterDownloaded(int chapter) const {
    auto found = _chapterCacheStates.find(chapter);
    return found != _chapterCacheStates.end() && found->second;
}

bool CacheManageWindow::HasLabel(int chapter) const {
    auto found = _labels.find(chapter);
    return found != _labels.end() && found->second;
}

void CacheManageWindow::ShowChapterPage(ChapterColor color, int chapter) {
    if (!_proxy) return;
    // Fixed at the time of the tap and carried through the whole exchange, so the action taken is
    // the one the button named, even if the state changes meanwhile.
    const bool downloaded = IsChapterDownloaded(chapter);
    engine::Ref<CacheManageWindow> self(this);
    // Kept apart from self, so the login check can run even if the window has gone. It is a plain
    // pointer, so the proxy has to outlive the open sheet.
    StudyCenterProxy* proxy = _proxy;
    _proxy->ShowChapterPage(chapter, color, downloaded ? "删除" : "下载", downloaded, [self, proxy, chapter, downloaded](bool confirmed) {
        if (!confirmed) return;
        proxy->CheckLogin(
            [self, chapter, downloaded] {
                if (!self) return;
                if (!downloaded) {
                    self->Download(chapter);
                    return;
                }
                // Deleting asks once more after the sheet and the login check, while a download
                // starts straight away.
                QLGenericPopUp::Show<Common::Popup::OperationHintNormalPopup>(
                    QLMessagePopupBase::MessagePopupProxyParam("删除内容", "即将删除已经下载的课程，是否确定？", "确定", "取消",
                                                               QLMessagePopupBase::CancelButtonType::Text),
                    [self, chapter](bool sure) {
                        if (sure && self) self->Delete(chapter);
                    },
                    PopupDepth);
            },
            "CacheManagePage");
    });
}

void CacheManageWindow::Download(int chapter) {
    auto task = Common::GameJumpHelper::PrepareLessonPackage(StudyCenterData::ChapterLesson(chapter));
    engine::Ref<CacheManageWindow> self(this);
    task.OnCompleted([self, task, chapter] {
        if (!self) return;
        // The fault test comes first, so Result is read only from a task that completed without a
        // fault. Failure leaves the state and the label as they were.
        if (task.IsFaulted() || !task.Result().Succeedded) {
            engine::Debug::Log("nothing to prepare.");
            return;
        }
        QLAnalytics::LogStudyCenterDownload();
        // Set by hand so the chapter counts as downloaded without waiting for the refresh started
        // next, which replaces the whole map when it succeeds.
        self->_chapterCacheStates[chapter] = true;
        self->CheckCacheState({});
        Core::DownloadContents::RemoteContentsManager::AddContentsToPlayerPrefs(GetContentsInChapter(chapter));
        self->UpdateChapterLabel(chapter);
    });
}

void CacheManageWindow::Delete(int chapter) {
    QLAnalytics::LogStudyCenterDelete();
    (void)Utils::QLRemoteContentCacheUtil::DeleteChapterCache(chapter);
    // Has to precede UpdateChapterLabel, which puts the download label back because the chapter
    // now counts as missing.
    _chapterCacheStates[chapter] = false;
    Core::DownloadContents::RemoteContentsManager::RemoveContentsToPlayerPrefs(GetContentsInChapter(chapter));
    UpdateChapterLabel(chapter);
}

}  // namespace TB::QL
