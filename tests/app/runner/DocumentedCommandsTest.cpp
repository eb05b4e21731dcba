// Every command the README and the guides in docs/ show is one the runner accepts: each is
// found in the markdown, its app part handed to the runner's --check-options, and its own
// options before "--" checked against the options scripts/run's help lists. A renamed flag or a
// bad value in the documentation fails here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/QuilloraRunner.h"

namespace {

// The build sets this to the repository root, so the paths below do not depend on the folder the
// tests are started from.
const std::filesystem::path Source = QUILLORA_SOURCE_DIR;

// Reads the bytes unchanged, which the search for the UTF-8 ellipsis relies on. A file that cannot
// be opened gives an empty string and no error, so callers have to notice missing content
// themselves.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shell command line split into its words, one list per simple command (split at ";", "|",
// "&&" and redirections, which end a command here). Quotes and backslashes are taken as the
// shell takes them; a variable or a command substitution becomes a placeholder path, as
// "--data-dir $data" names some folder. `incomplete` says the text holds an ellipsis: part of
// the command left out, so there is nothing to check.
struct ShellWords {
    std::vector<std::vector<std::string>> commands;
    bool incomplete = false;
};

ShellWords SplitShellWords(const std::string& text) {
    ShellWords result;
    // The last list is the one being filled, and both lambdas call back() on it, so there must be
    // a list from the start.
    result.commands.emplace_back();
    std::string word;
    // Kept apart from `word` because a quoted empty argument is still a word: '' leaves `word`
    // empty but sets this flag.
    bool inWord = false;
    const auto endWord = [&] {
        if (inWord) result.commands.back().push_back(word);
        word.clear();
        inWord = false;
    };
    const auto endCommand = [&] {
        endWord();
        // A new list opens only after a command that has words. "&&" arrives here as two single
        // "&" characters, and the second finds an empty list and adds nothing.
        if (!result.commands.back().empty()) result.commands.emplace_back();
    };
    // "$name", "${name}" or "$(...)" at `i`: the placeholder, `i` moved past it.
    const auto substitution = [&text](size_t& i) {
        size_t j = i + 1;
        std::string name;
        if (j < text.size() && (text[j] == '(' || text[j] == '{')) {
            const char close = text[j] == '(' ? ')' : '}';
            const size_t end = text.find(close, j);
            name = text.substr(j + 1, end == std::string::npos ? std::string::npos : end - j - 1);
            // Without a closing bracket the rest of the text is taken as the name, and `i` ends at
            // the text's size, which stops the caller's loop.
            j = end == std::string::npos ? text.size() : end + 1;
        } else {
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) name += text[j++];
        }
        i = j;
        std::string safe;
        // Characters other than letters and digits become "-", so the placeholder stays one plain
        // path: "$(mktemp -d)" gives "/tmp/quillora-docs-mktemp--d".
        for (const char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        return "/tmp/quillora-docs-" + safe;
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Only sets the flag and consumes nothing: the three bytes then go into the current word
        // like other characters, so the word list still shows the ellipsis.
        if (text.compare(i, 3, "\xE2\x80\xA6") == 0) result.incomplete = true;
        if (c == ' ' || c == '\t' || c == '\n') {
            endWord();
            ++i;
        } else if (c == '#' && !inWord) {
            // "#" starts a comment only where a word could start. In "a#b" it is an ordinary
            // character and stays in the word.
            break;
        } else if (c == ';' || c == '|' || c == '&' || c == '<' || c == '>') {
            endCommand();
            // A redirection's target is not a word of the command.
            if (c == '<' || c == '>') {
                while (i < text.size() && text[i] != ';' && text[i] != '|' && text[i] != '&') ++i;
            } else {
                ++i;
            }
        } else if (c == '\'') {
            const size_t end = text.find('\'', i + 1);
            // Nothing is special between single quotes, so the text is copied as it is, up to the
            // closing quote or, if there is none, to the end.
            word += text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            inWord = true;
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '"') {
            inWord = true;
            for (++i; i < text.size() && text[i] != '"';) {
                // Inside double quotes a backslash escapes only these four characters. Before
                // another one, as in "a\n", both the backslash and the letter are kept.
                if (text[i] == '\\' && i + 1 < text.size() && std::string("\"\\$`").find(text[i + 1]) != std::string::npos) {
                    word += text[i + 1];
                    i += 2;
                } else if (text[i] == '$') {
                    // `substitution` moves `i` itself, so this branch must not advance it again.
                    word += substitution(i);
                } else {
                    word += text[i++];
                }
            }
            // Steps over the closing quote. If the quote was never closed, `i` ends one past the
            // size, and the loop's "<" test still stops there.
            ++i;
        } else if (c == '\\' && i + 1 < text.size()) {
            word += text[i + 1];
            inWord = true;
            i += 2;
        } else if (c == '$') {
            word += substitution(i);
            inWord = true;
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    endCommand();
    // Closing a command that has words opens an empty list after it, which is dropped here. Blank
    // text therefore gives no commands at all.
    if (result.commands.back().empty()) result.commands.pop_back();
    return result;
}

// A command found in a markdown file: where it stands and its words from the program on.
struct DocumentedCommand {
    std::string where;  // FILE:LINE
    // The whole code line or span, kept for the failure message, while `words` holds only the one
    // command found in it.
    std::string text;
    std::vector<std::string> words;
    bool incomplete = false;
};

bool IsScriptsRun(const std::string& word) { return word == "scripts/run" || word == "./scripts/run"; }

bool IsAppBinary(const std::string& word) {
    // At least one folder must stand between build/ and the binary: "build/test/app/quillora"
    // matches, "build/quillora" does not.
    static const std::regex binary(R"(^(\./)?build/[^ ]*/quillora$)");
    return std::regex_match(word, binary);
}

// The commands of one piece of markdown text: code lines (fenced or indented, a trailing
// backslash joining the next line) and inline code spans (a paragraph's spans may run over a
// line break) that hold scripts/run or the app binary.
std::vector<DocumentedCommand> FindCommands(const std::string& name, const std::string& markdown) {
    std::vector<std::string> lines;
    std::istringstream in(markdown);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::vector<DocumentedCommand> found;
    const auto consider = [&](const std::string& text, size_t line) {
        const ShellWords split = SplitShellWords(text);
        for (const auto& words : split.commands) {
            // Words before the program, such as a variable assignment, are skipped. Commands that
            // name neither program are dropped, as "data=$(mktemp -d)" is in "data=$(mktemp -d);
            // scripts/run".
            const auto start = std::find_if(words.begin(), words.end(),
                                            [](const std::string& w) { return IsScriptsRun(w) || IsAppBinary(w); });
            if (start == words.end()) continue;
            // `line` counts from 0 and the report from 1. The ellipsis flag belongs to the whole
            // text, so it marks each command found in it.
            found.push_back({name + ":" + std::to_string(line + 1), text, {start, words.end()}, split.incomplete});
        }
    };
    bool fenced = false;
    std::string paragraph;
    size_t paragraphLine = 0;
    const auto endParagraph = [&] {
        // "[^`]" also matches a newline, which lets a span run over a line break. The word
        // splitter then treats that newline as a blank.
        static const std::regex span("`([^`]+)`");
        for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), span), end; it != end; ++it)
            consider((*it)[1].str(), paragraphLine);
        // Emptying the paragraph also matters to the loop below, which takes an indented line as
        // code only while no paragraph is open.
        paragraph.clear();
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("```", 0) == 0) {
            // A fence may follow a paragraph with no blank line between, so the paragraph's spans
            // are handled first.
            endParagraph();
            fenced = !fenced;
            continue;
        }
        const bool indented = line.rfind("    ", 0) == 0 || line.rfind("\t", 0) == 0;
        // An indented line inside an open paragraph continues that paragraph, as in a wrapped list
        // item, and only its inline spans count.
        if (fenced || (indented && paragraph.empty())) {
            std::string command = line;
            const size_t first = i;
            while (!command.empty() && command.back() == '\\' && i + 1 < lines.size()) command.back() = ' ', command += lines[++i];
            consider(command, first);
            continue;
        }
        if (line.find_first_not_of(" \t") == std::string::npos || line.rfind("|", 0) == 0) {
            endParagraph();
            if (line.rfind("|", 0) == 0) {
                // Each table row is handled as a paragraph of its own. Its commands get the row's
                // own line number, and a stray backtick cannot pair with one in another row.
                paragraph = line;
                paragraphLine = i;
                endParagraph();
            }
            continue;
        }
        if (paragraph.empty()) paragraphLine = i;
        paragraph += line + "\n";
    }
    // Text that ends without a blank line still has its last paragraph open here.
    endParagraph();
    return found;
}

// scripts/run's own options as its help lists them: each with the values it takes, if any
// ("Global|China": one of those; "N" or "S": a number).
std::map<std::string, std::string> ScriptsRunOptions() {
    const std::string script = ReadText(Source / "scripts/run");
    const size_t start = script.find("cat <<'USAGE'");
    // The newline before USAGE keeps this from matching the opening line, where the word stands in
    // quotes. If the opening line is not found, substr below throws std::out_of_range.
    const size_t end = script.find("\nUSAGE\n", start);
    std::istringstream usage(script.substr(start, end - start));
    std::map<std::string, std::string> options;
    bool inOwn = false;
    // Two spaces must separate an option from its description. With one space, the next word is
    // read as the option's value: "  -x, --name N  text" gives both "-x" and "--name" the value
    // "N".
    static const std::regex option(R"(^  (?:(-[a-z]), )?(--[a-z-]+)(?: ([^ ]+))?(?:  |$))");
    for (std::string line; std::getline(usage, line);) {
        // Only the block from this heading to the next blank line counts, so options listed
        // elsewhere in the help are not taken for the script's own.
        if (line.rfind("Options of scripts/run", 0) == 0) inOwn = true;
        else if (line.empty()) inOwn = false;
        std::smatch match;
        if (!inOwn || !std::regex_search(line, match, option)) continue;
        // A group that did not match converts to an empty string, which stands for an option
        // without a value.
        options[match[2]] = match[3];
        if (match[1].matched) options[match[1]] = match[3];
    }
    return options;
}

// Why scripts/run would not take its own options `own` (empty: it would).
std::string CheckScriptsRunOptions(const std::vector<std::string>& own, const std::map<std::string, std::string>& known) {
    static const std::regex number(R"(^-?[0-9]+(\.[0-9]+)?$)");
    for (size_t i = 0; i < own.size(); ++i) {
        const auto option = known.find(own[i]);
        if (option == known.end()) return "scripts/run has no option " + own[i] + " (its help lists its own options; the app's go after --)";
        if (option->second.empty()) continue;
        // Moves on to the value, so that it is not read as an option next and may begin with a
        // dash, as in "--fail-downloads -1". From here own[i - 1] is the option.
        if (++i == own.size()) return own[i - 1] + " needs a value (" + option->second + ")";
        const std::string& metavar = option->second;
        if (metavar.find('|') != std::string::npos) {
            // Bars around both sides make this a whole-word match: "|Global|China|" contains
            // "|China|" but not "|Chin|".
            if (("|" + metavar + "|").find("|" + own[i] + "|") == std::string::npos)
                return own[i - 1] + " takes " + metavar + ", not " + own[i];
        } else if (!std::regex_match(own[i], number)) {
            return own[i - 1] + " takes a number, not " + own[i];
        }
    }
    return {};
}

// What the runner's --check-options answers for these app options: empty when it accepts them.
// Relative paths in the documentation are the repository's, so the check runs there.
std::string CheckAppOptions(std::vector<std::string> args) {
    args.insert(args.begin(), {"quillora", "--check-options"});
    std::vector<const char*> argv;
    // These pointers refer to the strings in `args`, so `args` must not change between here and
    // the call to Main.
    for (const auto& arg : args) argv.push_back(arg.c_str());
    const auto previous = std::filesystem::current_path();
    // The working directory belongs to the whole test process, so the previous one is put back
    // after the call.
    std::filesystem::current_path(Source);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = TB::QL::QuilloraRunner::Main(static_cast<int>(argv.size()), argv.data());
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::filesystem::current_path(previous);
    // Output on stderr counts as a refusal even with exit code 0, while output on stdout alone
    // does not.
    if (code == 0 && err.empty()) return {};
    return "exit code " + std::to_string(code) + ": " + err + out;
}

// Why the documented command would not run as written (empty: it would).
std::string CheckCommand(const DocumentedCommand& command, const std::map<std::string, std::string>& scriptsRunOptions) {
    if (command.incomplete) return "an ellipsis stands for part of the command: write it whole";
    const auto& words = command.words;
    if (IsAppBinary(words.front())) return CheckAppOptions({words.begin() + 1, words.end()});
    // Without "--" this is the end of the words, so the range checked next holds all of the
    // script's options in either case.
    const auto dashes = std::find(words.begin() + 1, words.end(), "--");
    if (std::string own = CheckScriptsRunOptions({words.begin() + 1, dashes}, scriptsRunOptions); !own.empty()) return own;
    // This return must come before the code below, which steps past "--" and would otherwise step
    // past the end of the words.
    if (dashes == words.end()) return {};
    // scripts/run gives the app the repository's content folder.
    std::vector<std::string> app = {"--content", (Source / "content").string()};
    app.insert(app.end(), dashes + 1, words.end());
    return CheckAppOptions(app);
}

std::vector<std::filesystem::path> DocumentationFiles() {
    std::vector<std::filesystem::path> files = {Source / "README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(Source / "docs"))
        if (entry.path().extension() == ".md") files.push_back(entry.path());
    // The directory iterator gives no fixed order, so sorting keeps the order of failures the same
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DocumentedCommandsTest, TheMarkdownsCommandsAreFoundWholeInCodeLinesAndInlineSpans) {
    const std::string markdown =
        "Play it:\n"
        "\n"
        "    scripts/run -- --frames 2 \\\n"
        "        --seconds 3\n"
        "\n"
        "```\n"
        "scripts/run --offline -- --log-level none   # a comment, not words\n"
        "```\n"
        "\n"
        "Inline, `scripts/run -- --console \"12:Lesson.Skip force\"\n"
        "--frames 5` runs over a line break; `build/test/app/quillora --validate-content` too, and\n"
        "`data=$(mktemp -d); scripts/run -- --data-dir $data` finds its folder. Not `--frames 2` alone,\n"
        "nor `tools/content --trace-script x`.\n"
        "\n"
        "| flag | example |\n"
        "|---|---|\n"
        "| `--seed N` | `scripts/run -- --seed 7 --deep-link-url 'a b'` |\n"
        "\n"
        "`scripts/run --stall-downloads 3 -- \xE2\x80\xA6` leaves part out.\n";
    const auto found = FindCommands("sample.md", markdown);
    std::vector<std::vector<std::string>> words;
    for (const auto& command : found) words.push_back(command.words);
    const std::vector<std::vector<std::string>> expected = {
        {"scripts/run", "--", "--frames", "2", "--seconds", "3"},
        {"scripts/run", "--offline", "--", "--log-level", "none"},
        {"scripts/run", "--", "--console", "12:Lesson.Skip force", "--frames", "5"},
        {"build/test/app/quillora", "--validate-content"},
        {"scripts/run", "--", "--data-dir", "/tmp/quillora-docs-data"},
        {"scripts/run", "--", "--seed", "7", "--deep-link-url", "a b"},
        {"scripts/run", "--stall-downloads", "3", "--", "\xE2\x80\xA6"},
    };
    EXPECT_EQ(words, expected);
    // Stops the test on a wrong count, because the checks below index into `found`.
    ASSERT_EQ(found.size(), expected.size());
    EXPECT_EQ(found[0].where, "sample.md:3");
    // A span is reported at the first line of its paragraph, here the one that starts with
    // "Inline".
    EXPECT_EQ(found[2].where, "sample.md:10");
    EXPECT_TRUE(found.back().incomplete);
}

TEST(DocumentedCommandsTest, TheCheckPrintsNothingForACommandLineThatRunsAndTheReasonForOneThatDoesNot) {
    const std::string content = (Source / "content").string();
    const std::string unmade = (std::filesystem::temp_directory_path() / "quillora-check-options-unmade").string();
    struct Case {
        std::vector<std::string> args;
        const char* reason;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {{"--content", content, "--data-dir", unmade, "--headless", "--stepped-clock", "--scene", "Lesson", "--lesson", "1",
          "--touch-script", "docs/lesson-1-trace.txt", "--dialog-answer", "no,yes"},
         ""},
        {{"--content", content, "--frames", "-1"}, "is not a whole number from 0 to"},
        {{"--content", content, "--lesson", "1"}, "--lesson requires --scene"},
        {{"--content", content, "--scene", "MiniGame", "--lesson", "1"}, "give --scene Lesson"},
        {{"--content", content, "--touch-script", "docs/no-such-script.txt"}, "--touch-script"},
        {{"--content", content, "--fresh-data-dir", "--data-dir", unmade}, "excludes"},
        {{"--content", (Source / "docs").string()}, "has no Resources folder"},
        {{"--content", content, "--frame-rate", "30"}, "--frame-rate"},
    };
    for (const auto& c : cases) {
        const std::string reason = CheckAppOptions(c.args);
        // Accepted cases need their own branch, because searching for an empty string succeeds in
        // any reason.
        if (*c.reason == '\0') EXPECT_EQ(reason, "") << c.args[2];
        else EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    EXPECT_FALSE(std::filesystem::exists(unmade)) << "the check makes no data folder";

    const auto own = ScriptsRunOptions();
    EXPECT_EQ(CheckScriptsRunOptions({"--debug", "--offline", "--privacy-region", "China", "--fail-downloads", "-1",
                                      "--stall-downloads", "3"},
                                     own),
              "");
    EXPECT_NE(CheckScriptsRunOptions({"--privacy-region", "Mars"}, own), "");
    EXPECT_NE(CheckScriptsRunOptions({"--stall-downloads", "long"}, own), "");
    EXPECT_NE(CheckScriptsRunOptions({"--fresh-data-dir"}, own), "") << "an app option before --";
}

TEST(DocumentedCommandsTest, EveryCommandOfTheReadmeAndTheGuidesIsOneTheRunnerAccepts) {
    const auto scriptsRunOptions = ScriptsRunOptions();
    ASSERT_TRUE(scriptsRunOptions.count("--offline")) << "scripts/run's help lists its options";
    std::vector<DocumentedCommand> readmeCommands;
    for (const auto& file : DocumentationFiles()) {
        const auto name = std::filesystem::relative(file, Source).string();
        const auto commands = FindCommands(name, ReadText(file));
        if (name == "README.md") readmeCommands = commands;
        for (const auto& command : commands) {
            const std::string reason = CheckCommand(command, scriptsRunOptions);
            // An expectation rather than an assertion, so one run reports every command that is
            // refused.
            EXPECT_EQ(reason, "") << command.where << ": " << command.text;
        }
    }
    // Had no commands been found, the loop would have checked nothing and passed, so the README
    // must yield at least one.
    EXPECT_FALSE(readmeCommands.empty()) << "the README shows its commands";
}

}  // namespace
