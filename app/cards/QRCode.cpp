/*
 * Runs the hub's scan screen: the scanner delivers decoded texts, IsLegalCharacter turns one into
 * a character, and the result is recorded and shown on the character page, whose two callbacks set
 * the next start action. The first StartModule creates and wires the scanner; later ones wake it
 * after StopModule. The latest id and the history live in static state, so they outlast this
 * component and let a new one restore the card. The history supplies the scan timings for
 * analytics and is cleared when a lesson or practice starts.
 */
#include "app/cards/QRCode.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/cards/UICharacterLibraryButton.h"
#include "tween/Sequence.h"
#include "tween/Shortcuts.h"

#include "app/cards/MainHubSFX.h"
#include "app/cards/NewCharacterLearnedHint.h"
#include "app/cards/QRCodeScanBase.h"
#include "app/cards/QRCodeUI.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/QLLogger.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/utils/ContentRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "app/cards/CardsScenes.h"

namespace TB::QL::Cards {
namespace {

// latest is empty until a first card is accepted; it is kept when the history is cleared, so the
// card can still be restored after a lesson.
struct ScanState {
    std::vector<QRCodeResultData> history;
    std::optional<int> latest;
};

ScanState& State() {
    static ScanState state;
    static const engine::StaticStateReset reset("TB::QL::Cards::QRCode", [] { State() = ScanState{}; });
    return state;
}

const ::Quillora::Popup::QLAutoFitPopup::QLAutoFitPopupConfiguration& TimeoutPopupConfig() {
    using ::Quillora::Popup::QLAutoFitPopup;
    static const QLAutoFitPopup::QLAutoFitPopupConfiguration config(
        "待机超时\n<size=75><color=#7E7E7E>扫码功能待机超时，相机已休眠。</color></size>", "重新开启", false,
        QLAutoFitPopup::HeaderImage::Tobrik_PointAt);
    return config;
}

}  // namespace

const QRCardSettings& QRCardSettings::Instance() {
    static std::optional<QRCardSettings> settings;
    static const engine::StaticStateReset reset("TB::QL::Cards::QRCardSettings", [] { settings.reset(); });
    if (!settings) {
        // The object is made before the load because the record is read into it; later calls
        // return it without loading again until the reset.
        settings.emplace();
        LoadContentRecord("QRCardSettings", Resource, *settings, false);
    }
    return *settings;
}

// Takes a text whose part before '?' contains the prefix and returns the value of the card
// parameter. With prefix P and parameter name K, "P?K=好" gives "好". On failure value is empty.
bool QRCode::ParseCardLink(std::string_view text, std::string_view prefix, std::string_view& value) {
    value = {};
    const auto question = text.find('?');
    // Only the part before '?' is searched, so a prefix that merely occurs in the query does not
    // count; it may stand anywhere in that part. An empty prefix is refused because find would
    // match it in every text.
    if (prefix.empty() || text.substr(0, question).find(prefix) == std::string_view::npos) return false;
    UrlData data;
    if (question == std::string_view::npos || !UrlHelper::Instance().TryGetUrlData(text, data)) return false;
    const auto found = data.Params.find(QLCardCharacterParam);
    if (found == data.Params.end()) return false;
    // The value lies in the scanned text: it is handed back as a view of it.
    const auto at = text.find(std::string(QLCardCharacterParam) + "=" + found->second, question);
    // The parsed value has to occur literally after the '?'. If the parser returned it in another
    // spelling than the text has, the link is refused.
    if (at == std::string_view::npos) return false;
    // The view is valid only as long as the scanned text is.
    value = text.substr(at + std::string_view(QLCardCharacterParam).size() + 1, found->second.size());
    return true;
}

// On false the character is null. The pointer is set only after every test has passed, so callers
// never see a half-checked result.
bool QRCode::IsLegalCharacter(std::string_view text, const Character*& character) {
    character = nullptr;
    std::string_view value;
    if (!ParseCardLink(text, QRCardSettings::Instance().cardUrl, value)) return false;
    const Character* found = nullptr;
    // The order matters: found is tested before it is used. The name must equal the scanned value
    // itself, whatever key the lookup matched.
    if (!CharacterDictionary::GetCharacter(value, found, false) || !found || !CharacterDictionary::IsNotRadical(found->ID) ||
        found->CharacterName != value)
        return false;
    character = found;
    return true;
}

// The counterpart of ParseCardLink: the name goes in unescaped, the way that method looks for it.
std::string QRCode::CardLink(const Character& character) {
    return QRCardSettings::Instance().cardUrl + "?" + QLCardCharacterParam + "=" + character.CharacterName;
}

std::optional<int>& QRCode::LatestResult() { return State().latest; }
std::vector<QRCodeResultData>& QRCode::HistoryScanResults() { return State().history; }

void QRCode::StartModule(std::function<void()> callback) {
    const bool useFront = DataManagement::RuntimeDataManager::UseFrontCamera;
    if (!_scanner) {
        // The first card's duration counts from here.
        _scanTime = engine::Time::time();
        if (ui && ui->previewImage) {
            auto* scanner = gameObject()->AddComponent<QRCodeScannerForImage>();
            scanner->_targetImage = ui->previewImage;
            _scanner = scanner;
        } else {
            _scanner = gameObject()->AddComponent<QRCodeScanBase>();
        }
        // The handlers are added before Initialize, so an event raised during it is not missed.
        _scanner->OnDecodeSuccess.Add({this, [this](std::vector<std::string> texts) { HandleOnQRCodeScanResult(texts); }});
        _scanner->OnScanTimeout.Add({this, [this] { OnQRCodeTimeout(); }});
        _scanner->OnScanRestart.Add({this, [this] { OnQRCodeRestart(); }});
        _scanner->OnRendererInitialized.Add({this, [this] { OnRendererInitialized(); }});
        _scanner->Initialize(RestartDelay, ScanTimeout, ResizeMode::Expand, useFront);
        if (ui && Base::TBBaseTestMode::Instance()->IsEnabled()) ui->SetupQATool(engine::Bind(this, &QRCode::OnQAInput));
    } else {
        // The stored choice may have changed since the last start, so it is applied before the
        // camera is switched on.
        _scanner->ToggleCameraType(useFront);
        _scanner->ToggleScanEnable(true);
        _scanner->ToggleCameraEnable(true);
    }
    // The flag keeps a second start from adding the open handler again.
    if (characterLibraryButton && !_libraryButtonReady) {
        characterLibraryButton->Setup();
        characterLibraryButton->OnCharacterLibraryOpen().Add(engine::Bind(this, &QRCode::HandleOnCharacterLibraryOpen));
        _libraryButtonReady = true;
    }
    if (characterLibraryButton) characterLibraryButton->ToggleVisual(true, false);
    // The module counts as started before the old card and any pending hint are shown; neither
    // holds the caller up.
    if (callback) callback();
    const Character* latest = nullptr;
    // Brings back the last card without a turn, a sound or a new history entry.
    if (const auto& id = LatestResult(); id && *id >= 0 && CharacterDictionary::GetCharacter(*id, latest))
        UpdateCharacterCard(*latest, false);
    auto& action = DataManagement::RuntimeDataManager::MainHubStartAction;
    if (action.HasAction(MainHubStartAction::ActionType::NewCharactersLearned)) {
        NewCharacterLearnedHintController::NewCharacterLearnedParams learned;
        // The parameter is read before the action is cleared, and the clearing keeps the next
        // StartModule from showing the same characters again.
        action.GetParam(learned);
        action.ClearAction();
        NewCharacterLearnedHintController::Show(learned.Characters);
    } else if (action.HasAction(MainHubStartAction::ActionType::QRCodePractice)) {
        // The old stars first, then their move to the proficiency the practice left.
        DataManagement::CharacterData before;
        action.GetParam(before);
        action.ClearAction();
        if (characterPage) {
            // Stays 0 when there are no records. If practice raised the proficiency from 1 to 2,
            // the page is set to 1 and then plays the change to 2.
            int now = 0;
            if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData())
                records->GetProficiency(before.characterID, now);
            characterPage->SetStars(before.proficiency);
            characterPage->PlayStarPerformance(now);
        }
    }
}

void QRCode::StopModule(std::function<void()> callback) {
    // Only the camera goes off; the scanner and its handlers stay for the next StartModule.
    if (_scanner) _scanner->ToggleCameraEnable(false);
    if (callback) callback();
}

void QRCode::HandleOnCharacterLibraryOpen(bool open) {
    // The camera rests while the library covers the screen.
    if (_scanner) _scanner->ToggleCameraEnable(!open);
}

void QRCode::OnDestroy() {
    // Ends a turn or slide that is still running, so it does not go on with a page that may be
    // going away too.
    _cardSequence.Kill();
    _scanner = nullptr;
}

QRCodeScanBase* QRCode::Scanner() const { return _scanner.get(); }

void QRCode::HandleOnQRCodeScanResult(const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    // Several codes at once are refused as a whole: the sound plays, but the latest id and the
    // history stay as they are.
    if (texts.size() > 1) {
        MainHub::SFX().PlaySound(MainHubSFX::Type::ScanDone);
        QLLogger::Log(LogHeader, "一次只能扫描一张字卡");
        return;
    }
    const Character* character = nullptr;
    if (!IsLegalCharacter(texts.front(), character)) {
        QLLogger::Log(LogHeader, "这个不是互动字卡，这个游戏要用互动字卡玩哦");
        return;
    }
    auto& latest = LatestResult();
    // Compared before latest is overwritten. A card held before the camera may be decoded
    // repeatedly, and only its first result counts: ids 5, 5, 7, 5 leave the entries 5, 7, 5.
    const bool sameCard = latest && *latest == character->ID;
    latest = character->ID;
    if (sameCard) return;
    MainHub::SFX().PlaySound(MainHubSFX::Type::ScanDone);
    Record(*character);
    UpdateCharacterCard(*character, true);
}

void QRCode::Record(const Character& character) {
    const float now = engine::Time::time();
    // The duration runs from the previous mark: a start at 10.0 s and cards at 13.0 and 15.5 s
    // give 3.0 and 2.5. The last field means back camera and is also true without a scanner.
    HistoryScanResults().push_back({character, now - _scanTime, !(_scanner && _scanner->IsFrontFacing())});
    _scanTime = now;
}

void QRCode::UpdateCharacterCard(const Character& character, bool withAnimation) {
    // On the engine log too: the runner's runs show which card a picture opened.
    engine::Debug::Log(std::string(LogHeader) + ": show card " + character.CharacterName + " (id " + std::to_string(character.ID) +
                       ")" + (withAnimation ? " with animation" : ""));
    if (!characterPage) return;
    // Read before the page is activated, because it decides between turning a visible card and
    // sliding in the first one.
    const bool cardShown = characterPage->gameObject()->activeSelf();
    characterPage->gameObject()->SetActive(true);
    if (!withAnimation) {
        SetupCharacterCard(character);
        return;
    }
    // A card scanned during a running turn or slide replaces it, so two sequences never move the
    // page together.
    _cardSequence.Kill();
    engine::Transform* page = characterPage->transform();
    // The page's own width, taken before any turn could leave it narrowed.
    if (!_pageScaleX) _pageScaleX = page->localScale().x;
    if (cardShown) {
        // A later card turns the page over: it narrows to nothing, changes, and opens again.
        MainHub::SFX().PlaySound(MainHubSFX::Type::CardTurn);
        // The sequence can outlive this object, hence the Ref that is tested in the callback. The
        // character is captured by value because the parameter is a reference.
        engine::Ref<QRCode> self(this);
        _cardSequence = tween::NewSequence()
                            .Append(tween::ScaleX(page, 0.0f, FlipDuration))
                            .AppendCallback([self, character] {
                                if (self) self->SetupCharacterCard(character);
                            })
                            .Append(tween::ScaleX(page, *_pageScaleX, FlipDuration))
                            .AppendCallback([character] { character.PlaySound(); });
        return;
    }
    // The first card slides in.
    MainHub::SFX().PlaySound(MainHubSFX::Type::CardSlide);
    // Filled before it moves, so the card slides in with its new content.
    SetupCharacterCard(character);
    auto* rect = characterPage->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The resting place is read before the offset is applied; the tween starts at x + SlideOffset
    // and ends at this x.
    const engine::Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x + SlideOffset, at.y});
    engine::Ref<engine::RectTransform> moving(rect);
    _cardSequence = tween::NewSequence()
                        .Append(tween::To([moving] { return moving ? moving->anchoredPosition().x : 0.0f; },
                                          [moving](float x) {
                                              // Only x is driven; y is read afresh at each step,
                                              // so a vertical change made meanwhile is kept.
                                              if (moving) moving->SetAnchoredPosition({x, moving->anchoredPosition().y});
                                          },
                                          at.x, 0.5f)
                                    .SetEase(tween::Ease::OutBounce))
                        .AppendCallback([character] { character.PlaySound(); });
}

void QRCode::SetupCharacterCard(const Character& character) {
    const int characterId = character.ID;
    // Read when a callback runs, not when the card is set up, so analytics gets the proficiency of
    // that moment; 0 without records. The id is copied because the callbacks outlive the character
    // parameter.
    const auto proficiency = [characterId] {
        int value = 0;
        if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData()) records->GetProficiency(characterId, value);
        return value;
    };
    characterPage->Setup(
        character, false,
        [characterId, proficiency] {
            DataManagement::RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::QRCodeLesson);
            // Read before the flag is set below: a stored 0 gives true once, and later lessons
            // give false.
            const bool firstTime = engine::PlayerPrefs::GetInt(IsFirstEnterLesson, 0) < 1;
            engine::PlayerPrefs::SetInt(IsFirstEnterLesson, 1);
            engine::PlayerPrefs::Save();
            // Logged before the history is cleared, since GetScanResultParams reads it.
            CardsAnalytics::LogLessonStart("QRCodeUI", firstTime, proficiency(), characterId, GetScanResultParams(characterId));
            HistoryScanResults().clear();
        },
        [characterId, proficiency] {
            // A snapshot from before the practice. It travels as the start action's parameter, and
            // StartModule shows its stars first. Without records it holds only what the
            // constructor sets for this id.
            DataManagement::CharacterData before(characterId);
            if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData())
                before = records->GetCharacterData(characterId);
            DataManagement::RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::QRCodePractice, before);
            CardsAnalytics::LogPracticeStart("QRCodeUI", proficiency(), characterId, GetScanResultParams(characterId));
            HistoryScanResults().clear();
        });
}

void QRCode::SwitchCamera() {
    QLLogger::Log(LogHeader, "on UI button SwitchCamera.");
    if (!_scanner) return;
    const bool useFront = !_scanner->IsFrontFacing();
    // Stored outside the component, so the next StartModule opens the same camera.
    DataManagement::RuntimeDataManager::UseFrontCamera = useFront;
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    // Analytics receives the flag for the back camera, hence the negation; progress is 0 without
    // records.
    CardsAnalytics::LogCameraSwitchMode(records ? records->GetCharacterProgress() : 0, !useFront);
    _scanner->ToggleCameraType(useFront);
}

// Puts the camera to sleep and asks the user; closing the popup wakes it whichever answer it
// reports, as the bool is ignored.
void QRCode::OnQRCodeTimeout() {
    _scanTime = engine::Time::time();
    if (_scanner) _scanner->ToggleCameraEnable(false);
    // The popup may stay up longer than this object, so its callback tests the Ref before touching
    // the scanner.
    engine::Ref<QRCode> self(this);
    Common::Popup::QLPopupManager::ShowPopup<::Quillora::Popup::QLAutoFitPopup>(
        std::any(TimeoutPopupConfig()), std::function<void(bool)>([self](bool) {
            if (self && self->_scanner) self->_scanner->ToggleCameraEnable(true);
        }),
        80);
}

// Sets the mark anew, so the pause is not counted in the next card's duration.
void QRCode::OnQRCodeRestart() { _scanTime = engine::Time::time(); }

void QRCode::OnRendererInitialized() {
    if (!ui || !_scanner) return;
    // The front camera's scaling comes before the clip is measured, so the percentages are taken
    // from the preview as it then stands.
    if (_scanner->IsFrontFacing()) ui->ScalePreviewImage(FrontScaleFactor);
    // Only the frame under the clip area is decoded.
    const QRCodeUI::ClipPercent clip = ui->GetCameraClipPercent();
    _scanner->SetupClipPercent(clip.xMin, clip.yMin, clip.xMax, clip.yMax);
    if (ui->previewImage) ui->previewImage->SetColor(engine::Color::white());
}

// Skips the link parsing and the same-card test: entering one character twice records it twice and
// plays the turn again.
void QRCode::OnQAInput(const Character& character) {
    LatestResult() = character.ID;
    Record(character);
    UpdateCharacterCard(character, true);
}

std::optional<float> QRCode::GetScanAverageTime() {
    const auto& history = HistoryScanResults();
    // An empty history has no average, and the return also avoids a division by zero. Durations
    // 3.0, 2.5 and 0.5 give 2.0.
    if (history.empty()) return std::nullopt;
    float sum = 0.0f;
    for (const auto& entry : history) sum += entry.ScanDuration;
    return sum / static_cast<float>(history.size());
}

std::optional<QRCodeResultData> QRCode::GetScanTimeLowResult() {
    std::optional<QRCodeResultData> low;
    // Starts at the largest float so that the first ordinary duration wins; the strict comparison
    // keeps the earliest of equal entries.
    float best = std::numeric_limits<float>::max();
    for (const auto& entry : HistoryScanResults())
        if (entry.ScanDuration < best) {
            best = entry.ScanDuration;
            low = entry;
        }
    return low;
}

std::optional<QRCodeResultData> QRCode::GetScanTimeHighResult() {
    std::optional<QRCodeResultData> high;
    // Starts at 0, so only a positive duration can win; a history of nothing but zeros has no
    // highest entry.
    float best = 0.0f;
    for (const auto& entry : HistoryScanResults())
        if (entry.ScanDuration > best) {
            best = entry.ScanDuration;
            high = entry;
        }
    return high;
}

// Gathers the history into one set of figures: count, shortest, longest, average and the camera
// side. It changes nothing; the card's callbacks clear the history afterwards.
std::optional<ScanResultParams> QRCode::GetScanResultParams(int characterId) {
    const auto low = GetScanTimeLowResult();
    const auto high = GetScanTimeHighResult();
    const auto average = GetScanAverageTime();
    // Empty when nothing was scanned, and also when no duration is above zero, because there is no
    // highest entry then.
    if (!low || !high || !average) return std::nullopt;
    const auto& history = HistoryScanResults();
    ScanResultParams params;
    params.ScanCount = static_cast<int>(history.size());
    params.ScanTimeLow = low->ScanDuration;
    params.ScanTimeLowChar = low->CharacterResult.CharacterName;
    params.ScanTimeLowSide = low->UseBackCamera;
    params.ScanTimeHigh = high->ScanDuration;
    params.ScanTimeHideChar = high->CharacterResult.CharacterName;
    params.ScanTimeHighSide = high->UseBackCamera;
    params.ScanTimeAvg = *average;
    // An id below 1 names no character, so the side of the last scan is used.
    if (characterId < 1) {
        params.ScanSide = history.back().UseBackCamera;
    } else {
        // Goes from the newest entry back, so the character's latest scan decides: back camera
        // first and front camera later gives false. If the character is not in the history,
        // ScanSide keeps its initial value.
        for (auto entry = history.rbegin(); entry != history.rend(); ++entry)
            if (entry->CharacterResult.ID == characterId) {
                params.ScanSide = entry->UseBackCamera;
                break;
            }
    }
    return params;
}

}  // namespace TB::QL::Cards
