#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "app/lesson/activities/ReadingTaggingAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace engine {
class TextMesh;
}

namespace TB::QL::Lesson {

// Colours a sentence character by character while it is read (karaoke): each character that is
// neither punctuation nor a space turns `color` in its turn, timed by the reading tags when the
// content has them, else spread evenly over the sentence's voice, else every
// defaultIntervalTime. Punctuation and spaces keep their place and are coloured with the text
// before them. Plays once per turn in its chain, then passes control on. Main thread only.
class ReadingProgressDisplay : public Core::TapInteractListener {
public:
    static constexpr char32_t punctuationList[] = {U',', U'.', U'，', U'。', U'!', U'！', U'?', U'？'};
    static constexpr const char* colorFormat = "<color=\"#{0}\">{1}</color>";

    // Reading time tags, in seconds from the start of the play; absent when the voice has none.
    std::optional<ReadingTaggingAsset> readingTagging;
    // The sentence's voice, by sound name: times the characters when there are no tags.
    std::string voiceSentence;
    // The text meshes of the sentence, in reading order.
    std::vector<engine::TextMesh*> textList;
    std::string color = "FF0000";
    float delay = 0.0f;
    float defaultIntervalTime = 0.5f;

    // The characters that are coloured, over all meshes in order (for content tools).
    std::vector<std::string> charList;
    void init();

    static bool IsPunctuation(char32_t character);
    // Whether the character turns colour: neither punctuation nor a space.
    static bool IsColoured(char32_t character) { return character != U' ' && !IsPunctuation(character); }
    // The text with its first `count` characters coloured, the rest as it was.
    static std::string ColouredText(const std::string& colour, const std::vector<char32_t>& text, std::size_t count);

    void DoPlay();
    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override { DoPlay(); }

private:
    engine::Routine Play();
    float Interval(int colouredCount) const;

    engine::Coroutine playCoroutine;

    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, readingTagging, voiceSentence, textList, color, delay, defaultIntervalTime)
};

}  // namespace TB::QL::Lesson
