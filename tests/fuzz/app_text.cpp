// The app's text helpers over outside text (content assets, the backend, saved logs): stored and
// tone-marked pinyin, numbers in Chinese words, the fixed text patterns, the dictionary's tables
// built from a fuzzed dictionary asset, and the logger's secret masking and session-log trimming.
// The first byte picks which.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "app/data/DigitToChnText.h"
#include "app/data/PinyinUtils.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/data/VowelToneEncodeTable.h"
#include "app/core/QLLogger.h"
#include "engine/core/Runtime.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

namespace {

// Splits at each '\n' and drops it, leaving any '\r' on its line. The text "a\n\nb\n" gives four
// lines: "a", "", "b" and "". Empty text gives a single empty line, so the result is never an
// empty list.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets a text that ends in '\n' yield its last, empty line. For "a\n" the second pass
    // has start 2, equal to the size; substr accepts that position and returns an empty view, and
    // the missing newline then ends the loop.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The shipped content, so the pinyin helpers work on the real tone table.
    static engine::Runtime* const runtime = [] {
        engine::RuntimeOptions options;
        options.contentPath = QUILLORA_SOURCE_DIR "/content";
        options.dataPath = quillora::fuzz::ScratchFolder() / "data";
        // Built on the first input and kept for the rest of the process. It is never deleted, so
        // its destructor does not run among those of other statics at exit.
        return new engine::Runtime(options);
    }();
    (void)runtime;
    // An empty input has no byte to choose with, and size - 1 below would wrap round to a huge
    // length.
    if (size == 0) return 0;
    const std::string_view text = quillora::fuzz::Text(data + 1, size - 1);
    using namespace TB::QL;

    // The remainder picks the helper, and in some cases the byte's top bit also sets a true or
    // false option. Byte 0x84 is 132, which leaves 0 and has the top bit set, so it runs the
    // pinyin case with the option true; byte 0x06 runs the same case with it false.
    switch (data[0] % 6) {
        case 0: {
            // The encoder's own output goes to the decoder, while the stored-pinyin reader gets
            // the raw text.
            const std::string encoded = VowelToneEncodeTable::EncodeVowel(text);
            (void)VowelToneEncodeTable::DecodeVowel(encoded);
            (void)VowelToneEncodeTable::DecodeStoredPinyin(text, (data[0] & 0x80) != 0);
            int toneIndex = 0;
            const int tone = VowelToneEncodeTable::GetTone(text, toneIndex);
            quillora::fuzz::Require(tone >= 0, "a tone is never negative");
            (void)VowelToneEncodeTable::String2Unicode(text);
            break;
        }
        case 1:
            (void)DigitToChnText::Convert(text, (data[0] & 0x80) != 0);
            break;
        case 2:
            (void)RegularExpressionHelper::GetIntArray(text);
            (void)RegularExpressionHelper::GetFloatArray(text);
            (void)RegularExpressionHelper::GetChineseArray(text);
            (void)RegularExpressionHelper::GetCharacterArray(text);
            (void)RegularExpressionHelper::GetEnglishArray(text);
            (void)RegularExpressionHelper::GetBoolArray(text);
            (void)RegularExpressionHelper::GetFileName(text);
            (void)RegularExpressionHelper::RemoveRichTextSymbols(text, (data[0] & 0x80) != 0);
            (void)RegularExpressionHelper::RemoveSizeFromRichText(text);
            // The first byte serves as the separator and the rest as the text to split: ",a,b"
            // splits "a,b" at ",". Being one byte, the separator can be a fragment of a longer
            // UTF-8 character. Empty text has no separator to offer, hence the check.
            if (!text.empty()) (void)RegularExpressionHelper::SplitStringBySymbol(text.substr(1), text.substr(0, 1));
            break;
        case 3: {
            CharacterDictionary assets;
            if (!engine::Json::FromJson(text, assets)) break;
            // The holder takes the lists by move, so assets must not be read after this.
            CharacterDictionaryHolder holder(std::move(assets.characters), std::move(assets.words));
            holder.InitializeImmediately();
            break;
        }
        case 4: {
            const std::string masked = QLLogger::MaskSecrets(text);
            // Masking twice changes nothing more.
            quillora::fuzz::Require(QLLogger::MaskSecrets(masked) == masked, "masking is idempotent");
            break;
        }
        // Remainder 5 lands here.
        default:
            (void)QLLogger::ProcessSavedLog(Lines(text));
            break;
    }
    return 0;
}
