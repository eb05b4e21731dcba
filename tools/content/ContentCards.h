#pragma once

#include <filesystem>
#include <string>

#include "app/cards/CharacterNumberDictionary.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"

namespace QuilloraContent {

// The printed character cards: their numbers (the characters of the main and comprehensive
// lessons in the order first taught, radicals left out) and their pictures with real QR codes of
// their card links. The same catalogue always gives the same bytes.
struct ContentCards {
    static TB::QL::Cards::CharacterNumberDictionary Numbers(const TB::QL::LessonConfigsContainer& catalogue,
                                                            const TB::QL::CharacterDictionary& dictionary);
    // Resources/Configs/CharacterNumberDictionary.json; in `pictures`, Card-NNN.png per card and
    // CardPhoto-NNN.jpg, card NNN = `photoNumber` as a camera sees it held up. Answers the cards.
    static int Write(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                     const std::filesystem::path& resources, const std::filesystem::path& pictures, const std::string& cardUrl,
                     int photoNumber);
};

}  // namespace QuilloraContent
