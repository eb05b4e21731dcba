#include "ContentModularized.h"

#include <fmt/format.h>

#include "app/core/LessonType.h"
#include "app/downloads/LessonAssetsPathUtil.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using TB::QL::LessonAssetsPathUtil;
using TB::QL::LessonType;

constexpr const char* AddressRoot = "Assets/QLAssets/ResourcesAddressable/";
constexpr float GlyphUnits = 1024.0f;

std::string Text(const Json& json) { return json.dump(2) + "\n"; }

Json Component(const char* type, Json fields = Json::object(), int id = 0) {
    Json component = {{"type", type}};
    if (id > 0) component["id"] = id;
    if (!fields.empty()) component["fields"] = std::move(fields);
    return component;
}

Json Object(const std::string& name, Json components, Json children = Json::array(), int id = 0) {
    Json object = {{"name", name}, {"components", std::move(components)}};
    if (id > 0) object["id"] = id;
    if (!children.empty()) object["children"] = std::move(children);
    return object;
}

Json Picture(const std::string& svg, float pixelsPerUnit, int order) {
    return Component("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", pixelsPerUnit}, {"sortingOrder", order}});
}

// A glyph drawn from its strokes, `size` world units wide; the flows give it its character.
Json Glyph(float size, int order, int id) {
    return Component("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", order},
                                             {"_customScale", size / GlyphUnits}, {"_autoDisplay", false}},
                     id);
}

// The loading screen: a white cover over the view and the quest logo on it.
Json LoadingScreen() {
    enum Ids { Helper = 61, Cover, Logo };
    const std::string white = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 100"><rect x="0" y="0" width="160" height="100" fill="#ffffff"/></svg>)";
    const std::string logo = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                             R"(<circle cx="50" cy="50" r="46" fill="#f2a65a"/><circle cx="50" cy="50" r="38" fill="#fff8ec"/>)"
                             R"(<path d="M 50 18 L 59 40 L 83 41 L 64 56 L 71 80 L 50 66 L 29 80 L 36 56 L 17 41 L 41 40 Z" fill="#ffc93d"/></svg>)";
    Json cover = Object("WhiteCover", Json::array({Picture(white, 10.0f, 900)}), Json::array(), Cover);
    cover["active"] = false;
    Json badge = Object("QuestTimeLogo", Json::array({Picture(logo, 100.0f / 3.0f, 901)}), Json::array(), Logo);
    badge["active"] = false;
    Json fields = {{"whiteCover", Cover}, {"logos", Json::array({{{"type", "QuestTime"}, {"logo", Logo}}})}};
    return Object("LoadingScreen", Json::array({Component("LoadingScreenHelper", fields, Helper)}), Json::array({cover, badge}));
}

// The sub-flow template: the chosen character flashed from its strokes and spoken (the main
// activity), then a short close.
Json SubFlow() {
    enum Ids { Flow = 20, Manager, ReadWrite, Show = 31, ShowGlyph };
    Json show = Object("ShowCharacter", Json::array({Component("ShowCharacterBehaviour", {{"SvgCharacter", ShowGlyph}}, Show)}),
                       Json::array({Object("Glyph", Json::array({Glyph(5.6f, 20, ShowGlyph)}))}));
    Json meet = Object("MeetCharacter", Json::array({Component("TriggerBehaviorActivity", {{"Trigger", Show}})}), Json::array({show}));
    Json close = Object("Close", Json::array({Component("TriggerActivity", {{"duration", 1.0}})}));
    Json readWrite = Object("ReadWrite", Json::array({Component("ModularizedReadWrite", {}, ReadWrite)}));
    Json fields = {{"activityManager", Manager}, {"readWrite", ReadWrite}, {"loadingScreenHelper", 61}};
    return Object("SubFlow", Json::array({Component("ActivityManager", {}, Manager), Component("LessonModularizedSubFlow", fields, Flow)}),
                  Json::array({readWrite, meet, close, LoadingScreen()}));
}

Json MainFlow() {
    enum Ids { Flow = 10, Manager, Intro, Board, Ending };
    Json fields = {{"activityManager", Manager}, {"intro", Intro}, {"choosePath", Board}, {"ending", Ending}};
    return Object("MainFlow", Json::array({Component("ActivityManager", {}, Manager), Component("LessonModularizedMainFlow", fields, Flow)}),
                  Json::array({Object("Intro", Json::array({Component("ModularizedIntro", {}, Intro)})),
                               Object("ChoosePath", Json::array({Component("ModularizedChoosePath", {}, Board)})),
                               Object("Ending", Json::array({Component("ModularizedEnding", {}, Ending)}))}));
}

std::string SectorFile() {
    enum Ids { Controller = 2, Sounds, Holder };
    Json controller = Object("FlowController", Json::array({Component("LessonModularizedFlowController", {{"mainFlow", 10}, {"subFlow", 20}}, Controller)}),
                             Json::array({Object("UtilsHolder", Json::array({Component("LessonUtilsHolder", {}, Holder)})), MainFlow(), SubFlow()}));
    Json fields = {{"flowController", Controller}, {"activitySoundManager", Sounds}, {"utilsHolder", Holder}};
    Json root = Object("LessonModularizedSector",
                       Json::array({Component("ActivitySoundManager", {}, Sounds), Component("LessonModularizedSector", fields)}),
                       Json::array({controller}));
    return Text({{"root", root}});
}

// The shelf with its book template: a cover, the character from its strokes, the done mark.
std::string BoardFile() {
    enum Ids { Book = 51, Visual, BookGlyph, Signature };
    const std::string cover = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 130">)"
                              R"(<rect x="0" y="0" width="100" height="130" rx="10" fill="#3f7fbf"/>)"
                              R"(<rect x="8" y="8" width="84" height="114" rx="8" fill="#fff8ec"/>)"
                              R"(<rect x="0" y="0" width="12" height="130" rx="6" fill="#2c5f94"/></svg>)";
    const std::string mark = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="48" fill="#5cb85c"/>)"
                             R"(<path d="M 26 52 L 44 70 L 76 34" stroke="#ffffff" stroke-width="12" fill="none"/></svg>)";
    Json signature = Object("Signature", Json::array({Picture(mark, 100.0f / 0.9f, 7)}), Json::array(), Signature);
    signature["active"] = false;
    signature["transform"] = {{"position", {0.95, 1.35, 0}}};
    Json visual = Object("Visual", Json::array(),
                         Json::array({Object("Cover", Json::array({Picture(cover, 100.0f / 2.6f, 4)})),
                                      Object("Glyph", Json::array({Glyph(2.0f, 5, BookGlyph)})), signature}),
                         Visual);
    Json bookFields = {{"hintVisual", Visual}, {"characterDisplay", BookGlyph}, {"visual", Visual}, {"signature", Signature}};
    Json book = Object("Book",
                       Json::array({Component("BoxCollider2D", {{"_size", {2.6, 3.4}}}), Component("TBRaycastReceiver"), Component("TapChecker"),
                                    Component("ChoosePathObject", bookFields, Book)}),
                       Json::array({visual}));
    book["transform"] = {{"position", {0, ContentModularized::BookY, 0}}};
    Json shelf = Object("Shelf", Json::array({Component("ChoosePathActivity", {{"tapObjectReference", Book}, {"_minObjectCount", 2}, {"playReward", false}})}),
                        Json::array({book}));
    return Text({{"root", Object("ChoosePath_Default", Json::array(), Json::array({shelf}))}});
}

std::string ConfigsFile(const std::string& name, const std::vector<std::string>& characters, const std::set<std::string>& pictures) {
    Json rows = Json::array();
    Json boardPictures = Json::array();
    for (const auto& character : characters) {
        rows.push_back({{"characterName", character}, {"warmUpWord", character}, {"hasConnect", false}, {"_sentenceData", Json::array()}});
        const std::string own = "Characters/" + character;
        boardPictures.push_back({{"resource", "Pictures/" + (pictures.count(own) ? own : std::string("Items/Book"))}});
    }
    Json fields = {{"introType", "None"}, {"chooseCharacterType", "Default"}, {"endingType", "None"}, {"soundList", Json::array()},
                   {"excelData", rows}, {"chooseCharacterAssets", boardPictures}};
    return Text({{"root", Object(name, Json::array({Component("LessonModularizedConfigs", fields)}))}});
}

std::string AssetsFile(const std::string& name, const std::string& character) {
    Json fields = {{"data", {{"characterName", character}}}};
    return Text({{"root", Object(name, Json::array({Component("LessonModularizedAssetsDataHolder", fields)}))}});
}

// The resource path of a configuration asset's address: the address without its root and ".asset".
std::string AssetPath(const std::string& key) {
    std::string path = key.substr(std::string(AddressRoot).size());
    return path.substr(0, path.size() - std::string(".asset").size());
}

}  // namespace

std::vector<ContentModularized::File> ContentModularized::Build(int lessonIndex, const std::vector<std::string>& characters,
                                                                const std::set<std::string>& pictures) {
    std::vector<File> files;
    files.push_back({SectorPath, AddressRoot + std::string(SectorPath) + ".prefab", SectorFile()});
    files.push_back({BoardPath, AddressRoot + std::string(BoardPath) + ".prefab", BoardFile()});
    const std::string configsKey = LessonAssetsPathUtil::GetLessonConfigPath(LessonType::LessonModularized, lessonIndex);
    const std::string configsPath = AssetPath(configsKey);
    files.push_back({configsPath, configsKey, ConfigsFile(configsPath.substr(configsPath.rfind('/') + 1), characters, pictures)});
    for (const auto& character : characters) {
        const std::string key = LessonAssetsPathUtil::GetCharacterConfigPath(LessonType::LessonModularized, lessonIndex, character);
        const std::string path = AssetPath(key);
        files.push_back({path, key, AssetsFile(path.substr(path.rfind('/') + 1), character)});
    }
    return files;
}

}  // namespace QuilloraContent
