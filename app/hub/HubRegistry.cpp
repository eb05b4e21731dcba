/*
 * Connects the hub to the rest of the app through shell links, component types and console
 * commands. The hub links look the hub up at each call, so they may be filled before a hub exists.
 * The two registering methods first check for one of their own entries and return if it is there,
 * so a repeated call adds nothing. Both learning-report commands lead to WritePoster, one directly
 * and one through the popup's share buttons; it gathers handwriting and QR code, fills a generator
 * and leaves rendering and saving to WritePosterNextFrame.
 */
#include "app/hub/HubRegistry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLDateTime.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/Character.h"
#include "app/data/LessonReportCharacterCache.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/diagnostics/Debug.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"
#include "sdk/qrcode/QRCodeGenerator.h"
#include "app/core/QLLogger.h"
#include "app/hub/GradeReadModule.h"
#include "app/hub/LearningReport/LearningReportPosterGenerator.h"
#include "app/hub/LearningReport/StudyAchievementPopup.h"
#include "app/analytics/QLAnalytics.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "engine/core/Time.h"
#include "app/hub/MainHub.h"
#include "app/hub/Ocr/CustomCameraUtility.h"
#include "app/hub/Ocr/OcrButton.h"
#include "app/hub/Ocr/OcrCharacterCard.h"
#include "app/hub/Ocr/OcrTapArea.h"
#include "app/hub/OcrUiController.h"
#include "app/activities/TapChecker.h"
#include "app/hub/Ocr/OcrButton.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/serialization/TypeRegistry.h"
#include "app/hub/QLReferralManager.h"
#include "app/shell/ShellLinks.h"
#include "app/shell/UserGuide/UserGuideConsoleCommands.h"

namespace TB::QL {
namespace {

constexpr const char* LogTag = "UserGuide";
constexpr int PosterQRCodeSize = 256;

// Renders and saves the poster, then closes the generator. The coroutine runs on the generator
// itself, and the raw pointer held by the callback relies on nothing else closing it before the
// picture arrives.
engine::Routine WritePosterNextFrame(LearningReport::LearningReportPosterGenerator* generator) {
    co_await engine::NextFrame();
    generator->GeneratePoster([generator](std::vector<uint8_t> png) {
        const std::string path = engine::Application::persistentDataPath() + "/LearningReportPoster.png";
        // An empty picture counts as a failure and skips the write, leaving an earlier poster file
        // as it was. The bytes are copied as a range, which keeps the zero bytes a PNG contains.
        const bool written = !png.empty() && engine::AtomicFile::Write(path, std::string(png.begin(), png.end()));
        if (written)
            engine::Debug::Log("LearningReport: poster written to " + path);
        else
            engine::Debug::LogError("LearningReport: the poster could not be written");
        // Closed after success and failure alike.
        generator->Close();
    });
}

// Lesson 1 and 2's characters, as far as the dictionary has them.
std::vector<std::string> SampleReportCharacters() {
    std::vector<std::string> characters;
    for (int id = 1; id <= 8; ++id) {
        const Character* character = nullptr;
        // An id the dictionary lacks is skipped, so with one of the eight missing the list has
        // seven names and no gap.
        if (CharacterDictionary::GetCharacter(id, character) && character) characters.push_back(character->CharacterName);
    }
    return characters;
}

// The first picture the child wrote of the character, when the cache still has its file; none
// otherwise, and for a file that cannot be read as a picture.
std::shared_ptr<engine::Texture2D> WritingImageOf(const std::string& characterName) {
    using DataManagement::CharacterCacheType;
    const Character* character = CharacterDictionary::FindCharacter(characterName);
    auto* cache = DataManagement::RuntimeDataManager::CharacterCache();
    // A missing dictionary entry or cache gives no picture and no log line; only a listed file
    // that fails to load is warned about.
    if (!character || !cache) return nullptr;
    auto* entry = cache->FindCacheData(character->ID);
    if (!entry || !entry->HasPathValue(CharacterCacheType::WriteImage, 0, true)) return nullptr;
    const std::string path = entry->GetFilePath(CharacterCacheType::WriteImage, 0).value_or("");
    std::string bytes;
    std::string error;
    auto texture = std::make_shared<engine::Texture2D>();
    // The order matters: bytes are decoded only after a successful read. The span borrows the
    // string's bytes, which live until the function returns.
    if (!engine::FileReader::Read(path, bytes, &error) ||
        !texture->LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
        // LoadImage hands over no error text, so a message without a suffix can point to a file
        // that was read but not decoded.
        engine::Debug::LogWarning("LearningReport: the handwriting of " + characterName + " (" + path +
                                  ") could not be loaded" + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    return texture;
}

// Fills a generator with the figures and pictures and starts its coroutine; the file is written
// later, so nothing is saved yet when this returns.
void WritePoster(const std::vector<std::string>& characters, int studiedDays, int learnedCount, int totalCount) {
    std::vector<std::shared_ptr<engine::Texture2D>> writingImages;
    // Null entries are kept: the poster matches pictures to characters by index, so dropping one
    // would put later pictures on the wrong cards.
    for (const auto& character : characters) writingImages.push_back(WritingImageOf(character));
    // Scanned from the poster, the code leads a grown-up to where the app is downloaded.
    auto qrCode = sdk::qrcode::QRCodeGenerator().CreateQRCode(Base::Utilities::DeepLinker::TBDeepLinker::StoreUrl(),
                                                              PosterQRCodeSize);
    auto* generator = LearningReport::LearningReportPosterGenerator::Create();
    generator->Initialize(characters, QLDateTime::Now(), writingImages, studiedDays, learnedCount, totalCount,
                          std::move(qrCode));
    // The count is set while the poster is initialized, so it is read only afterwards.
    engine::Debug::Log("LearningReport: " + std::to_string(generator->_poster->ShownWritingImages()) + " of " +
                       std::to_string(characters.size()) + " handwriting cards shown");
    // Drawn once its texts and cards have been laid out, a frame later.
    generator->StartCoroutine(WritePosterNextFrame(generator));
}

// The first argument is the access point; further ones are ignored.
std::string AccessPointOf(const std::vector<std::string>& args) { return args.empty() ? std::string(Core::UserGuide::UserGuideConsoleCommands::DefaultAccessPoint) : args[0]; }

}  // namespace

void HubRegistry::FillLinks() {
    using Common::ShellLinks;
    using Hub = MainHub::MainHub;
    ShellLinks::IsMainHubLive.Fill([] { return Hub::Instance() != nullptr; });
    ShellLinks::JumpToGradeReadModule.Fill([] {
        Hub* hub = Hub::Instance();
        // Without a live hub the caller is told false and no jump is made.
        if (!hub) return false;
        hub->JumpToModule<MainHub::GradeReadModule>();
        return true;
    });
    ShellLinks::IsPhotoRecognitionOpen.Fill(&OcrUiController::IsOpen);
    ShellLinks::OpenReferral.Fill(&QLReferralManager::OpenReferral);
}

void HubRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // One type stands for all five: they are registered together, so finding the first means the
    // others are there too.
    if (TypeRegistry::Find(typeid(OcrUiController))) return;
    TypeRegistry::Register<OcrUiController>("OcrUiController");
    TypeRegistry::Register<MainHub::Ocr::OcrButton>("OcrButton");
    TypeRegistry::Register<MainHub::Ocr::OcrCharacterCard>("OcrCharacterCard");
    TypeRegistry::Register<MainHub::Ocr::OcrTapArea>("OcrTapArea");
    TypeRegistry::Register<MainHub::Ocr::CustomCameraUtility>("CustomCameraUtility");
}

void HubRegistry::RegisterConsoleCommands() {
    using Base::TBConsole;
    // This command stands for all four below. If it is renamed, the name here has to follow, or a
    // second call would register them again.
    if (TBConsole::CommandDescription("QLReferralManager.ShowReferralPopup")) return;
    // Nothing in the app offers study-result sharing yet; the poster is made from here.
    TBConsole::RegisterCommand(
        "LearningReport.GeneratePoster",
        "Renders the learning-report poster of lesson 1 and 2's characters to LearningReportPoster.png in the data folder.",
        [](const std::vector<std::string>&) {
            const auto characters = SampleReportCharacters();
            // With all eight characters found, the poster tells of 3 days and 8 of 591 characters,
            // a peer share of 50.68%.
            WritePoster(characters, 3, static_cast<int>(characters.size()), 591);
        });
    // Either share button renders the poster of the popup's figures (what a share would send).
    TBConsole::RegisterCommand(
        "LearningReport.ShowStudyAchievementPopup",
        "Shows the study achievement popup of this run's study time with lesson 1 and 2's characters; its share buttons "
        "write the poster.",
        [](const std::vector<std::string>&) {
            LearningReport::StudyAchievementPopupParam param;
            // The cast drops the fraction: 125.7 seconds become 125.
            param.SessionDuration = static_cast<int>(engine::Time::realtimeSinceStartup());
            param.StudiedDays = 3;
            param.CharacterNames = SampleReportCharacters();
            param.LearnedCharacterCount = static_cast<int>(param.CharacterNames.size());
            param.TotalCharacterCount = 591;
            // Makes one handler per channel. The channel is captured as a bare pointer, which
            // stays valid because both uses pass string literals.
            const auto share = [](const char* channel) {
                return [channel](const LearningReport::StudyAchievementPopupParam& p, engine::ui::Button*, engine::ui::Button*) {
                    QLAnalytics::LogStudyResultPopupShareClick(channel);
                    engine::Debug::Log(std::string("LearningReport: share to ") + channel + " asked");
                    // The figures come from the parameter the popup hands back; the handler
                    // captures only the channel, as the command's local parameter does not outlive
                    // the command.
                    WritePoster(p.CharacterNames, p.StudiedDays, p.LearnedCharacterCount, p.TotalCharacterCount);
                };
            };
            param.ShareToFriendCallback = share("friends");
            param.ShareToMomentCallback = share("moments");
            // The callbacks are set before this call because std::any takes a copy of the
            // parameter; later changes to the local one would not reach the popup.
            Common::Popup::QLPopupManager::ShowPopup<LearningReport::StudyAchievementPopup>(
                std::any(param), std::function<void(bool)>([](bool confirm) {
                    engine::Debug::Log(std::string("LearningReport: the study achievement popup answered ") +
                                       (confirm ? "true" : "false"));
                }));
        });
    TBConsole::RegisterCommand("QLReferralManager.ShowReferralPopup",
                               "Opens the invite-a-friend popup: QLReferralManager.ShowReferralPopup [accessPoint].",
                               [](const std::vector<std::string>& args) {
                                   QLReferralManager::ShowReferralPopup(AccessPointOf(args), [] {
                                       QLLogger::Log(LogTag, "ReferralPopup closed");
                                   });
                               });
    TBConsole::RegisterCommand(
        "QLReferralManager.ShowAfterShareReferralPopup",
        "Opens the popup shown after sharing: QLReferralManager.ShowAfterShareReferralPopup [accessPoint].",
        [](const std::vector<std::string>& args) {
            QLReferralManager::ShowAfterShareReferralPopup(AccessPointOf(args),
                                                           [] { QLLogger::Log(LogTag, "AfterShareReferralPopup closed"); });
        });
}

}  // namespace TB::QL
