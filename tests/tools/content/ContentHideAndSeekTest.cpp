/*
 * Checks which words the four hiders carry, over a small dictionary whose characters and words
 * each case chooses.
 */
#include "ContentHideAndSeek.h"

#include <gtest/gtest.h>

namespace {

using QuilloraContent::ContentHideAndSeek;

// Takes the characters as one string and cuts it every three bytes, the UTF-8 length of each
// character used here; a one-byte letter would shift every later cut. Characters and words are
// numbered separately, both from 1.
TB::QL::CharacterDictionary Dictionary(const std::string& characters, const std::vector<std::string>& words) {
    TB::QL::CharacterDictionary dictionary;
    int id = 1;
    for (std::size_t i = 0; i < characters.size(); i += 3) {
        TB::QL::Character character;
        character.ID = id++;
        character.CharacterName = characters.substr(i, 3);
        dictionary.characters.push_back(character);
    }
    id = 1;
    for (const auto& word : words) dictionary.words.push_back({id++, word, {}});
    return dictionary;
}

// The hiders' words: two with the character, one of each other character, only words whose every
// character can be drawn, and the character alone when it has no such word.
TEST(ContentHideAndSeekTest, HidersCarryWordsWithTheCharacterAndWordsOfTheOthers) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::vector<std::string> expected;  // right, wrong, right, wrong
    };
    // 王 is not among the dictionary's characters, which rules out 女王 and 手王. In the last case 女
    // has one word and 目 none, so the third and fourth hiders fall back to the bare characters.
    const std::vector<Case> cases = {
        {"words of known characters", {"女人", "左手", "女儿", "目下"}, {"女人", "左手", "女儿", "目下"}},
        {"a word with an unknown character is passed over", {"女王", "女人", "手王", "左手", "女儿", "目下"}, {"女人", "左手", "女儿", "目下"}},
        {"a single character is no word", {"女", "女人", "手", "左手", "目下", "女儿"}, {"女人", "左手", "女儿", "目下"}},
        {"too few words: the character alone", {"女人", "下手"}, {"女人", "下手", "女", "目"}},
    };
    const std::vector<bool> correct = {true, false, true, false};
    for (const auto& c : cases) {
        const auto hiders = ContentHideAndSeek::Hiders("女", {"手", "目"}, Dictionary("女人儿手左目下", c.words));
        ASSERT_EQ(hiders.size(), 4u) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(hiders[i].words, c.expected[i]) << c.name << ", hider " << i;
            EXPECT_EQ(hiders[i].correct, correct[i]) << c.name << ", hider " << i;
        }
    }
}

}  // namespace
