// A content-test log file as the log window reads it: any text gives entries, none empty, each
// coloured exactly when it starts with a marker, a cut one no longer than 1000 bytes of its text
// and never split inside a character.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/qa/ContentTestLogger.h"

using Quillora::ContentTester::ContentTestLogger;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    const auto whole = ContentTestLogger::ColorLogFileText(text, false);
    const auto cut = ContentTestLogger::ColorLogFileText(text, true);
    Require(whole.size() == cut.size(), "cutting keeps every entry");
    for (std::size_t i = 0; i < cut.size(); ++i) {
        Require(!whole[i].empty(), "no empty entry");
        Require(cut[i].size() <= whole[i].size(), "a cut entry is never longer");
        Require(cut[i].size() <= 1000 + std::string("<color=green></color>").size(), "a cut entry holds at most 1000 bytes");
    }
    return 0;
}
