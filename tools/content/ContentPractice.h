#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The practice lessons: the shared intro, each practice's games and ending as sector templates,
// the pictures of cakes and pipings and the practice sound list.
struct ContentPractice {
    struct File {
        std::string path;  // the resource path, without the file suffix for templates
        std::string text;
    };
    // The later practices of odd index (3, 5, ...) play the candy chain, the others the cake chain.
    static constexpr bool PlaysCandyChain(int lessonIndex) { return lessonIndex >= 3 && lessonIndex % 2 == 1; }
    // The shared intro sector.
    static File Intro();
    // The game and ending sectors of the practice of that index, over its distinct characters.
    static std::vector<File> Sectors(int lessonIndex);
    // Pictures (full file paths under Resources/) and the sound list with its entries.
    static std::vector<File> Assets();

    // The practice touch scripts count from the practice intro's start line (`IntroLine`), so a run
    // whose downloads end late plays them the same; every time below is in seconds after that line.
    static constexpr const char* IntroLine = "activity Intro (PracticeIntro) started";

    // A touch script that plays practice 1 at 1280 x 800 (see its header for the plan): from
    // `jamStart` each piping in turn is held over every cake; from `decoratingStart` to
    // `decoratingEnd` the three decorations are dragged onto the cake in turn, again and again.
    struct ScriptOptions {
        float jamStart = 19.5f;
        float decoratingStart = 60.0f;
        float decoratingEnd = 103.0f;
    };
    static std::string TouchScript(const ScriptOptions& options);
    // A touch script that plays practice 2's cake chain at 1280 x 800 with --seed 7 (see its
    // header): each game's drags from its start time on.
    struct ChainOptions {
        float food = 18.5f;
        float bakeware = 26.5f;
        float piping = 65.5f;
        float jam = 101.5f;
        float decoratingStart = 144.0f;
        float decoratingEnd = 161.0f;
        float feeding = 165.0f;
    };
    static std::string ChainScript(const ChainOptions& options);
    // A touch script that plays practice 3's candy chain at 1280 x 800 with --seed 7 (see its
    // header): each game's drags from its start time on.
    struct CandyOptions {
        float shaping = 18.0f;
        float inject = 57.0f;
        float decoratingStart = 97.0f;
        float decoratingEnd = 111.5f;
        float feedingFirst = 113.0f;
        float feedingSecond = 131.0f;
    };
    static std::string CandyScript(const CandyOptions& options);
    // A card for each word of the dictionary, under the word-picture address of the built-in pack
    // ("CharacterAssets/WordVisualAssets/Lesson Pack In ipa/Words_" + word): the word's text.
    static std::vector<File> WordCards(const std::vector<std::string>& words);
    static constexpr const char* WordCardFolder = "CharacterAssets/WordVisualAssets/Lesson Pack In ipa/";

    // World places of the jam game, for the touch script: pipings on y = PipingY, cakes on
    // y = CakeY, both at x = (i - 2) * Spacing; a piping's nozzle stands NozzleDrop below it.
    static constexpr float PipingY = 2.4f;
    static constexpr float CakeY = -2.2f;
    static constexpr float Spacing = 2.5f;
    static constexpr float NozzleDrop = 1.3f;
    // The decorating rounds: the cake at (0, DecoratedCakeY), three decorations on y = DecorationY at
    // x = (i - 1) * DecorationSpacing.
    static constexpr float DecoratedCakeY = -1.6f;
    static constexpr float DecorationY = 2.3f;
    static constexpr float DecorationSpacing = 3.5f;
    // The later practices' cake chain: food materials on y = FoodY at FoodX(i) and the bowl; the
    // oven slots on y = SlotY over the moulds (on CakeY, spaced as the cakes); three guests on
    // y = GuestY at GuestX(i), their cakes under them on FoodY.
    static constexpr float FoodY = -2.6f;
    static constexpr float FoodX(int i) { return -4.5f + 3.0f * static_cast<float>(i); }
    static constexpr float BowlX = 2.5f;
    static constexpr float BowlY = 1.4f;
    static constexpr float SlotY = 1.6f;
    static constexpr float GuestY = 1.4f;
    static constexpr float GuestX(int i) { return -4.0f + 4.0f * static_cast<float>(i); }
};

}  // namespace QuilloraContent
