#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The interactive steps of a lesson sector, in a row below its board: tap the sector's character
// among others of the lesson (a tap activity), then drag its picture onto it past a distractor
// (an attach activity). Each row shows only while its step runs. Every tap object and area is a
// card showing its character from its stroke outlines; the picture is the character's own from
// the picture set when it has one, else a card of the character in the picture colours; the
// distractor is one of the set's items (a star card without them).
struct ContentActivities {
    using Json = nlohmann::ordered_json;
    // Lessons from the second on tap and drag before each writing, and read their first
    // sector's character aloud after it.
    static bool HasKit(int lessonIndex) { return lessonIndex > 1; }
    // World positions of the row's three places, left to right, on y = RowY.
    static constexpr float RowY = -3.0f;
    static constexpr float PlaceX[3] = {-3.0f, 0.0f, 3.0f};
    // Where the own character stands in the tap row: the sector's index, turned through the places.
    static std::size_t TapPlace(std::size_t own) { return (own + 1) % 3; }
    // The drag row: the picture, the distractor and the area, left to right.
    static constexpr std::size_t PicturePlace = 0, DistractorPlace = 1, AreaPlace = 2;
    // The items of the picture set a distractor is chosen from, by the sector's index.
    static constexpr const char* DistractorItems[] = {"Apple", "Balloon", "Book", "Car", "Gift", "Pencil", "Star"};

    // The pictures of the content there are ("Characters/日", "Items/Apple": under Resources/Pictures).
    using PictureNames = std::set<std::string>;
    static PictureNames FindPictures(const std::string& picturesFolder);

    // A card of a character drawn from its strokes, `size` world units wide, in drawing order
    // `order` (its glyph one above); with `id`, the card's object takes it. A card of one of the
    // set's pictures; without the picture, the character in the picture colours.
    static Json CharacterCard(const std::string& character, float size, int order, int id = 0);
    static Json PictureCard(const std::string& picture, const std::string& character, float size, int order, const PictureNames& pictures);

    static Json TapStep(const std::vector<std::string>& characters, std::size_t own);
    static Json AttachStep(const std::string& character, std::size_t own, const PictureNames& pictures);
};

}  // namespace QuilloraContent
