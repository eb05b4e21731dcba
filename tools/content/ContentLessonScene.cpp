/*
 * Writes two prefab files as JSON: the lesson scene and an empty background. Components point at
 * one another by the local ids below, which must stay distinct within the scene file.
 */
#include "ContentLessonScene.h"

#include <nlohmann/json.hpp>

#include "app/lesson/Lesson.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;

// Local ids of the components other components point at.
constexpr int BackgroundLoaderId = 1;
constexpr int TobrikHolderId = 2;
constexpr int NuboHolderId = 3;

// The id goes on the TobrikHolder component, not on the object, because the lesson's fields name
// the component. Both mascots use this component type and differ in its Type field.
Json Holder(const char* name, const char* type, int id, double x) {
    return {{"name", name},
            {"transform", {{"position", {x, -3.0, 0}}}},
            {"components", Json::array({{{"type", "TobrikHolder"}, {"id", id}, {"fields", {{"Type", type}}}}})}};
}

}  // namespace

std::vector<ContentLessonScene::File> ContentLessonScene::Build() {
    Json lesson = {{"type", "Lesson"}, {"fields", {{"tobrikHolder", TobrikHolderId}, {"nuboHolder", NuboHolderId}}}};
    // Takes the same two holder ids as Lesson, so both components work with the same holders.
    Json utils = {{"type", "LessonUtils"},
                  {"fields", {{"backgroundLoader", BackgroundLoaderId}, {"tobrikHolder", TobrikHolderId}, {"nuboHolder", NuboHolderId}}}};
    Json loader = {{"name", "BackgroundLoader"},
                   {"components", Json::array({{{"type", "LessonBackgroundLoader"}, {"id", BackgroundLoaderId}}})}};
    Json root = {{"name", TB::QL::Lesson::Lesson::ClassName},
                 {"components", Json::array({lesson, utils})},
                 {"children", Json::array({loader, Holder("TobrikHolder", "Tobrik", TobrikHolderId, -6.5),
                                           Holder("NuboHolder", "Nubo", NuboHolderId, 6.5)})}};
    // A root with a name and nothing else, so it shows nothing.
    Json none = {{"name", "None"}};
    return {{TB::QL::Lesson::Lesson::ScenePrefabPath, Json({{"root", root}}).dump(2) + "\n"},
            {PinnedBackground, Json({{"root", none}}).dump(2) + "\n"}};
}

}  // namespace QuilloraContent
