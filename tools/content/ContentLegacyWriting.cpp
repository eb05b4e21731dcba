/*
 * Turns the Strokes table into a writing step: one WritingStroke object for each entry, under a
 * CharacterWriting that a WriteCharacterLesson names by id.
 */
#include "ContentLegacyWriting.h"

namespace QuilloraContent {

namespace {

using Json = ContentLegacyWriting::Json;

// The strokes count on from 301, so with three entries they take 301 to 303.
enum Ids { Character = 300, FirstStroke = 301 };

// Writes "fields" even when they are empty.
Json Typed(const char* type, Json fields, int id = 0) {
    Json component = {{"type", type}};
    if (id > 0) component["id"] = id;
    component["fields"] = std::move(fields);
    return component;
}

}  // namespace

Json ContentLegacyWriting::Step() {
    Json strokes = Json::array();
    Json ids = Json::array();
    int id = FirstStroke;
    for (const Stroke& stroke : Strokes) {
        const Json fields = {{"strokeName", stroke.name},
                             {"_pathPoints", {{stroke.fromX, stroke.fromY, 0}, {stroke.toX, stroke.toY, 0}}},
                             {"_pathSize", TubeWidth},
                             {"_pathColor", {0.16, 0.12, 0.1, 1}},
                             {"_guideColor", {0.85, 0.85, 0.85, 1}}};
        strokes.push_back({{"name", std::string("Stroke_") + stroke.name}, {"components", Json::array({Typed("WritingStroke", fields, id)})}});
        // The same number goes on the component and into the list, which keeps the strokes in
        // table order.
        ids.push_back(id++);
    }
    Json character = {{"name", "LegacyCharacter"},
                      {"components", Json::array({Typed("CharacterWriting", {{"DecoEffectType", "General02"}, {"_strocks", ids}}, Character)})},
                      {"children", strokes}};
    // The character is both a child here and, by its id 300, the lesson's custom writing.
    return {{"name", "LegacyWrite"},
            {"components", Json::array({Typed("WriteCharacterLesson", {{"_customWritings", {Character}}, {"writingType", "First"}})})},
            {"children", Json::array({character})}};
}

}  // namespace QuilloraContent
