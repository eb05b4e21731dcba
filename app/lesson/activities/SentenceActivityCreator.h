#pragma once

#include <string>
#include <vector>

#include "app/lesson/activities/SentenceGameCreator.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/text/Json.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace TB::QL::Lesson {

// Builds a series of sentence games in a content scene from sentence records: one copy of the
// game template per sentence (the template serves the first), its blanks and cards for the
// sentence's words, the blanks placed under their words, the words spaced out of the shown text
// and the cards spread along the bottom. Run by content tools. Main thread only.
class SentenceActivityCreator : public engine::Behaviour {
public:
    struct SentenceInfo {
        std::string text;
        engine::AssetRef sentencePicture;
        // The sentence's voice: the name of its sound entry, as the light-up plays it.
        std::string vo;
        std::vector<std::string> wordList;
        std::vector<std::string> jamList;
        std::vector<int> ignoreIndex;
        int line1Length = 0, line2Length = 0, sentenceLength = 1;
        std::vector<engine::Vector3> areasPosition;
        std::vector<int> wordsPosion;
    };

    std::vector<SentenceInfo> sentencesInfo;
    float oneCharOffset = 0.0f;
    float nextCharOffset = 0.0f;
    engine::Ref<engine::GameObject> sentencePrefab;
    std::vector<SentenceGameCreator*> sentences;

    void GenerateSentences();

    // The shown text: each backslash-n pair becomes a line break.
    static std::string ShownText(const std::string& text);
    // Lines and line lengths of the record's text, in characters.
    static void MeasureLines(SentenceInfo& info);
    // Each blank's place under its word (one entry per match) and its text index; the text's
    // character size scales the spacing.
    void SetAreasPosition(SentenceInfo& info, float characterSize, float lineSpacing) const;
    // Every word replaced by 9 spaces (one character) or 18 (longer).
    static std::string CreateSpace(const std::string& text, const std::vector<std::string>& words);
    // Local x of card l of n: evenly from -5 to 5; a single card stands in the middle.
    static std::vector<float> CardPositions(int count);

private:
    void ResetSentence();
    void SetSentenceInfo(engine::GameObject* game, std::size_t k);
    void SetAttachItem(std::size_t k);
    void AdjustTextMesh(engine::TextMesh* text, std::size_t k);
    // The card colour chain at "LogicPart/ChangeCardsColor" of the game: one delayed action per
    // word, each turning its card's texts when the reading voice reaches the word.
    void SetReadCardColorDelay(engine::GameObject* game, std::size_t k);
    void RandomCardsPosition(std::size_t k);

    ENGINE_FIELDS(sentencesInfo, oneCharOffset, nextCharOffset, sentencePrefab)
};

ENGINE_JSON_RECORD(SentenceActivityCreator::SentenceInfo, text, sentencePicture, vo, wordList, jamList, ignoreIndex)

}  // namespace TB::QL::Lesson
