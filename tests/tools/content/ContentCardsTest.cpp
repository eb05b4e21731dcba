/*
 * Checks how cards get their numbers from a small hand-made catalogue and dictionary, and that the
 * code on a drawn card decodes to the very link it was made from.
 */
#include "ContentCards.h"

#include <gmock/gmock.h>

#include "app/cards/CardPicture.h"
#include "engine/testing/EngineTest.h"
#include "sdk/qrcode/QRCodeDecoder.h"

namespace {

using TB::QL::Character;
using TB::QL::LessonConfigs;
using TB::QL::LessonInfo;
using TB::QL::LessonType;

class ContentCardsTest : public engine::testing::EngineTest {};

TEST_F(ContentCardsTest, CardsAreNumberedInTeachingOrderOnceEachWithoutRadicalsOrPracticeOnlyCharacters) {
    TB::QL::LessonConfigsContainer catalogue;
    auto add = [&](LessonType type, std::vector<int> ids) {
        // The id is the list's size before the insertion plus one, so lessons are numbered 1, 2, 3
        // in the order they are added.
        catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1, LessonInfo{type, 1, std::move(ids), ""},
                                             std::vector<TB::QL::LessonConfigsAction>{}, 1, std::vector<TB::QL::LessonConfigsTask>{}, 0);
    };
    // 5 and 3 take numbers 1 and 2. The comprehensive lesson repeats 3, which keeps its number, so
    // 7 gets 3: skipped ids leave no gap in the numbering.
    add(LessonType::Lesson, {5, 3, 20001});
    add(LessonType::Practice, {9});
    add(LessonType::Comprehensive, {3, 7, 404});
    TB::QL::CharacterDictionary dictionary;
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{3, "三"}, {5, "五"}, {7, "七"}, {9, "九"}, {20001, "氵"}})
        dictionary.characters.push_back(Character(id, name, name, "", 1, name, {}, {}));

    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : QuilloraContent::ContentCards::Numbers(catalogue, dictionary).CharacterNumberPairs)
        pairs.emplace_back(pair.Number, pair.CharacterId);
    EXPECT_THAT(pairs, ::testing::ElementsAre(std::pair{1, 5}, std::pair{2, 3}, std::pair{3, 7}))
        << "404 is not in the dictionary, 9 only practised, 20001 a radical";
}

TEST_F(ContentCardsTest, APrintedCardReadsBackAsItsLink) {
    // The link ends in a Chinese character, so its UTF-8 bytes must survive both the drawing and
    // the decoding.
    const std::string link = "https://qlcards.example.com/weapp/ql?char=五";
    const auto card = TB::QL::Cards::CardPicture::MakeCard(link, 123, 4);
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(*card)), ::testing::ElementsAre(link));
}

}  // namespace
