#include "ContentActivities.h"

namespace QuilloraContent {

namespace {

using Json = ContentActivities::Json;

// Ids of the kit's steps, clear of the sector's own.
enum Ids { TapRow = 100, TapFirst = 101, AttachRow = 120, Area = 121, Picture = 122, Distractor = 123, AreaObject = 124 };

Json At(float x, float y) { return {{"position", {x, y, 0}}}; }

Json Typed(const char* type, Json fields = Json::object(), int id = 0) {
    Json component = {{"type", type}};
    if (id > 0) component["id"] = id;
    if (!fields.empty()) component["fields"] = std::move(fields);
    return component;
}

// A place a finger taps or drags: a box the size of a card, and its receiver.
Json Touchable(float size) { return Json::array({Typed("BoxCollider2D", {{"_size", {size, size}}}), Typed("TBRaycastReceiver")}); }

}  // namespace

Json ContentActivities::TapStep(const std::vector<std::string>& characters, std::size_t own) {
    // The own character and up to two others of the lesson, the own one at its turned place.
    std::vector<std::string> shown;
    for (std::size_t i = 1; i < characters.size() && shown.size() < 2; ++i) shown.push_back(characters[(own + i) % characters.size()]);
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(std::min(TapPlace(own), shown.size())), characters[own]);
    Json objects = Json::array();
    Json ids = Json::array();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int id = TapFirst + static_cast<int>(i);
        Json components = Touchable(1.8f);
        components.push_back(Typed("TapChecker"));
        components.push_back(Typed("GeneralTapObject", {{"correct", shown[i] == characters[own]}}, id));
        objects.push_back({{"name", "Tap_" + shown[i]}, {"transform", At(PlaceX[i], RowY)}, {"components", components}});
        ids.push_back(id);
    }
    Json fields = {{"rewardType", "Middle"}, {"tapObjects", ids}, {"objectsToActive", {TapRow}}};
    return {{"name", "TapCharacter"},
            {"components", Json::array({Typed("GeneralTapActivity", fields)})},
            {"children", Json::array({{{"id", TapRow}, {"name", "TapRow"}, {"children", objects}}})}};
}

Json ContentActivities::AttachStep(const std::string& character) {
    Json area = {{"id", AreaObject},
                 {"name", "Area_" + character},
                 {"transform", At(PlaceX[2], RowY)},
                 {"components", Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 2.4}}}),
                                             Typed("LessonAttachArea", {{"allowedItems", {Picture}}, {"attachPoint", AreaObject}}, Area)})}};
    const auto item = [](const std::string& name, float x, int id) {
        Json components = Touchable(1.6f);
        components.push_back(Typed("TBDrag2D"));
        components.push_back(Typed("LessonDragItem", {}, id));
        return Json{{"name", name}, {"transform", At(x, RowY)}, {"components", components}};
    };
    Json row = {{"id", AttachRow},
                {"name", "AttachRow"},
                {"children", Json::array({area, item("Picture_" + character, PlaceX[0], Picture), item("Distractor", PlaceX[1], Distractor)})}};
    Json fields = {{"rewardType", "Middle"}, {"areas", {Area}}, {"jamItems", {Distractor}}, {"objectsToEnableWhenActive", {AttachRow}}};
    return {{"name", "DragPicture"}, {"components", Json::array({Typed("GeneralAttachActivity", fields)})}, {"children", Json::array({row})}};
}

}  // namespace QuilloraContent
