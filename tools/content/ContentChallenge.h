#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace QuilloraContent {

// The challenge lessons' content: the one sector every challenge plays (review time, the
// question board, the ending) and the question templates the board's question types load,
// each three rounds: connect words drags word halves back onto their cards, the sentence ones
// drag the missing character (or its pinyin) into a sentence, the others are "hear the pinyin,
// tap its character" on the tap kit.
class ContentChallenge {
public:
    using Json = nlohmann::ordered_json;
    struct File {
        std::string path;  // the resource path
        std::string key;   // the addressable key it is found by
        std::string text;
    };

    // Screen places (1280 x 800, pixels from the bottom-left) a touch script taps.
    static constexpr float StartButtonY = -4.25f;
    // Review time's cards: a chapter's twenty in four rows of five, `ReviewSpacing` apart and
    // centred on the height mirrored from the middle anchor's, between the title and the button.
    static constexpr float ReviewTitleY = 4.45f, ReviewTopY = 3.2f, ReviewMiddleY = -0.2f, ReviewSpacing = 1.85f;
    static constexpr float SlotY = 0.3f;
    static constexpr float SlotX[5] = {-5.2f, -2.6f, 0.0f, 2.6f, 5.2f};
    static constexpr float AnswerY = -1.6f;
    static constexpr float AnswerX[3] = {-3.2f, 0.0f, 3.2f};
    static constexpr float ExitX = 2.4f, ReplayX = -2.4f, ButtonsY = -3.3f;
    // Connect words: the card column between these heights, the word halves on a row below.
    static constexpr float ConnectTop = 2.6f, ConnectBottom = -0.4f, ConnectRowY = -3.0f, ConnectRowHalfWidth = 4.0f;

    // Sentence questions: the sentence on this line, the cards on the row below.
    static constexpr float SentenceY = 1.0f, SentenceCardY = -1.0f, SentenceDropWidth = 13.0f;

    static std::vector<File> Build();
    // The configuration of a main lesson's characters' sentences (one to fill with the character,
    // one by its pinyin) and each character's sentence assets, which the sentence questions of
    // the challenges read.
    static std::vector<File> SentenceConfigs(int lessonIndex, const std::vector<std::string>& characters);
    // A challenge lesson's configuration: a teaching-board picture per character, in the lesson's
    // order, the character's own picture of the set (`pictures`, names as "Characters/日"), none
    // for a character the set has no picture of.
    static File ChallengeConfig(int lessonIndex, const std::vector<std::string>& characters, const std::set<std::string>& pictures);
    // The description voices of the words review time's pages show (a character's first three)
    // for a first-chapter challenge, which asks for them in the chapter's pack: silent records,
    // as the sample has no descriptions yet. `path` is the record's resource path.
    static std::vector<File> DescriptionVoices(const std::vector<std::string>& words);
};

}  // namespace QuilloraContent
