// The ".po" language file parser and its escape rules.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"
#include "engine/text/Utf.h"

namespace {

// The key as a msgid line writes it: backslashes, quotes and line breaks escaped.
std::string EscapedKey(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (c == '\\' || c == '"') out.push_back('\\');
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out.push_back(c);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using Parser = TB::Base::TBBaseLanguageFileParser;
    const auto text = quillora::fuzz::Text(data, size);

    Parser::Table table;
    std::vector<Parser::Problem> problems;
    Parser::Parse(text, table, problems);
    for (const auto& [key, value] : table) {
        Require(!engine::Utf::IsBlank(value), "blank texts are not stored");
        // Whatever a key holds once its escapes are resolved, the key written back escaped reads as itself.
        Parser::Table again;
        std::vector<Parser::Problem> againProblems;
        Parser::Parse(std::string(Parser::PrefixMsgId) + EscapedKey(key) + "\"\nmsgstr \"x\"\n", again, againProblems);
        Require(againProblems.empty() && again.size() == 1 && again.begin()->first == key, "an escaped key reads back as itself");
    }
    for (const auto& problem : problems) {
        Require(problem.line >= 1, "problems name a line");
        Require(problem.message.size() < 1000, "problem messages are short");
    }

    std::string out;
    std::string error;
    if (!Parser::TryUnescape(text, out, error)) Require(!error.empty(), "an escape error says why");
    return 0;
}
