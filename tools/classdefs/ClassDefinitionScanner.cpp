#include "ClassDefinitionScanner.h"

#include <cctype>
#include <cstddef>

namespace QuilloraClassDefs {
namespace {

enum class TokenKind { Identifier, Literal, Punctuation };

struct Token {
    TokenKind kind;
    std::string_view text;
    int line;
};

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// Splits the text into identifiers, literals and punctuation, dropping comments, preprocessor
// lines (with their continuations) and the contents of string and character literals: what is
// left is what the compiler's parser sees, apart from macro expansion.
class Lexer {
public:
    explicit Lexer(std::string_view source) : _source(source) {}

    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        bool lineStart = true;  // only white space since the last line break
        while (_at < _source.size()) {
            const char c = _source[_at];
            if (c == '\n') {
                ++_line;
                ++_at;
                lineStart = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++_at;
                continue;
            }
            if (SkipComment()) continue;
            if (c == '#' && lineStart) {
                SkipDirective();
                continue;
            }
            lineStart = false;
            const std::size_t start = _at;
            const int line = _line;
            if (IsIdentifierStart(c)) {
                while (_at < _source.size() && IsIdentifierPart(_source[_at])) ++_at;
                const std::string_view word = _source.substr(start, _at - start);
                if (_at < _source.size() && (_source[_at] == '"' || _source[_at] == '\'') && IsLiteralPrefix(word)) {
                    SkipLiteral(word.back() == 'R' && _source[_at] == '"');
                    tokens.push_back({TokenKind::Literal, "\"", line});
                } else {
                    tokens.push_back({TokenKind::Identifier, word, line});
                }
            } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '.' && _at + 1 < _source.size() && std::isdigit(static_cast<unsigned char>(_source[_at + 1])))) {
                SkipNumber();
                tokens.push_back({TokenKind::Literal, "0", line});
            } else if (c == '"' || c == '\'') {
                SkipLiteral(false);
                tokens.push_back({TokenKind::Literal, "\"", line});
            } else {
                // "::" and "->" are kept whole; every other mark is one character, so ">>" closes
                // two template argument lists.
                const std::string_view two = _source.substr(_at, 2);
                _at += two == "::" || two == "->" ? 2 : 1;
                tokens.push_back({TokenKind::Punctuation, _source.substr(start, _at - start), line});
            }
        }
        return tokens;
    }

private:
    static bool IsLiteralPrefix(std::string_view word) {
        return word == "R" || word == "u8" || word == "u" || word == "U" || word == "L" || word == "u8R" ||
               word == "uR" || word == "UR" || word == "LR";
    }

    void Advance() {
        if (_source[_at] == '\n') ++_line;
        ++_at;
    }

    bool SkipComment() {
        const std::string_view two = _source.substr(_at, 2);
        if (two == "//") {
            while (_at < _source.size() && _source[_at] != '\n') {
                // A comment line ending in a backslash goes on to the next line.
                if (_source[_at] == '\\' && _at + 1 < _source.size() && _source[_at + 1] == '\n') Advance();
                Advance();
            }
            return true;
        }
        if (two == "/*") {
            _at += 2;
            while (_at < _source.size() && _source.substr(_at, 2) != "*/") Advance();
            _at = std::min(_at + 2, _source.size());
            return true;
        }
        return false;
    }

    void SkipDirective() {
        while (_at < _source.size() && _source[_at] != '\n') {
            if (_source[_at] == '\\' && _at + 1 < _source.size() && _source[_at + 1] == '\n') {
                Advance();
                Advance();
            } else if (!SkipComment()) {
                Advance();
            }
        }
    }

    void SkipNumber() {
        while (_at < _source.size()) {
            const char c = _source[_at];
            if ((c == '+' || c == '-') && std::string_view("eEpP").find(_source[_at - 1]) != std::string_view::npos) {
                ++_at;
            } else if (c == '\'' && _at + 1 < _source.size() && IsIdentifierPart(_source[_at + 1])) {
                _at += 2;  // a digit separator
            } else if (IsIdentifierPart(c) || c == '.') {
                ++_at;
            } else {
                break;
            }
        }
    }

    // At the opening quote of a string or character literal, or of a raw string.
    void SkipLiteral(bool raw) {
        const char quote = _source[_at++];
        if (raw) {
            const std::size_t open = _source.find('(', _at);
            if (open == std::string_view::npos) {
                _at = _source.size();
                return;
            }
            const std::string closing = ")" + std::string(_source.substr(_at, open - _at)) + "\"";
            const std::size_t end = _source.find(closing, open);
            const std::size_t stop = end == std::string_view::npos ? _source.size() : end + closing.size();
            while (_at < stop) Advance();
            return;
        }
        while (_at < _source.size() && _source[_at] != quote && _source[_at] != '\n') {
            if (_source[_at] == '\\' && _at + 1 < _source.size()) Advance();
            Advance();
        }
        if (_at < _source.size() && _source[_at] == quote) ++_at;
    }

    std::string_view _source;
    std::size_t _at = 0;
    int _line = 1;
};

struct Scope {
    // Namespace and Class scopes name themselves; a linkage block (extern "C") is transparent;
    // every other brace (function bodies, initialisers, enumerations, lambdas) is Other.
    enum class Kind { Namespace, Class, Linkage, Other } kind;
    std::string name;    // "a::b" for a nested namespace definition; empty when unnamed
    bool local = false;  // the scope, or one around it, is file-local
};

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : _tokens(std::move(tokens)) {}

    std::vector<ClassDefinition> Definitions() {
        std::vector<ClassDefinition> found;
        for (std::size_t i = 0; i < _tokens.size(); ++i) {
            const std::string_view text = _tokens[i].text;
            if (Is(i, "namespace")) {
                i = Namespace(i);
            } else if (Is(i, "extern") && At(i + 1).kind == TokenKind::Literal && Is(i + 2, "{")) {
                Push(Scope::Kind::Linkage, "", false);
                i += 2;
            } else if ((text == "class" || text == "struct" || text == "union") && _tokens[i].kind == TokenKind::Identifier &&
                       !(i > 0 && Is(i - 1, "enum"))) {
                i = Class(i, found);
            } else if (Is(i, "{")) {
                Push(Scope::Kind::Other, "", true);
            } else if (Is(i, "}")) {
                if (!_scopes.empty()) _scopes.pop_back();
            }
        }
        return found;
    }

private:
    const Token& At(std::size_t i) const {
        static const Token end{TokenKind::Punctuation, "", 0};
        return i < _tokens.size() ? _tokens[i] : end;
    }
    bool Is(std::size_t i, std::string_view text) const { return i < _tokens.size() && _tokens[i].text == text; }
    bool IsIdentifier(std::size_t i) const { return i < _tokens.size() && _tokens[i].kind == TokenKind::Identifier; }

    bool InsideLocal() const { return !_scopes.empty() && _scopes.back().local; }

    void Push(Scope::Kind kind, std::string name, bool local) {
        _scopes.push_back({kind, std::move(name), local || InsideLocal()});
    }

    std::string Qualified(std::string_view name) const {
        std::string result;
        for (const auto& scope : _scopes) {
            if (scope.kind != Scope::Kind::Namespace && scope.kind != Scope::Kind::Class) continue;
            result += scope.name;
            result += "::";
        }
        return result += name;
    }

    // Past a balanced run that opens at `i` ("(" or "[" or "<"), or at `i` when it does not open
    // one; `text` gets the run's tokens, spaced only between words. Angle brackets inside
    // parentheses are comparisons, not argument lists.
    std::size_t SkipBalanced(std::size_t i, std::string* text = nullptr) const {
        const std::string_view open = At(i).text;
        if (open != "(" && open != "[" && open != "<") return i;
        const bool angles = open == "<";
        int depth = 0;
        int parens = 0;
        for (; i < _tokens.size(); ++i) {
            const std::string_view t = _tokens[i].text;
            if (t == "{" || t == "}" || t == ";") return i;  // not an argument list after all
            if (t == "(" || t == "[") ++parens;
            if (t == ")" || t == "]") --parens;
            if (angles && parens == 0 && t == "<") ++depth;
            if (angles && parens == 0 && t == ">") --depth;
            if (text) {
                const bool word = IsIdentifier(i) || At(i).kind == TokenKind::Literal;
                if (word && !text->empty() && (std::isalnum(static_cast<unsigned char>(text->back())) || text->back() == '_'))
                    *text += ' ';
                *text += t;
            }
            if (parens == 0 && depth == 0) return i + 1;
        }
        return i;
    }

    // Attributes and alignment between a class key and its name, or after "namespace".
    std::size_t SkipAttributes(std::size_t i) const {
        for (;;) {
            if (Is(i, "[") && Is(i + 1, "[")) {
                i = SkipBalanced(i);
            } else if (Is(i, "alignas") || Is(i, "__attribute__") || Is(i, "__declspec")) {
                i = SkipBalanced(i + 1);
            } else {
                return i;
            }
        }
    }

    // "namespace a::inline b {", "namespace {" or an alias "namespace x = y;".
    std::size_t Namespace(std::size_t i) {
        std::size_t j = SkipAttributes(i + 1);
        std::string name;
        while (IsIdentifier(j) || Is(j, "::")) {
            if (!Is(j, "inline")) name += _tokens[j].text;
            ++j;
        }
        j = SkipAttributes(j);
        if (!Is(j, "{")) return i;  // an alias or "using namespace": no scope opens
        Push(Scope::Kind::Namespace, name, name.empty());
        return j;
    }

    // At a class key: when a body follows, records the class and opens its scope, returning the
    // index of its "{"; otherwise returns `i`, leaving the rest to the main loop.
    std::size_t Class(std::size_t i, std::vector<ClassDefinition>& found) {
        std::size_t j = SkipAttributes(i + 1);
        if (Is(j, "{")) {  // an unnamed class: what it holds is reached through a variable only
            Push(Scope::Kind::Class, "", true);
            return j;
        }
        if (!IsIdentifier(j)) return i;
        std::string name(_tokens[j].text);
        const int line = _tokens[j].line;
        ++j;
        while (Is(j, "::") && IsIdentifier(j + 1)) {
            name += "::";
            name += _tokens[j + 1].text;
            j += 2;
        }
        if (Is(j, "<")) {  // a specialisation: named with its arguments
            std::string arguments;
            const std::size_t after = SkipBalanced(j, &arguments);
            if (after == j || !Is(after - 1, ">")) return i;
            name += arguments;
            j = after;
        }
        while (Is(j, "final")) ++j;
        if (Is(j, ":")) {
            // A base clause runs to the body; a ";" first means this was no definition (a bit-field).
            while (j < _tokens.size() && !Is(j, "{") && !Is(j, ";") && !Is(j, "}")) ++j;
        }
        if (!Is(j, "{")) return i;
        if (!InsideLocal()) found.push_back({Qualified(name), line});
        Push(Scope::Kind::Class, std::move(name), false);
        return j;
    }

    std::vector<Token> _tokens;
    std::vector<Scope> _scopes;
};

}  // namespace

std::vector<ClassDefinition> ScanClassDefinitions(std::string_view source) {
    return Parser(Lexer(source).Tokens()).Definitions();
}

}  // namespace QuilloraClassDefs
