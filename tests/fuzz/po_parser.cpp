// The ".po" language file parser and its escape rules.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"
#include "engine/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using Parser = TB::Base::TBBaseLanguageFileParser;
    const auto text = quillora::fuzz::Text(data, size);

    Parser::Table table;
    std::vector<Parser::Problem> problems;
    Parser::Parse(text, table, problems);
    for (const auto& [key, value] : table) Require(!engine::Utf::IsBlank(value), "blank texts are not stored");
    for (const auto& problem : problems) {
        Require(problem.line >= 1, "problems name a line");
        Require(problem.message.size() < 1000, "problem messages are short");
    }

    std::string out;
    std::string error;
    if (!Parser::TryUnescape(text, out, error)) Require(!error.empty(), "an escape error says why");
    return 0;
}
