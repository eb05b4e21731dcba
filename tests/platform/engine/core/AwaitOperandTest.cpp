// g++ 12 destroys a lambda that captures by copy twice when it is written inside a co_await
// operand (a Ref or shared_ptr in it then drops one reference too many, and whatever it kept goes
// while still in use). Such a lambda is named first, then passed in. This scan finds any that are
// written inline.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Comments and the insides of string and character literals become spaces; lines stay put.
std::string Blank(const std::string& text) {
    // Reading goes on in text while the spaces are written to out. Its length never changes, so an
    // offset or a newline count taken from the result holds for the source too.
    std::string out = text;
    const size_t n = text.size();
    // The k < n test lets a caller pass npos or an index past the end, as happens with a line
    // comment that has no newline after it.
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    size_t i = 0;
    while (i < n) {
        if (text.compare(i, 2, "//") == 0) {
            const size_t end = text.find('\n', i);
            blank(i, end);
            i = end == std::string::npos ? n : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            blank(i, end == std::string::npos ? n : end + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (text[i] == '"' && i > 0 && text[i - 1] == 'R') {
            const size_t open = text.find('(', i);
            if (open == std::string::npos) break;
            // The closing mark repeats the delimiter between quote and bracket: for R"x(a)x" it is
            // )x", so a plain quote inside the raw text does not end it.
            const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const size_t end = text.find(close, open);
            blank(i + 1, end == std::string::npos ? n : end);
            i = end == std::string::npos ? n : end + close.size();
        } else if (text[i] == '"' || (text[i] == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            const char quote = text[i];
            // A backslash moves j two characters on, so an escaped quote does not close the
            // literal. A newline stops the walk, which keeps an unclosed quote from blanking the
            // lines after it.
            size_t j = i + 1;
            while (j < n && text[j] != quote && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

struct Finding {
    // Counted from 1; the line of the co_await, which may lie above the lambda's own.
    int line;
    std::string captures;
};

// Lambdas with a by-copy capture inside co_await operands.
std::vector<Finding> Scan(const std::string& source) {
    const std::string text = Blank(source);
    static const std::regex await(R"(\bco_await\b)");
    // What stands before the bracket tells a capture list from a subscript: the operand's start or
    // one of ( , = { ? : must precede it. In writings[i] a name does, so nothing matches.
    static const std::regex lambda(R"((?:^|[(,={?:])\s*\[([^\[\]]*)\]\s*(?:\(|\{|<|mutable|->))");
    std::vector<Finding> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), await); it != std::sregex_iterator(); ++it) {
        const size_t start = static_cast<size_t>(it->position());
        // In "auto operator co_await()" start is 14 and before is 12, the last letter of operator,
        // whose eight letters begin at 5. That declares the operator and awaits nothing, so it is
        // passed over.
        const size_t before = text.find_last_not_of(" \t\n", start == 0 ? 0 : start - 1);
        if (start > 0 && before != std::string::npos && before >= 7 && text.compare(before - 7, 8, "operator") == 0) continue;
        // The operand runs to the statement's end, or to the bracket that encloses the await.
        size_t end = start + it->length();
        // Semicolons in a lambda's body sit at depth 1 or more and do not end the operand. In if
        // (co_await Load(name)) Call(...) the second ) takes depth to -1, so the operand is
        // Load(name) and Call stays out.
        for (int depth = 0; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '(' || c == '[' || c == '{') ++depth;
            if ((c == ')' || c == ']' || c == '}') && --depth < 0) break;
            if (c == ';' && depth == 0) break;
        }
        // This has to be a named string, because the regex iterators below point into it.
        const std::string operand = text.substr(start + it->length(), end - start - it->length());
        for (auto l = std::sregex_iterator(operand.begin(), operand.end(), lambda); l != std::sregex_iterator(); ++l) {
            std::stringstream list((*l)[1].str());
            bool byCopy = false;
            for (std::string capture; std::getline(list, capture, ',');) {
                capture = std::regex_replace(capture, std::regex(R"(^\s+|\s+$)"), "");
                // Pieces such as &, &flag and this are let through; self, =, *this and task =
                // _task count as copies. An empty list yields no pieces, so [] passes.
                if (!capture.empty() && capture != "this" && capture[0] != '&') byCopy = true;
            }
            if (byCopy) {
                const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(start), '\n'));
                found.push_back({line, (*l)[1].str()});
            }
        }
    }
    return found;
}

TEST(AwaitOperandTest, FindsOnlyLambdasThatCaptureByCopyInsideTheAwait) {
    struct Case {
        const char* source;
        int findings;
    };
    const Case cases[] = {
        {"co_await Setup(parent, [self, i](Writing* w) { use(w); });", 1},
        {"co_await engine::WaitUntil([task = _task] { return task.IsCompleted(); });", 1},
        {"co_await engine::WaitUntil(\n  [loader]\n  { return loader->done; });", 1},
        {"co_await engine::WaitUntil([this] { return _done; });", 0},
        {"co_await engine::WaitUntil([&] { return done; }); co_await Next([&flag, this]() {});", 0},
        {"co_await engine::WaitUntil([] { return true; });", 0},
        {"co_await writings[i].Setup(items[j]);", 0},
        {"auto done = [self](int) {}; co_await Setup(std::move(done));", 0},
        {"if (co_await Load(name)) Call([self] {});", 0},
        {"co_await Setup(\"[self] {\"); // co_await X([copy] {})", 0},
        {"auto operator co_await() const { return Wait([task = _task] { return true; }); }", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Scan(c.source).size(), static_cast<size_t>(c.findings));
    }
    const auto found = Scan("void f();\n\nco_await Run(\n  [keep](int) {});\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 3);
}

TEST(AwaitOperandTest, NoSourceWritesACopyingLambdaInsideAnAwait) {
    const std::filesystem::path root = QUILLORA_SOURCE_DIR;
    std::vector<std::string> report;
    for (const char* dir : {"platform", "TBFramework", "app", "tools", "tests", "bench"}) {
        // recursive_directory_iterator throws on a missing path, so a tree without one of these
        // directories needs this check.
        if (!std::filesystem::exists(root / dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".cc")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // Without the extra brackets around the first argument this would declare a function.
            const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (source.find("co_await") == std::string::npos) continue;
            // The tests directory is scanned too, so sample snippets like those above must stay
            // inside string literals, where Blank hides them.
            for (const auto& f : Scan(source))
                report.push_back(std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(f.line) +
                                 ": [" + f.captures + "]");
        }
    }
    EXPECT_THAT(report, ::testing::IsEmpty()) << "name the lambda before the co_await and pass it in";
}

}  // namespace
