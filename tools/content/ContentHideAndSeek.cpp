/*
 * Picks the words for a hide-and-seek round and writes its scene as prefab JSON. Hiders chooses
 * four entries from the dictionary, right and wrong in turn; Step turns such a list into bushes,
 * animals, a display place and a cell template. Entry i of the list gets animal i and bush i, so
 * the order of the list is the order along the ground. Objects and components refer to one another
 * by the numeric ids laid out in Step, so a changed id has to change wherever it is pointed at.
 */
#include "ContentHideAndSeek.h"

#include <set>

#include "ContentJson.h"
#include "ContentModularized.h"
#include "engine/text/Utf.h"

namespace QuilloraContent {
namespace {

using Json = ContentHideAndSeek::Json;

// Twemoji pictures are drawn on a 36-unit box.
Json Animal(const std::string& name, float size, int order, const std::set<std::string>& pictures) {
    // The scale is box units per world unit: a size of 1.5 gives 36 / 1.5 = 24, so the 36-unit box
    // comes out 1.5 wide. The fallback face below is drawn on the same box and so gets the same
    // size.
    if (pictures.count("Animals/" + name))
        return Typed("SvgPicture", {{"picture", {{"resource", "Pictures/Animals/" + name}}}, {"pixelsPerUnit", 36.0f / size}, {"sortingOrder", order}});
    const std::string face = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><circle cx="18" cy="18" r="17" fill="#f5c26b"/>)"
                             R"(<circle cx="12" cy="15" r="2.5" fill="#3b2a1a"/><circle cx="24" cy="15" r="2.5" fill="#3b2a1a"/>)"
                             R"(<path d="M 11 23 Q 18 29 25 23" stroke="#3b2a1a" stroke-width="2" fill="none"/></svg>)";
    return ContentModularized::PictureComponent(face, 36.0f / size, order);
}

// A round bush, wider than the animal behind it.
Json Bush(float width, int order) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 150 100">)"
                            R"(<ellipse cx="40" cy="62" rx="38" ry="34" fill="#3f9b4a"/><ellipse cx="110" cy="62" rx="38" ry="34" fill="#3f9b4a"/>)"
                            R"(<ellipse cx="75" cy="44" rx="44" ry="40" fill="#4fb35a"/><ellipse cx="75" cy="78" rx="70" ry="22" fill="#3a8c43"/>)"
                            R"(<circle cx="52" cy="36" r="6" fill="#7fd08a"/><circle cx="98" cy="50" r="5" fill="#7fd08a"/></svg>)";
    // A width of 2.6 gives 150 / 2.6, about 57.7 units per world unit, which makes the 100-unit
    // height about 1.73.
    return ContentModularized::PictureComponent(svg, 150.0f / width, order);
}

// Splits by code point, not by byte: a Chinese character usually takes three bytes in UTF-8 and
// must stay whole to match a dictionary name.
std::vector<std::string> Split(const std::string& word) {
    std::vector<std::string> characters;
    for (const char32_t c : engine::Utf::CodePoints(word)) characters.push_back(engine::Utf::FromCodePoint(c));
    return characters;
}

}  // namespace

std::vector<ContentHideAndSeek::Hider> ContentHideAndSeek::Hiders(const std::string& character, const std::vector<std::string>& others,
                                                                  const TB::QL::CharacterDictionary& dictionary) {
    std::set<std::string> known;
    for (const auto& entry : dictionary.characters) known.insert(entry.CharacterName);
    // Words of two characters or more, every one of them shown from its strokes.
    const auto wordsWith = [&](const std::string& text, std::size_t count) {
        std::vector<std::string> found;
        for (const auto& word : dictionary.words) {
            const auto characters = Split(word.WordName);
            // Once `count` words are found the others are passed over, so the earliest matches in
            // dictionary order win.
            if (found.size() == count || characters.size() < 2) continue;
            bool all = true, has = false;
            for (const auto& c : characters) {
                all = all && known.count(c) > 0;
                has = has || c == text;
            }
            if (all && has) found.push_back(word.WordName);
        }
        while (found.size() < count) found.push_back(text);
        // The padding gives exactly `count` entries, which right[1] and front() below rely on.
        // With one match where two are wanted, the result is that word and then the bare
        // character.
        return found;
    };
    const auto right = wordsWith(character, 2);
    std::vector<std::string> wrong;
    // With fewer than two other characters a "?" fills the free place, so four hiders still come
    // out.
    for (std::size_t i = 0; i < 2; ++i) wrong.push_back(i < others.size() ? wordsWith(others[i], 1).front() : "?");
    return {{right[0], true}, {wrong[0], false}, {right[1], true}, {wrong[1], false}};
}

Json ContentHideAndSeek::Step(const std::vector<Hider>& hiders, const std::set<std::string>& pictures) {
    // The first group runs from 700 to 706, bushes use 720 to 753 and animals 760 to 792. The
    // cell's component sits at CellTemplate + 100 = 805, so no ranges meet.
    enum Ids { Activity = 700, Content, DisplayLayer, DisplayPose, WordPose, CellTemplate, CellGlyph, Covers = 720, Hiders_ = 760 };
    static const char* const animals[4] = {"Rabbit", "Cat", "Panda", "Dog"};
    Json covers = Json::array(), hiding = Json::array(), hiderIds = Json::array();
    // Both `animals` and CoverX have four entries; further hiders are dropped.
    for (std::size_t i = 0; i < hiders.size() && i < 4; ++i) {
        // Each bush owns a block of ten ids: for i = 2 the object is 740, its places 741 and 742,
        // and its CoverObject 743.
        const int cover = Covers + 10 * static_cast<int>(i), hidePos = cover + 1, outPos = cover + 2;
        const int hider = Hiders_ + 10 * static_cast<int>(i), checker = hider + 1, seeker = hider + 2;
        Json hidePoint = Object("HidePos", Json::array(), Json::array(), hidePos);
        // Relative to the bush: -1.7 - (-2.4) = 0.7 above it, which is the animal's own height in
        // the scene.
        hidePoint["transform"] = At(0, HideY - CoverY);
        Json outPoint = Object("OutPos", Json::array(), Json::array(), outPos);
        outPoint["transform"] = At(0, 2.6f);
        Json bush = Object("Bush" + std::to_string(i + 1),
                           Json::array({Bush(CoverWidth, 20), Typed("CoverObject", {{"HidePos", hidePos}, {"OutPos", outPos}}, cover + 3)}),
                           Json::array({hidePoint, outPoint}), cover);
        bush["transform"] = At(CoverX[i], CoverY);
        covers.push_back(bush);
        // Sorting order 10 draws the animal behind its bush at 20.
        Json animal = Object(std::string(animals[i]),
                             Json::array({Animal(animals[i], AnimalSize, 10, pictures), Typed("BoxCollider2D", {{"_size", {AnimalSize, AnimalSize}}}),
                                          Typed("TBRaycastReceiver"), Typed("TapChecker", {}, checker),
                                          Typed("HideObject", {{"Words", hiders[i].words}, {"IsCorrect", hiders[i].correct},
                                                               {"TheCoverObject", cover + 3}, {"tapChecker", checker}},
                                                seeker)}),
                             Json::array(), hider);
        animal["transform"] = At(CoverX[i], HideY);
        hiding.push_back(animal);
        // The activity's list takes the id of the HideObject component, not that of the animal
        // object.
        hiderIds.push_back(seeker);
    }
    // One cell of the word row: a card with the character drawn on it, above the scene.
    Json cell = Object("WordCell", Json::array({Typed("CharacterGridItem", {{"SVGCharacter", CellGlyph}}, CellTemplate + 100),
                                                 ContentModularized::SquarePicture(1.05f, "#e0883d", "#fffaf0", 40)}),
                       Json::array({Object("Glyph", Json::array({ContentModularized::GlyphCreator(0.9f, 41, CellGlyph)}))}), CellTemplate);
    // Inactive because it is the template that characterGridItemPrefab points at, not a cell of
    // the row.
    cell["active"] = false;
    Json pose = Object("DisplayPose", Json::array(), Json::array(), DisplayPose);
    pose["transform"] = {{"position", {0, DisplayY, 0}}, {"scale", {DisplayScale, DisplayScale, 1}}};
    Json word = Object("WordRow", Json::array(), Json::array(), WordPose);
    word["transform"] = At(0, WordY);
    Json display = Object("DisplayLayer", Json::array(), Json::array({pose, word}), DisplayLayer);
    Json content = Object("Scene", Json::array(),
                          Json::array({Object("Bushes", Json::array(), covers), Object("Hiders", Json::array(), hiding), display, cell}), Content);
    Json fields = {{"Content", Content}, {"hideObjectList", hiderIds}, {"displayLayer", DisplayLayer}, {"displayTransfrom", DisplayPose},
                   {"characterGridTransform", WordPose}, {"characterGridItemPrefab", CellTemplate + 100}};
    return Object("HideAndSeek", Json::array({Typed("HideAndSeekActivity", fields, Activity)}), Json::array({content}));
}

}  // namespace QuilloraContent
