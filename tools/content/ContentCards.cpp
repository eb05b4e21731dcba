/*
 * Numbers the characters taught by the lesson catalogue and turns that list into a JSON table and
 * one PNG per card. Numbers builds the list; Write calls it first and takes each card's number,
 * link, chapter and file name from its pairs, so the table and the pictures agree. Nothing is kept
 * between calls. A failed write, or a link that fits no QR code, ends the run with a
 * std::runtime_error and leaves the files already written in place.
 */
#include "ContentCards.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "app/cards/CardPicture.h"
#include "engine/io/AtomicFile.h"

namespace QuilloraContent {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    // The string is built from the whole byte range, so zero bytes inside a picture survive.
    if (!engine::AtomicFile::Write(path, std::string(bytes.begin(), bytes.end()), &error)) throw std::runtime_error(error);
}

// Pads the number to three digits: "Card", 7 and "png" give "Card-007.png". From 1000 on the
// number takes four digits.
std::string Numbered(const char* stem, int number, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "%s-%03d.%s", stem, number, extension);
    return name;
}

}  // namespace

TB::QL::Cards::CharacterNumberDictionary ContentCards::Numbers(const TB::QL::LessonConfigsContainer& catalogue,
                                                               const TB::QL::CharacterDictionary& dictionary) {
    TB::QL::Cards::CharacterNumberDictionary numbers;
    for (const auto& lesson : catalogue.lessonConfigs) {
        const auto type = lesson.MyLessonInfo.MyLessonType;
        if (type != TB::QL::LessonType::Lesson && type != TB::QL::LessonType::Comprehensive) continue;
        for (const int id : lesson.MyLessonInfo.CharacterIDArray) {
            // Leaves out ids the dictionary lacks. Write looks each pair up again and uses the
            // result without a test, so it depends on this.
            const bool known = std::any_of(dictionary.characters.begin(), dictionary.characters.end(),
                                           [id](const TB::QL::Character& character) { return character.ID == id; });
            const bool numbered = std::any_of(numbers.CharacterNumberPairs.begin(), numbers.CharacterNumberPairs.end(),
                                              [id](const auto& pair) { return pair.CharacterId == id; });
            if (!known || numbered || !TB::QL::CharacterDictionary::IsNotRadical(id)) continue;
            // The size before the push plus one, so the numbers run from 1 without gaps whatever
            // was skipped.
            numbers.CharacterNumberPairs.push_back({static_cast<int>(numbers.CharacterNumberPairs.size()) + 1, id});
        }
    }
    return numbers;
}

int ContentCards::Write(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                        const std::filesystem::path& resources, const std::filesystem::path& pictures, const std::string& cardUrl,
                        int photoNumber) {
    const auto numbers = Numbers(catalogue, dictionary);
    std::string error;
    std::filesystem::create_directories(resources / "Configs");
    if (!engine::AtomicFile::Write(resources / "Configs" / "CharacterNumberDictionary.json", engine::Json::ToJson(numbers), &error))
        throw std::runtime_error(error);
    std::filesystem::create_directories(pictures);
    for (const auto& pair : numbers.CharacterNumberPairs) {
        const auto character = std::find_if(dictionary.characters.begin(), dictionary.characters.end(),
                                            [&pair](const TB::QL::Character& c) { return c.ID == pair.CharacterId; });
        // Chapters of seven lessons, as the cards count them.
        int chapter = 1;
        for (const auto& lesson : catalogue.lessonConfigs) {
            const auto& ids = lesson.MyLessonInfo.CharacterIDArray;
            if (std::find(ids.begin(), ids.end(), pair.CharacterId) != ids.end()) {
                // The first lesson in the catalogue that lists the character decides: lesson 7
                // gives (7 - 1) / 7 + 1 = 1, lesson 8 gives 2.
                chapter = (lesson.ID - 1) / 7 + 1;
                break;
            }
        }
        const auto card = TB::QL::Cards::CardPicture::MakeCard(cardUrl + "?char=" + character->CharacterName, pair.Number, chapter);
        if (!card) throw std::runtime_error("the card link of " + character->CharacterName + " fits no QR code");
        WriteBytes(pictures / Numbered("Card", pair.Number, "png"), card->EncodeToPNG());
        // Numbers start at 1, so a photoNumber of 0, or one past the last card, writes no photo.
        if (pair.Number == photoNumber) {
            const auto photo = TB::QL::Cards::CardPicture::MakePhoto(*card, 17.0f, 0.55f, 1280, 720, 7);
            WriteBytes(pictures / Numbered("CardPhoto", pair.Number, "jpg"), photo.EncodeToJPG(90));
        }
    }
    return static_cast<int>(numbers.CharacterNumberPairs.size());
}

}  // namespace QuilloraContent
