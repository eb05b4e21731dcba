// The parameter texts of custom behaviour actions: numbers and words are read in order, each
// number finite or the default, each word only Latin letters, and no word past the last.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/activities/CustomBehavior.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::QL::Core::CustomBehavior;
    const std::string text(quillora::fuzz::Text(data, size));

    // A number out of float range reads as the default and the later ones still read.
    constexpr float fallback = -12345.0f;
    for (int n = 0; n < 64; ++n) Require(std::isfinite(CustomBehavior::ParamNumber(text, n, fallback)), "a number read is finite");

    std::size_t letters = 0;
    int words = 0;
    for (; words < 64; ++words) {
        const std::string word = CustomBehavior::ParamWord(text, words);
        if (word.empty()) break;
        for (const char c : word) Require((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'), "a word is Latin letters");
        letters += word.size();
    }
    Require(letters <= text.size(), "words are parts of the text");
    if (words < 64) Require(CustomBehavior::ParamWord(text, words + 1).empty(), "nothing past the last word");
    Require(CustomBehavior::ParamNumber(text, -1, fallback) == fallback, "a negative index reads the default");
    return 0;
}
