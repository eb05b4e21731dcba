#include "ContentPrefabs.h"
#include "ContentJson.h"

#include "ContentChallenge.h"

#include "ContentActivities.h"
#include "ContentBackgrounds.h"
#include "ContentCardsStart.h"
#include "ContentFlipBooks.h"
#include "ContentHubDecorations.h"
#include "ContentFamilies.h"
#include "ContentFraming.h"
#include "ContentLegacyWriting.h"
#include "ContentLessonScene.h"
#include "ContentMascots.h"
#include "ContentBalloonHousePostman.h"
#include "ContentMiniGamesIV.h"
#include "ContentDrawingHeartRain.h"
#include "ContentOcrScreen.h"
#include "ContentSurfingHoneyBee.h"
#include "ContentMiniGames.h"
#include "ContentComprehensive.h"
#include "ContentHideAndSeek.h"
#include "ContentMiniGamesIII.h"
#include "ContentShootEggEatBun.h"
#include "ContentEatBun.h"
#include "ContentModularized.h"
#include "ContentPainting.h"
#include "ContentPractice.h"
#include "ContentReadAloud.h"
#include "ContentSceneActivities.h"
#include "ContentWordVoices.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "app/core/MiniGameType.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/io/AtomicFile.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using TB::QL::LessonType;

constexpr const char* CommonFolder = "Lesson/LessonSectors/Common/";
constexpr const char* CardPrefab = "Lesson/LessonSectors/Common/CharacterCard";
constexpr const char* TapPrefab = "Lesson/LessonSectors/Common/TapTarget";

Json Stretched() {
    return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

std::string Text(const Json& json) { return json.dump(2) + "\n"; }

// A card: its face and the group that fades it.
std::string CardFile() {
    Json face = {{"name", "Face"}, {"rectTransform", Stretched()}};
    Json root = {{"name", "CharacterCard"},
                 {"rectTransform", {{"sizeDelta", {180, 180}}}},
                 {"components", Json::array({{{"type", "CanvasGroup"}, {"fields", {{"_alpha", 1}}}}})},
                 {"children", Json::array({face})}};
    return Text({{"root", root}});
}

// What a finger taps: a box collider of the card's size.
std::string TapFile() {
    Json root = {{"name", "TapTarget"},
                 {"components", Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"_size", {1.8, 1.8}}}}}})}};
    return Text({{"root", root}});
}

float CardX(std::size_t i, std::size_t count) { return (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 200.0f; }

// A row of cards, one per character, the first `lit` ones shown, each with its tap target except
// the one whose taps a sector's own activity takes (`tappedHere`). Without `targets` the row has
// none: a scene's steps take the taps of the whole screen, and a target no step answers would
// swallow them.
Json CardRow(const std::vector<std::string>& characters, std::size_t lit, std::optional<std::size_t> tappedHere = std::nullopt, bool targets = true) {
    Json cards = Json::array();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const float x = CardX(i, characters.size());
        Json overrides = Json::array({{{"path", "GameObject.name"}, {"value", "Card_" + characters[i]}}});
        if (i >= lit) overrides.push_back({{"path", "CanvasGroup._alpha"}, {"value", 0.35}});
        cards.push_back({{"prefab", CardPrefab}, {"rectTransform", {{"anchoredPosition", {x, 0}}, {"sizeDelta", {180, 180}}}},
                         {"overrides", overrides}});
        if (tappedHere == i || !targets) continue;
        cards.push_back({{"prefab", TapPrefab}, {"name", "Tap_" + characters[i]}, {"transform", {{"position", {x / 100, 0, 0}}}}});
    }
    return {{"name", "Board"}, {"rectTransform", Stretched()}, {"children", cards}};
}

// The character traced stroke by stroke, large in the middle of the screen: the glyph's box is
// 1024 units at the default scale of 0.0055, so about 5.6 of the lesson camera's 10 world units
// of height. The writing is made under its position object, which stays hidden until its turn.
Json WriteStep(int characterId, int positionId) {
    Json position = {{"id", positionId}, {"name", "WritingPosition"}, {"transform", {{"position", {0, 0, 0}}}}};
    Json writing = {{"overrideCharacterID", characterId}, {"PositionReference", positionId}};
    return Object("Write", Json::array({Typed("WriteCharacterLesson", {{"writings", Json::array({writing})}, {"writingType", "First"}})}),
                  Json::array({position}));
}

// The steps of a sector, run in order by the manager on its root: a look at the board, a window
// in which the sector's card can be tapped (its tap starts a chain), the card's chain shown
// (awaited and fired behaviours), the character written when there is one, with `reading` the
// character read aloud (after the writing, so the trace script's times stay), the skip button
// hidden, and a short close.
Json SectorActivities(const std::string& character, float cardX, std::optional<int> writtenId, bool reading) {
    enum Ids { TapEntry = 11, Answer, Show, Say, Glow, WritingPosition };
    const Json tapTarget = Object("Tap_" + character,
                                  Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 1.8}}}), Typed("TBRaycastReceiver"),
                                               Typed("TapChecker"), Typed("TapInteract", {{"finishListeners", {Answer}}}, TapEntry)}),
                                  Json::array({Object("Answer", Json::array({Typed("InteractBehaviourTrigger", {{"playType", "Once"}}, Answer)}))}));
    Json tap = Object("TapCard",
                      Json::array({Typed("TriggerActivity", {{"duration", 3.0}, {"OnStartCallbackList", {TapEntry}}}),
                                   Typed("TapInteractList", {{"TapInteracts", {TapEntry}}})}),
                      Json::array({tapTarget}));
    tap["children"][0]["transform"] = {{"position", {cardX / 100, 0, 0}}};
    const Json review = Object(
        "Review", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", Show}})}),
        Json::array({Object("Show", Json::array({Typed("InteractBehaviourTrigger", {{"finishListeners", {Say, Glow}}}, Show)})),
                     Object("Say", Json::array({Typed("InteractBehaviourTrigger", {}, Say)})),
                     Object("Glow", Json::array({Typed("InteractBehaviourTrigger", {{"playType", "Once"}}, Glow)}))}));
    Json steps = Json::array({Object("Intro", Json::array({Typed("TriggerActivity", {{"duration", 1.0}})})), tap, review});
    if (writtenId) steps.push_back(WriteStep(*writtenId, WritingPosition));
    if (reading) steps.push_back(ContentReadAloud::Step());
    steps.push_back(Object("HideSkip", Json::array({Typed("HideSkipCharacterActivity")})));
    steps.push_back(Object("End", Json::array({Typed("TriggerActivity", {{"duration", 0.5}})})));
    return steps;
}

// A board of the characters; a lesson sector (`own`: the position of its character) adds its
// activity manager, the sector the lesson scene runs it through and its steps (with `kit`, the
// tap and attach steps before its writing; with `reading`, its character read aloud after it).
std::string SectorFile(const std::string& name, const std::vector<std::string>& characters, std::size_t lit,
                       std::optional<std::size_t> own = std::nullopt, std::optional<int> writtenId = std::nullopt,
                       bool kit = false, bool reading = false, const ContentActivities::PictureNames& pictures = {},
                       bool intro = false, bool ending = false, bool star = false, bool drawing = false,
                       bool legacyWriting = false, bool families = false, const std::optional<Json>& hideAndSeek = std::nullopt,
                       const std::optional<Json>& sceneSteps = std::nullopt) {
    Json components = Json::array({{{"type", "CanvasGroup"}}});
    Json children = Json::array({CardRow(characters, lit, own, !sceneSteps)});
    if (star) children.push_back(ContentFlipBooks::StarProp());
    if (own) {
        components.push_back(Typed("ActivityManager"));
        components.push_back(Typed("LessonSector"));
        // The activities' way to the lesson's services: rewards, feedback, voices, the camera.
        components.push_back(Typed("LessonUtilsHolder"));
        for (auto& step : SectorActivities(characters[*own], CardX(*own, characters.size()), writtenId, reading))
            children.push_back(std::move(step));
        // Before the writing (or the close): the sector's closing steps are its last ones.
        if (kit)
            children.insert(children.end() - ((writtenId ? 3 : 2) + (reading ? 1 : 0)),
                            {ContentActivities::TapStep(characters, *own), ContentActivities::AttachStep(characters[*own], *own, pictures)});
        // The lesson's framing: its intro first, its ending and reward after everything else.
        if (intro) children.insert(children.begin() + 1, ContentFraming::IntroStep());
        // The colouring comes right after the sector's first look at the board.
        if (drawing) {
            auto at = std::find_if(children.begin(), children.end(), [](const Json& step) { return step.value("name", "") == "Intro"; });
            children.insert(at == children.end() ? at : at + 1, ContentPainting::DrawingStep());
        }
        // The hand-made writing likewise.
        if (legacyWriting) {
            auto at = std::find_if(children.begin(), children.end(), [](const Json& step) { return step.value("name", "") == "Intro"; });
            children.insert(at == children.end() ? at : at + 1, ContentLegacyWriting::Step());
        }
        // The later families right after the board's first look, in their order of play.
        if (families) {
            auto at = std::find_if(children.begin(), children.end(), [](const Json& step) { return step.value("name", "") == "Intro"; });
            const Json steps = ContentFamilies::Steps();
            children.insert(at == children.end() ? at : at + 1, steps.begin(), steps.end());
        }
        // The scene lesson's steps right after the board's first look, in their order of play.
        if (sceneSteps) {
            auto at = std::find_if(children.begin(), children.end(), [](const Json& step) { return step.value("name", "") == "Intro"; });
            children.insert(at == children.end() ? at : at + 1, sceneSteps->begin(), sceneSteps->end());
        }
        // The hide-and-seek scene right after the card's chain, before any reading aloud.
        if (hideAndSeek) {
            auto at = std::find_if(children.begin(), children.end(), [](const Json& step) { return step.value("name", "") == "Review"; });
            children.insert(at == children.end() ? at : at + 1, *hideAndSeek);
        }
        if (ending) {
            children.push_back(ContentFraming::EndingStep());
            children.push_back(ContentFraming::RewardStep());
        }
    }
    Json root = {{"name", name}, {"rectTransform", Stretched()}, {"components", components}, {"children", children}};
    return Text({{"root", root}});
}

// The ending the skip controller appends when a skip ends a lesson's last sector (lesson 1's own,
// and the common one of the others): an ending step and a short close. It marks no character.
// The common one takes the skipped sector's ending and reward into its loaders (`framed`); lesson
// 1's ends at once.
std::string EndingSectorFile(const std::string& name, bool framed) {
    Json components = Json::array({{{"type", "CanvasGroup"}}, Typed("ActivityManager"), Typed("LessonSector"),
                                   Typed("LessonEndSectorFlag")});
    Json children = framed ? Json::array({ContentFraming::EndingStep(), ContentFraming::RewardStep()})
                           : Json::array({Object("Ending", Json::array({Typed("EmptyEndingActivity")}))});
    children.push_back(Object("End", Json::array({Typed("TriggerActivity", {{"duration", 0.5}})})));
    Json root = {{"name", name}, {"rectTransform", Stretched()}, {"components", components}, {"children", children}};
    return Text({{"root", root}});
}

// The decoration sets of a traced stroke: each general set an icon at the tip, a star at the
// stroke's end and a hint dot running along it, in the set's colour. The icons are small vector
// pictures half a world unit wide.
struct EffectSet {
    const char* name;
    const char* colour;
};
constexpr EffectSet GeneralEffectSets[] = {
    {"General01", "#ff8a3d"}, {"General02", "#3da5ff"}, {"General03", "#57c45a"}, {"General04", "#c46bff"}, {"General05", "#ffc93d"}};
constexpr const char* EffectFolder = "CharacterAssets/WritingEffect/";

std::string IconSvg(const std::string& kind, const std::string& colour) {
    std::string body;
    if (kind == "Drag") {
        // A pencil tip in a ring.
        body = fmt::format(R"(<circle cx="50" cy="50" r="44" fill="#ffffff" stroke="{0}" stroke-width="8"/>)"
                           R"(<path d="M 30 70 L 38 48 L 62 24 L 76 38 L 52 62 Z" fill="{0}"/>)", colour);
    } else if (kind == "End") {
        body = fmt::format(R"(<path d="M 50 6 L 62 38 L 96 38 L 68 58 L 78 92 L 50 72 L 22 92 L 32 58 L 4 38 L 38 38 Z" fill="{0}"/>)", colour);
    } else {
        body = fmt::format(R"(<circle cx="50" cy="50" r="30" fill="{0}" fill-opacity="0.8"/><circle cx="50" cy="50" r="14" fill="#ffffff"/>)", colour);
    }
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>";
}

void AddWritingEffects(std::map<std::string, std::string>& files) {
    for (const auto& set : GeneralEffectSets) {
        Json effect = {{"description", std::string("General decoration in ") + set.colour}};
        for (const char* kind : {"Drag", "End", "Notice"}) {
            const std::string path = std::string(EffectFolder) + "Icons/" + set.name + "_" + kind;
            Json icon = Object(std::string(kind) + "Icon", Json::array({Typed("WritingIcon", {{"picture", IconSvg(kind, set.colour)}, {"pixelsPerUnit", 200}})}));
            files["Resources/" + path + ".prefab.json"] = Text({{"root", icon}});
            effect[std::string(kind == std::string("Drag") ? "dragIcon" : kind == std::string("End") ? "endIcon" : "noticeIcon")] = path;
        }
        effect["rotateDragIcon"] = false;
        files[std::string("Resources/") + EffectFolder + set.name + ".json"] = Text(effect);
    }
}

// Comprehensive lessons from this index on have two sectors over all their characters.
constexpr int ComprehensiveAdvanceStartIndex = 19;

std::string PackName(int chapter) { return fmt::format("lesson-pack-{:02d}", chapter); }
std::string PackLabel(int chapter) { return fmt::format("Lesson Pack {:02d}", chapter); }

struct Sector {
    std::string path;  // the resource path
    std::string text;
    int chapter = 1;
};

}  // namespace

ContentPrefabs ContentPrefabs::Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::MiniGameUnlockConfigs& miniGames,
                                     const TB::QL::CharacterDictionary& dictionary, const ContentActivities::PictureNames& pictures) {
    std::map<int, std::string> texts;
    for (const auto& character : dictionary.characters) texts[character.ID] = character.CharacterName;
    const auto charactersOf = [&](const std::vector<int32_t>& ids) {
        std::vector<std::string> characters;
        for (const int id : ids) {
            const auto it = texts.find(id);
            if (it == texts.end()) throw std::runtime_error("the catalogue names the character id " + std::to_string(id) + ", which the dictionary lacks");
            characters.push_back(it->second);
        }
        return characters;
    };

    ContentPrefabs made;
    made.files[std::string("Resources/") + CardPrefab + ".prefab.json"] = CardFile();
    made.files[std::string("Resources/") + TapPrefab + ".prefab.json"] = TapFile();
    for (const auto& framing : ContentFraming::Templates()) made.files["Resources/" + framing.path + ".prefab.json"] = framing.text;
    AddWritingEffects(made.files);
    for (auto& file : ContentFlipBooks::Build()) made.files[file.path] = std::move(file.text);
    for (auto& file : ContentHubDecorations::Build()) made.files[file.path] = std::move(file.text);
    for (auto& file : ContentCardsStart::Build()) made.files[file.path] = std::move(file.text);
    ContentPainting::AddTextures(made.files);

    std::vector<Sector> sectors;
    std::vector<ContentModularized::File> modularized;
    std::vector<ContentModularized::File> modularizedGeneral;
    std::vector<ContentModularized::Voice> reviewVoices;
    std::vector<std::string> modularizedCharacters;
    std::vector<ContentChallenge::File> challengeConfigs;
    for (const auto& lesson : catalogue.lessonConfigs) {
        const auto& info = lesson.MyLessonInfo;
        const auto characters = charactersOf(info.CharacterIDArray);
        // The sectors' addresses are the lesson flow's, which the package rules name.
        const auto sectorPath = [&info](int sector) {
            return TB::QL::Lesson::LessonFlowDataCreator::GetPhase1SectorPrefabPath(info.MyLessonType, info.LessonIndex, sector);
        };
        const auto nameOf = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
        if (info.MyLessonType == LessonType::Challenge) {
            // Review time's teaching-board pictures of its characters, and for the first chapter the
            // descriptions of the words its pages show.
            challengeConfigs.push_back(ContentChallenge::ChallengeConfig(info.LessonIndex, characters, pictures));
            if (lesson.Chapter <= 1) {
                // A page shows its character's first three words that the dictionary knows.
                std::vector<std::string> shown;
                for (const int id : info.CharacterIDArray) {
                    const auto character = std::find_if(dictionary.characters.begin(), dictionary.characters.end(), [id](const auto& c) { return c.ID == id; });
                    if (character == dictionary.characters.end()) continue;
                    int count = 0;
                    for (const int wordId : character->WordIDs) {
                        const auto word = std::find_if(dictionary.words.begin(), dictionary.words.end(), [wordId](const auto& w) { return w.ID == wordId; });
                        if (word == dictionary.words.end()) continue;
                        shown.push_back(word->WordName);
                        if (++count == 3) break;
                    }
                }
                for (auto& voice : ContentChallenge::DescriptionVoices(shown)) reviewVoices.push_back({voice.key, voice.path, voice.text});
            }
        } else if (info.MyLessonType == LessonType::Lesson) {
            // The first chapter's challenge asks its characters' sentences of their lessons.
            if (lesson.Chapter <= 1)
                for (auto& file : ContentChallenge::SentenceConfigs(info.LessonIndex, characters)) challengeConfigs.push_back(std::move(file));
            for (std::size_t s = 0; s < characters.size(); ++s) {
                const std::string path = sectorPath(static_cast<int>(s) + 1);
                // Lesson 1 stays the plain walk through with its writing, timed for its trace script;
                // the others also tap and drag, and their first sector ends with its character read aloud.
                // The scene lesson plays its scene activities instead of the tap, drag, writing and reading.
                const bool scene = ContentSceneActivities::HasSceneActivities(info.LessonIndex);
                const bool more = ContentActivities::HasKit(info.LessonIndex) && !scene;
                const bool framed = ContentFraming::Framed(info.LessonIndex);
                std::optional<Json> sceneSteps;
                if (scene) sceneSteps = ContentSceneActivities::Steps(s, characters, pictures);
                sectors.push_back({path, SectorFile(nameOf(path), characters, s + 1, s, scene ? std::nullopt : std::optional<int>(info.CharacterIDArray[s]),
                                                    more, more && s == 0, pictures, framed && s == 0, framed && s + 1 == characters.size(),
                                                    info.LessonIndex >= ContentFlipBooks::FirstLesson,
                                                    ContentPainting::HasDrawing(info.LessonIndex) && s == 0,
                                                    ContentLegacyWriting::HasLegacyWriting(info.LessonIndex) && s == 0,
                                                    ContentFamilies::HasFamilies(info.LessonIndex) && s == 0, std::nullopt, sceneSteps),
                                   lesson.Chapter});
            }
        } else if (info.MyLessonType == LessonType::LessonModularized) {
            // One generic sector and board, and the lesson's configuration assets, built in.
            for (auto& file : ContentModularized::Build(info.LessonIndex, {info.CharacterIDArray.begin(), info.CharacterIDArray.end()}, characters, pictures)) modularized.push_back(std::move(file));
            for (auto& voice : ContentModularized::ReviewVoices(characters)) reviewVoices.push_back(std::move(voice));
            for (const auto& character : characters)
                if (std::find(modularizedCharacters.begin(), modularizedCharacters.end(), character) == modularizedCharacters.end())
                    modularizedCharacters.push_back(character);
        } else if (info.MyLessonType == LessonType::ComprehensiveModularized) {
            // Its radicals, each with the chapter's characters that contain it and up to three others.
            std::vector<std::string> taught;
            std::map<std::string, std::string> radicalOf;
            for (const auto& other : catalogue.lessonConfigs) {
                if (other.Chapter != lesson.Chapter || other.MyLessonInfo.MyLessonType != LessonType::Lesson) continue;
                for (const int id : other.MyLessonInfo.CharacterIDArray)
                    for (const auto& character : dictionary.characters)
                        if (character.ID == id) {
                            taught.push_back(character.CharacterName);
                            radicalOf[character.CharacterName] = character.Radical;
                        }
            }
            std::vector<ContentComprehensive::Radical> radicals;
            for (const auto& text : characters) {
                ContentComprehensive::Radical radical{text, {}, {}};
                for (const auto& character : taught) {
                    if (character == text) continue;
                    if (radicalOf[character] == text) {
                        if (radical.correct.size() < 4) radical.correct.push_back(character);
                    } else if (radical.jams.size() < 3) {
                        radical.jams.push_back(character);
                    }
                }
                radicals.push_back(std::move(radical));
            }
            if (modularizedGeneral.empty()) modularizedGeneral = ContentComprehensive::General();
            for (auto& file : ContentComprehensive::Build(info.LessonIndex, radicals, pictures)) modularized.push_back(std::move(file));
        } else if (info.MyLessonType == LessonType::Practice) {
            // Its games and ending; the intro is shared by every practice.
            for (auto& file : ContentPractice::Sectors(info.LessonIndex)) sectors.push_back({file.path, std::move(file.text), lesson.Chapter});
        } else if (info.MyLessonType == LessonType::Comprehensive) {
            // Up to the advanced ones, one sector per character; from them on, two over all of them.
            const bool advanced = info.LessonIndex >= ComprehensiveAdvanceStartIndex;
            const std::size_t count = advanced ? 2 : characters.size();
            for (std::size_t s = 0; s < count; ++s) {
                const std::string path = sectorPath(static_cast<int>(s) + 1);
                // Its first character is read aloud too, and in the first chapter's it plays hide-and-seek.
                std::optional<Json> hideAndSeek;
                if (!advanced && s == 0 && ContentHideAndSeek::HasHideAndSeek(info.LessonIndex)) {
                    std::vector<std::string> others(characters.begin() + 1, characters.end());
                    hideAndSeek = ContentHideAndSeek::Step(ContentHideAndSeek::Hiders(characters[s], others, dictionary), pictures);
                }
                sectors.push_back({path, SectorFile(nameOf(path), characters, advanced ? characters.size() : s + 1, advanced ? s % characters.size() : s,
                                                    std::nullopt, false, s == 0, {}, false, false, false, false, false, false, hideAndSeek),
                                   lesson.Chapter});
            }
        }
    }

    engine::ContentCatalogRecord record;
    record.version = engine::ContentCatalog::Version;
    std::map<int, std::vector<engine::ContentBundle::File>> packs;
    // The built-in catalogue names the shipped sectors, so that asking for them finds them on disk.
    engine::ContentCatalogRecord builtIn;
    builtIn.version = engine::ContentCatalog::Version;
    // The lesson scene's own content, and the background Phase1 lessons pin from the package.
    for (const auto& file : ContentLessonScene::Build()) {
        made.files["Resources/" + file.path + ".prefab.json"] = file.text;
        if (file.path == ContentLessonScene::PinnedBackground)
            builtIn.entries.push_back({AddressRoot + file.path + ".prefab", engine::ContentKind::Prefab, "", file.path, {}});
    }
    for (const char* ending : {"Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-ending", "Lesson/LessonSectors/Lesson/Lesson_CommonEnd"}) {
        const std::string path = ending;
        sectors.push_back({path, EndingSectorFile(path.substr(path.rfind('/') + 1), path.ends_with("CommonEnd")), 1});
    }
    {
        auto intro = ContentPractice::Intro();
        sectors.push_back({intro.path, std::move(intro.text), 1});
        for (auto& file : ContentPractice::Assets()) made.files[file.path] = std::move(file.text);
        std::vector<std::string> words;
        for (const auto& word : dictionary.words) words.push_back(word.WordName);
        for (auto& card : ContentPractice::WordCards(words)) {
            made.files["Resources/" + card.path + ".prefab.json"] = std::move(card.text);
            builtIn.entries.push_back({AddressRoot + card.path + ".prefab", engine::ContentKind::Prefab, "", card.path, {}});
        }
    }
    if (!modularized.empty())
        for (auto& file : ContentModularized::Resources(modularizedCharacters)) made.files[file.path] = std::move(file.text);
    modularized.insert(modularized.end(), modularizedGeneral.begin(), modularizedGeneral.end());
    for (const auto& file : modularized) {
        made.files["Resources/" + file.path + ".prefab.json"] = file.text;
        builtIn.entries.push_back({file.key, engine::ContentKind::Prefab, "", file.path, {}});
    }
    // Every challenge plays the one built-in sector and its question templates.
    const bool challenges = std::any_of(catalogue.lessonConfigs.begin(), catalogue.lessonConfigs.end(), [](const auto& lesson) {
        return lesson.MyLessonInfo.MyLessonType == LessonType::Challenge;
    });
    for (const auto& file : challengeConfigs) {
        made.files["Resources/" + file.path + ".prefab.json"] = file.text;
        builtIn.entries.push_back({file.key, engine::ContentKind::Prefab, "", file.path, {}});
    }
    for (const auto& file : challenges ? ContentChallenge::Build() : std::vector<ContentChallenge::File>{}) {
        made.files["Resources/" + file.path + ".prefab.json"] = file.text;
        builtIn.entries.push_back({file.key, engine::ContentKind::Prefab, "", file.path, {}});
    }
    for (const auto& sector : sectors) {
        if (sector.chapter <= 1) {
            made.files["Resources/" + sector.path + ".prefab.json"] = sector.text;
            builtIn.entries.push_back({AddressRoot + sector.path + ".prefab", engine::ContentKind::Prefab, "", sector.path, {}});
            continue;
        }
        packs[sector.chapter].push_back({sector.path + ".prefab.json", sector.text});
        record.entries.push_back({AddressRoot + sector.path + ".prefab", engine::ContentKind::Prefab, PackName(sector.chapter),
                                  sector.path + ".prefab.json", {PackLabel(sector.chapter)}});
    }
    const auto addBundle = [&made, &record](const std::string& name, const std::vector<engine::ContentBundle::File>& files) {
        const std::string bytes = engine::ContentBundle::Write(files);
        record.bundles.push_back({name, name + ".bundle", static_cast<std::int64_t>(bytes.size()),
                                  engine::ContentBundle::Sha256(bytes), {}});
        made.files["Remote/" + name + ".bundle"] = bytes;
    };
    for (const auto& [chapter, files] : packs) addBundle(PackName(chapter), files);

    // The packs every downloadable lesson needs besides its own: the common pack of the lesson
    // backgrounds (vector scenes; the package rules name Beach_01 for it), the animal pack and the
    // downloadable mini-games, each under the address the package rules name.
    using TB::QL::Common::RemotePackageHelper;
    std::vector<engine::ContentBundle::File> backgrounds;
    for (const auto& background : ContentBackgrounds::Build()) {
        const std::string file = background.path + ".prefab.json";
        backgrounds.push_back({file, background.text});
        record.entries.push_back({AddressRoot + background.path + ".prefab", engine::ContentKind::Prefab,
                                  ContentBackgrounds::PackName, file, {}});
    }
    addBundle(ContentBackgrounds::PackName, backgrounds);
    // The mascots, each at the address the package rules give its type.
    std::vector<engine::ContentBundle::File> animals;
    for (const auto& mascot : ContentMascots::Build()) {
        const std::string file = mascot.path + ".prefab.json";
        animals.push_back({file, mascot.text});
        record.entries.push_back({AddressRoot + mascot.path + ".prefab", engine::ContentKind::Prefab, "lesson-animals", file, {}});
    }
    addBundle("lesson-animals", animals);
    std::vector<std::pair<std::string, std::vector<std::string>>> shared = {
        {"minigames", {}},
    };
    for (const auto& game : miniGames.Datas)
        if (!RemotePackageHelper::IsMiniGameInIPA(game.GameType)) shared[0].second.push_back(RemotePackageHelper::GetMiniGamePackage(game.GameType));
    for (const auto& [bundle, addresses] : shared) {
        if (addresses.empty()) continue;
        std::vector<engine::ContentBundle::File> files;
        for (const auto& address : addresses) {
            const std::string file = address + ".prefab.json";
            std::string text = SectorFile(address.substr(address.rfind('/') + 1), {}, 0);
            // A game with a template of its own ships it in the pack.
            for (const auto& game : ContentMiniGamesII::Bundled())
                if (game.path == address) text = game.text;
            for (const auto& game : ContentBalloonHousePostman::Bundled())
                if (game.path == address) text = game.text;
            for (const auto& game : ContentMiniGamesIII::Bundled())
                if (game.path == address) text = game.text;
            for (const auto& game : ContentShootEggEatBun::Bundled())
                if (game.path == address) text = game.text;
            for (const auto& game : ContentSurfingHoneyBee::Bundled())
                if (game.path == address) text = game.text;
            for (const auto& game : ContentEatBun::Bundled())
                if (game.path == address) text = game.text;
            files.push_back({file, text});
            record.entries.push_back({AddressRoot + address + ".prefab", engine::ContentKind::Prefab, bundle, file, {}});
        }
        addBundle(bundle, files);
    }
    // The games shipped with the app, found on disk at their template addresses.
    for (const auto& game : ContentMiniGames::Templates()) {
        made.files["Resources/" + game.path + ".prefab.json"] = game.text;
        builtIn.entries.push_back({AddressRoot + game.path + ".prefab", engine::ContentKind::Prefab, "", game.path, {}});
    }
    // Templates no game type names, played from the developer console.
    for (const auto& game : ContentMiniGamesIV::Templates()) {
        made.files["Resources/" + game.path + ".prefab.json"] = game.text;
        builtIn.entries.push_back({AddressRoot + game.path + ".prefab", engine::ContentKind::Prefab, "", game.path, {}});
    }
    for (const auto& game : ContentDrawingHeartRain::Templates()) {
        made.files["Resources/" + game.path + ".prefab.json"] = game.text;
        builtIn.entries.push_back({AddressRoot + game.path + ".prefab", engine::ContentKind::Prefab, "", game.path, {}});
    }
    for (const auto& picture : ContentMiniGamesII::Pictures()) made.files[picture.path] = picture.text;
    for (const auto& file : ContentBalloonHousePostman::Files()) made.files[file.path] = file.text;
    for (const auto& file : ContentShootEggEatBun::Files()) made.files[file.path] = file.text;
    made.files[std::string("Resources/") + ContentOcrScreen::Path + ".prefab.json"] = ContentOcrScreen::Template();
    const auto practice = ContentMiniGames::Practice();
    made.files["Resources/" + practice.path + ".prefab.json"] = practice.text;
    std::set<std::string> voiced;
    for (const auto& voice : ContentWordVoices::Build(catalogue, dictionary)) {
        made.files["Resources/" + voice.record + ".json"] = voice.text;
        builtIn.entries.push_back({voice.key, engine::ContentKind::Text, "", voice.record, {}});
        voiced.insert(voice.key);
    }
    for (const auto& voice : reviewVoices) {
        // The word voices above answer the review's words in the chapter's pack already, and a
        // description two reviews ask for is named once.
        if (!voiced.insert(voice.key).second) continue;
        if (!voice.text.empty()) made.files["Resources/" + voice.record + ".json"] = voice.text;
        builtIn.entries.push_back({voice.key, engine::ContentKind::Text, "", voice.record, {}});
    }
    made.files["Remote/catalog.json"] = engine::ContentCatalog::Write(record);
    made.files["Resources/ContentCatalog.json"] = engine::ContentCatalog::Write(builtIn);

    for (const auto& game : miniGames.Datas) {
        const std::string name = TB::QL::ToString(game.GameType);
        std::vector<std::string> round;
        for (const auto& [id, text] : texts) {
            if (static_cast<int>(round.size()) >= std::min(game.MinUnlockCharacters, 6)) break;
            round.push_back(text);
        }
        made.files["Resources/MiniGame/" + name + "/" + name + "Round.prefab.json"] = SectorFile(name + "Round", round, round.size());
    }
    return made;
}

void ContentPrefabs::Write(const std::filesystem::path& contentRoot) const {
    std::error_code error;
    for (const char* folder : {"Resources/Lesson/LessonSectors", "Resources/CharacterAssets/WritingEffect", "Resources/CharacterAssets/WordVisualAssets", "Remote"}) std::filesystem::remove_all(contentRoot / folder, error);
    for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "Resources/MiniGame", error)) {
        if (entry.is_directory()) std::filesystem::remove_all(entry.path(), error);
    }
    for (const auto& [path, bytes] : files) {
        std::string writeError;
        if (!engine::AtomicFile::Write(contentRoot / path, bytes, &writeError)) throw std::runtime_error(writeError);
    }
}

}  // namespace QuilloraContent
