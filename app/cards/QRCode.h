#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tween/Sequence.h"
#include "app/cards/CardsAnalytics.h"
#include "app/cards/MainHub.h"
#include "app/data/Character.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace engine::ui {
class RawImage;
}

namespace TB::QL::Cards {

class QRCodeScanBase;
class QRCodeUI;
class CharacterPage;
class UICharacterLibraryButton;

// Where the printed cards' links point: the content asset "Configs/QRCardSettings", else the
// default below. Only the path "/weapp/ql" and the key "char" are fixed.
struct QRCardSettings {
    static constexpr const char* Resource = "Configs/QRCardSettings";
    std::string cardUrl = "https://qlcards.example.com/weapp/ql";

    static const QRCardSettings& Instance();
};
ENGINE_JSON_RECORD(QRCardSettings, cardUrl)

// One recognised card.
struct QRCodeResultData {
    Character CharacterResult;
    float ScanDuration = 0.0f;
    bool UseBackCamera = true;
};

// The card hub's scanning module: the camera looks for a printed card's QR code, its link names a
// character, and that character's card is shown. Keeps the process's scan history for analytics.
// Main thread only.
class QRCode : public ModuleBase {
public:
    static constexpr const char* LogHeader = "QRCode";
    static constexpr const char* QLCardCharacterParam = "char";
    static constexpr const char* IsFirstEnterLesson = "Key_IsFirstEnterLesson";
    static constexpr float RestartDelay = 3.0f;
    static constexpr float ScanTimeout = 120.0f;
    // The preview is enlarged this much while the front camera runs.
    static constexpr float FrontScaleFactor = 2.0f;

    // The screen: the live camera with its clip area, and the page of the card shown (both optional).
    QRCodeUI* ui = nullptr;
    CharacterPage* characterPage = nullptr;
    UICharacterLibraryButton* characterLibraryButton = nullptr;

    ModuleType GetModuleType() const override { return ModuleType::QRCode; }
    void StartModule(std::function<void()> callback) override;
    void StopModule(std::function<void()> callback) override;

    // A card link of a known character: the part before the first "?" holds the card-link
    // prefix, and the query (key=value pairs joined by "&", no key twice) has "char" with the
    // character's text as it is written. The character is given out; none otherwise.
    static bool IsLegalCharacter(std::string_view text, const Character*& character);
    // The link rule without the dictionary: the value of "char" in a link to `prefix`.
    static bool ParseCardLink(std::string_view text, std::string_view prefix, std::string_view& value);
    // The link printed on a character's card.
    static std::string CardLink(const Character& character);

    // Called with the decoded texts of one frame.
    void HandleOnQRCodeScanResult(const std::vector<std::string>& texts);
    // The screen's camera button: the other side's camera from now on.
    void SwitchCamera();
    // Shows a character's card; logged until a screen shows it.
    void UpdateCharacterCard(const Character& character, bool withAnimation);
    static constexpr float FlipDuration = 0.4f;
    static constexpr float SlideOffset = 900.0f;

    static std::optional<int>& LatestResult();
    static std::vector<QRCodeResultData>& HistoryScanResults();
    // None for an empty history.
    static std::optional<float> GetScanAverageTime();
    static std::optional<QRCodeResultData> GetScanTimeLowResult();
    static std::optional<QRCodeResultData> GetScanTimeHighResult();
    // Below 1: the side of the last scan; otherwise the side of that character's last scan.
    static std::optional<ScanResultParams> GetScanResultParams(int characterId);

    QRCodeScanBase* Scanner() const;

protected:
    void OnDestroy() override;

private:
    void OnQRCodeTimeout();
    void HandleOnCharacterLibraryOpen(bool open);
    // The page's character and its study and practice hand-overs.
    void SetupCharacterCard(const Character& character);
    void OnQRCodeRestart();
    void OnRendererInitialized();
    void Record(const Character& character);
    // A tester's typed card: shown as scanned, with no sound and no same-card test.
    void OnQAInput(const Character& character);

    engine::Ref<QRCodeScanBase> _scanner;
    float _scanTime = 0.0f;
    bool _libraryButtonReady = false;
    tween::Sequence _cardSequence;
    std::optional<float> _pageScaleX;
};

}  // namespace TB::QL::Cards
