#include "ContentActivities.h"
#include "ContentJson.h"

#include <fmt/format.h>

#include <filesystem>
#include <iterator>
#include <system_error>

namespace QuilloraContent {

namespace {

using Json = ContentActivities::Json;

// Ids of the kit's steps, clear of the sector's own.
enum Ids { TapRow = 100, TapFirst = 101, TapCardFirst = 111, AttachRow = 120, Area = 121, Picture = 122, Distractor = 123, AreaObject = 124 };

// Drawing orders: the area under the items, a card under what it shows.
constexpr int AreaOrder = 30, ItemOrder = 40;
// The glyph box is 1024 units wide: this share of a card's width.
constexpr float GlyphShare = 0.8f / 1024.0f;
// The picture set's view box is 36 units wide.
constexpr float PictureUnits = 36.0f;

// A place a finger taps or drags: a box the size of a card, and its receiver.
Json Touchable(float size) { return Json::array({Typed("BoxCollider2D", {{"_size", {size, size}}}), Typed("TBRaycastReceiver")}); }

// A rounded card with a rim, 100 units square, `size` world units wide.
Json CardBack(float size, const char* rim, const char* face, int order) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                                        R"(<rect x="0" y="0" width="100" height="100" rx="16" fill="{}"/>)"
                                        R"(<rect x="5" y="5" width="90" height="90" rx="12" fill="{}"/></svg>)",
                                        rim, face);
    return {{"name", "Back"}, {"components", Json::array({Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", 100.0f / size}, {"sortingOrder", order}})})}};
}

// The character drawn from its stroke outlines, filling most of a card `size` wide.
Json Glyph(const std::string& character, float size, const Json& colour, int order) {
    return {{"name", "Glyph"},
            {"components", Json::array({Typed("SVGCharacterCreator", {{"_visualName", character},
                                                                      {"_characterColor", colour},
                                                                      {"_sortingOrder", order},
                                                                      {"_customScale", size * GlyphShare}})})}};
}

// A card of a character: its back and its glyph, under an object the hints move (`id`).
Json Card(const std::string& character, float size, int order, int id = 0) {
    Json card = {{"name", "Card"}, {"children", Json::array({CardBack(size, "#f2a65a", "#fff8ec", order), Glyph(character, size, {0.35, 0.24, 0.17, 1}, order + 1)})}};
    if (id > 0) card["id"] = id;
    return card;
}

// A picture of the set on a card.
Json PictureCard(const std::string& picture, float size, int order) {
    Json art = {{"name", "Picture"},
                {"components", Json::array({Typed("SvgPicture", {{"picture", {{"resource", "Pictures/" + picture}}},
                                                                 {"pixelsPerUnit", PictureUnits / (size * 0.8f)},
                                                                 {"sortingOrder", order + 1}})})}};
    return {{"name", "Card"}, {"children", Json::array({CardBack(size, "#7cc4e8", "#f2fbff", order), art})}};
}

// A card of the character in the picture colours, for a character the set has no picture of.
Json CharacterPictureCard(const std::string& character, float size, int order) {
    return {{"name", "Card"}, {"children", Json::array({CardBack(size, "#7cc4e8", "#f2fbff", order), Glyph(character, size, {0.16, 0.45, 0.7, 1}, order + 1)})}};
}

// A star on a card: the distractor when the set has no items.
Json StarCard(float size, int order) {
    Json star = {{"name", "Picture"},
                 {"components", Json::array({Typed("SvgPicture", {{"svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                                                                               R"(<path d="M 50 10 L 61 38 L 92 40 L 68 60 L 76 90 L 50 73 L 24 90 L 32 60 L 8 40 L 39 38 Z" fill="#ffc93d"/></svg>)")},
                                                                  {"pixelsPerUnit", 100.0f / (size * 0.8f)},
                                                                  {"sortingOrder", order + 1}})})}};
    return {{"name", "Card"}, {"children", Json::array({CardBack(size, "#7cc4e8", "#f2fbff", order), star})}};
}

}  // namespace

Json ContentActivities::CharacterCard(const std::string& character, float size, int order, int id) { return Card(character, size, order, id); }

Json ContentActivities::PictureCard(const std::string& picture, const std::string& character, float size, int order,
                                    const PictureNames& pictures) {
    return pictures.count(picture) ? QuilloraContent::PictureCard(picture, size, order) : CharacterPictureCard(character, size, order);
}

ContentActivities::PictureNames ContentActivities::FindPictures(const std::string& picturesFolder) {
    PictureNames names;
    if (picturesFolder.empty()) return names;
    std::error_code error;
    const std::filesystem::path root(picturesFolder);
    for (auto it = std::filesystem::recursive_directory_iterator(root, error); !error && it != std::filesystem::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        auto name = std::filesystem::relative(it->path(), root, error).replace_extension().generic_string();
        if (!error) names.insert(std::move(name));
    }
    return names;
}

Json ContentActivities::TapStep(const std::vector<std::string>& characters, std::size_t own) {
    // The own character and up to two others of the lesson, the own one at its turned place.
    std::vector<std::string> shown;
    for (std::size_t i = 1; i < characters.size() && shown.size() < 2; ++i) shown.push_back(characters[(own + i) % characters.size()]);
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(std::min(TapPlace(own), shown.size())), characters[own]);
    Json objects = Json::array();
    Json ids = Json::array();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int id = TapFirst + static_cast<int>(i);
        const int cardId = TapCardFirst + static_cast<int>(i);
        Json components = Touchable(1.8f);
        components.push_back(Typed("TapChecker"));
        components.push_back(Typed("GeneralTapObject", {{"correct", shown[i] == characters[own]}, {"hintVisual", cardId}}, id));
        objects.push_back({{"name", "Tap_" + shown[i]},
                           {"transform", At(PlaceX[i], RowY)},
                           {"components", components},
                           {"children", Json::array({Card(shown[i], 1.8f, ItemOrder, cardId)})}});
        ids.push_back(id);
    }
    Json fields = {{"rewardType", "Middle"}, {"tapObjects", ids}, {"objectsToActive", {TapRow}}};
    return {{"name", "TapCharacter"},
            {"components", Json::array({Typed("GeneralTapActivity", fields)})},
            {"children", Json::array({{{"id", TapRow}, {"name", "TapRow"}, {"children", objects}}})}};
}

Json ContentActivities::AttachStep(const std::string& character, std::size_t own, const PictureNames& pictures) {
    Json area = {{"id", AreaObject},
                 {"name", "Area_" + character},
                 {"transform", At(PlaceX[AreaPlace], RowY)},
                 {"components", Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 2.4}}}),
                                             Typed("LessonAttachArea", {{"allowedItems", {Picture}}, {"attachPoint", AreaObject}}, Area)})},
                 {"children", Json::array({Card(character, 2.4f, AreaOrder)})}};
    const auto item = [](const std::string& name, float x, int id, Json card) {
        Json components = Touchable(1.6f);
        components.push_back(Typed("TBDrag2D", {{"dragOnPlane", true}}));
        components.push_back(Typed("LessonDragItem", {}, id));
        return Json{{"name", name}, {"transform", At(x, RowY)}, {"components", components}, {"children", Json::array({std::move(card)})}};
    };
    const std::string ownPicture = "Characters/" + character;
    Json picture = pictures.count(ownPicture) ? QuilloraContent::PictureCard(ownPicture, 1.6f, ItemOrder) : CharacterPictureCard(character, 1.6f, ItemOrder);
    const std::string distractor = std::string("Items/") + DistractorItems[own % std::size(DistractorItems)];
    Json other = pictures.count(distractor) ? QuilloraContent::PictureCard(distractor, 1.6f, ItemOrder) : StarCard(1.6f, ItemOrder);
    Json row = {{"id", AttachRow},
                {"name", "AttachRow"},
                {"children", Json::array({area, item("Picture_" + character, PlaceX[PicturePlace], Picture, std::move(picture)),
                                          item("Distractor", PlaceX[DistractorPlace], Distractor, std::move(other))})}};
    Json fields = {{"rewardType", "Middle"}, {"areas", {Area}}, {"jamItems", {Distractor}}, {"objectsToEnableWhenActive", {AttachRow}},
                   {"showUIHint", true}};
    return {{"name", "DragPicture"}, {"components", Json::array({Typed("GeneralAttachActivity", fields)})}, {"children", Json::array({row})}};
}

}  // namespace QuilloraContent
