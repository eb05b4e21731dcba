/*
 * Runs page scripts written in a small subset of JavaScript: Tokenize cuts the text into tokens,
 * Parser builds a tree, and the realm walks that tree directly. Parsing ends before the first
 * statement runs, so a syntax error changes nothing on the page. The realm keeps globals,
 * listeners and dispatched events from one run to the next, and its window, location, document and
 * sessionStorage objects pass their work to the WebPageHost. Trouble is thrown as ScriptError,
 * which Run turns into a failed result. Script objects are shared and may form cycles, so the
 * realm has to empty them when it goes.
 */
#include "sdk/webview/headless/WebPageScript.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/text/Json.h"
#include "engine/text/Utf.h"

namespace sdk::webview {
namespace {

// Declared ahead because Value points at these types while they hold Values themselves.
struct ObjectData;
struct FunctionData;
struct NativeData;

// One script value: `kind` says which of the other fields counts, and the rest keep their
// defaults. Copying a Value copies its text but shares its object, so after `b = a` a change to a
// property through `b` is seen through `a`. A default-made Value is undefined.
struct Value {
    enum class Kind { Undefined, Null, Bool, Number, String, Object, Function, Native };
    Kind kind = Kind::Undefined;
    bool boolean = false;
    double number = 0.0;
    std::string string;
    std::shared_ptr<ObjectData> object;
    std::shared_ptr<const FunctionData> function;
    std::shared_ptr<const NativeData> native;

    static Value Null() {
        Value v;
        v.kind = Kind::Null;
        return v;
    }
    static Value Bool(bool b) {
        Value v;
        v.kind = Kind::Bool;
        v.boolean = b;
        return v;
    }
    static Value Number(double n) {
        Value v;
        v.kind = Kind::Number;
        v.number = n;
        return v;
    }
    static Value String(std::string s) {
        Value v;
        v.kind = Kind::String;
        v.string = std::move(s);
        return v;
    }
};

// A script error as the page would report it; ends the run.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The properties of an object or array, kept as a list so that JSON text comes out in the order
// the script set them. Lookup walks the list from the front.
struct ObjectData {
    std::vector<std::pair<std::string, Value>> properties;  // in the order they were set
    // Set by FromJson. Elements are then properties named "0", "1" and so on beside a "length",
    // and ToJson writes them as a JSON array.
    bool isArray = false;
    // Host objects answer some properties themselves.
    std::function<std::optional<Value>(const std::string&)> getter;
    // Returns true when it has dealt with the value; on false, SetMember stores it as an ordinary
    // property.
    std::function<bool(const std::string&, const Value&)> setter;

    // Looks at stored properties alone and does not ask the getter. The pointer leads into the
    // list, so it must not be used after a Set that may grow it.
    const Value* Find(const std::string& name) const {
        for (const auto& [key, value] : properties)
            if (key == name) return &value;
        return nullptr;
    }
    // A name already present keeps its place and takes the new value: `{a: 1, b: 2, a: 3}` ends as
    // a = 3, then b = 2. The value is taken by copy, so passing one that sits in this same list is
    // fine even if the list moves.
    void Set(const std::string& name, Value value) {
        for (auto& [key, existing] : properties) {
            if (key == name) {
                existing = std::move(value);
                return;
            }
        }
        properties.emplace_back(name, std::move(value));
    }
};

// A function supplied by the realm. `call` gets the evaluated arguments, possibly fewer than it
// wants, and returns undefined when it has nothing to say.
struct NativeData {
    std::string name;
    std::function<Value(std::vector<Value>&)> call;
};

struct Stmt;
// One node of the expression tree, with fields reused between kinds. Nodes are const once parsed,
// so evaluating never changes the tree and the same function body can run again and again.
struct Expr {
    enum class Kind { Literal, Identifier, Member, Index, Call, New, Object, Function, Add, Equal, NotEqual, Not, Assign };
    Kind kind = Kind::Literal;
    Value literal;
    std::string name;
    // The operands. Member and Call use `a` for the object or callee, Index adds the key in `b`,
    // Not uses `a` alone, and Assign has its target in `a` and its value in `b`.
    std::shared_ptr<const Expr> a, b;
    std::vector<std::shared_ptr<const Expr>> args;
    std::vector<std::pair<std::string, std::shared_ptr<const Expr>>> properties;
    std::shared_ptr<const FunctionData> function;
};
using ExprPtr = std::shared_ptr<const Expr>;

// A parsed function, held by shared pointer from both the tree and the values made from it. That
// lets a global or a listener go on using the body after the run that parsed it has dropped its
// program. It records no surrounding variables.
struct FunctionData {
    std::string name;
    std::vector<std::string> params;
    std::vector<std::shared_ptr<const Stmt>> body;
};

// One statement. `expr` is the condition of an If, the start value of a Var or the result of a
// Return; for the last two it is null when the script gives none.
struct Stmt {
    enum class Kind { Expression, Var, Function, Return, If, Block, Empty };
    Kind kind = Kind::Empty;
    std::string name;
    ExprPtr expr;
    std::shared_ptr<const FunctionData> function;
    std::vector<std::shared_ptr<const Stmt>> body;
    // For If alone; `otherwise` is null without an else.
    std::shared_ptr<const Stmt> then, otherwise;
};
using StmtPtr = std::shared_ptr<const Stmt>;

// --- Reading -----------------------------------------------------------------------------------

struct Token {
    // Keywords have no kind of their own: they arrive as Identifier and the parser compares the
    // text. A property named like a keyword, as in `a.new`, therefore parses.
    enum class Kind { Identifier, Number, String, Punct, End };
    Kind kind = Kind::End;
    std::string text;
    double number = 0.0;
};

// ASCII letters only. A byte of a non-ASCII character outside strings and comments starts no token
// and ends in a SyntaxError.
bool IsIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

// Cuts the source into tokens, dropping blanks and comments. Line breaks leave no trace, so the
// parser cannot tell where a line ended. The list closes with an End token, which Parser relies on
// to stop.
std::vector<Token> Tokenize(std::string_view source) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
        } else if (source.substr(i, 2) == "//") {
            // Stops on the line break itself, which the blank branch then skips; a comment on the
            // last line runs to the end of the source.
            const auto end = source.find('\n', i);
            i = end == std::string_view::npos ? source.size() : end;
        } else if (source.substr(i, 2) == "/*") {
            const auto end = source.find("*/", i + 2);
            if (end == std::string_view::npos) throw ScriptError("SyntaxError: unterminated comment");
            i = end + 2;
        } else if (IsIdentifierStart(c)) {
            size_t end = i;
            while (end < source.size() && IsIdentifierPart(source[end])) ++end;
            tokens.push_back({Token::Kind::Identifier, std::string(source.substr(i, end - i))});
            i = end;
        } else if (c >= '0' && c <= '9') {
            // Takes digits and dots greedily and leaves the judgement to strtod below. A sign is
            // never part of the number, and there is no minus among the punctuation, so `-1` is a
            // SyntaxError.
            size_t end = i;
            while (end < source.size() && ((source[end] >= '0' && source[end] <= '9') || source[end] == '.')) ++end;
            if (end < source.size() && (source[end] == 'e' || source[end] == 'E')) {
                ++end;
                if (end < source.size() && (source[end] == '+' || source[end] == '-')) ++end;
                while (end < source.size() && source[end] >= '0' && source[end] <= '9') ++end;
            }
            const std::string text(source.substr(i, end - i));
            char* stop = nullptr;
            const double number = std::strtod(text.c_str(), &stop);
            // strtod must use up the whole text. `1.5e3` gives 1500, while `1.2.3` stops at the
            // second dot and `1e` at the letter, and both are refused.
            if (!stop || *stop != '\0') throw ScriptError("SyntaxError: invalid number " + engine::Utf::LogExcerpt(text));
            tokens.push_back({Token::Kind::Number, text, number});
            i = end;
        } else if (c == '\'' || c == '"') {
            std::string text;
            size_t k = i + 1;
            for (;; ++k) {
                // A raw line break ends the string in error, as does the end of the source; a line
                // break in the text is written as an escape.
                if (k >= source.size() || source[k] == '\n') throw ScriptError("SyntaxError: unterminated string");
                // Only the quote that opened the string closes it, so the other kind can stand
                // inside unescaped.
                if (source[k] == c) break;
                if (source[k] != '\\') {
                    text += source[k];
                    continue;
                }
                if (++k >= source.size()) throw ScriptError("SyntaxError: unterminated string");
                switch (source[k]) {
                    case 'n': text += '\n'; break;
                    case 't': text += '\t'; break;
                    case 'r': text += '\r'; break;
                    case 'b': text += '\b'; break;
                    case 'f': text += '\f'; break;
                    case '0': text += '\0'; break;
                    case 'u': {
                        // The four digits stand at k + 1 to k + 4, so k + 4 must still be an index
                        // inside the source before any of them is read.
                        if (k + 4 >= source.size()) throw ScriptError("SyntaxError: invalid Unicode escape");
                        unsigned value = 0;
                        for (size_t d = 1; d <= 4; ++d) {
                            const int digit = engine::Utf::HexDigitValue(source[k + d]);
                            if (digit < 0) throw ScriptError("SyntaxError: invalid Unicode escape");
                            value = value * 16 + static_cast<unsigned>(digit);
                        }
                        // Leaves k on the last digit, and the loop's own step moves past it.
                        k += 4;
                        text += engine::Utf::FromCodePoint(static_cast<char32_t>(value));
                        break;
                    }
                    // Any other escaped character stands for itself, which covers the backslash
                    // and both quotes.
                    default: text += source[k]; break;
                }
            }
            tokens.push_back({Token::Kind::String, std::move(text)});
            // k is on the closing quote here.
            i = k + 1;
        } else {
            // Tried in order, so longer marks come before their own beginnings. With "=" ahead of
            // "===", `a === b` would be read as three assignments.
            static constexpr std::string_view puncts[] = {"===", "!==", "==", "!=", "(", ")", "{", "}", "[", "]",
                                                          ",",   ";",   ".",  ":",  "=", "+", "!"};
            bool matched = false;
            for (const auto punct : puncts) {
                if (source.substr(i, punct.size()) == punct) {
                    tokens.push_back({Token::Kind::Punct, std::string(punct)});
                    i += punct.size();
                    matched = true;
                    break;
                }
            }
            if (!matched)
                throw ScriptError("SyntaxError: Unexpected token '" + engine::Utf::LogExcerpt(source.substr(i, 1)) + "'");
        }
    }
    tokens.push_back({Token::Kind::End, ""});
    return tokens;
}

// Recursive descent over the token list, one method per level of precedence: Expression
// (assignment) calls Equality, then Additive, Unary, Postfix and Primary, so the later ones bind
// tighter. The first token that does not fit throws, and there is no recovery.
class Parser {
public:
    // The list must end with an End token, as Tokenize's does; Peek reads without a bounds check.
    explicit Parser(std::vector<Token> tokens) : _tokens(std::move(tokens)) {}

    std::vector<StmtPtr> Program() {
        std::vector<StmtPtr> program;
        while (!AtEnd()) program.push_back(Statement());
        return program;
    }

private:
    static constexpr int MaxNesting = 64;

    // Counts how deep the parser has called itself and throws past MaxNesting, before hostile or
    // broken input can use up the stack. Statement, Expression and Unary each take one, so a
    // bracketed expression costs two levels: a plain statement with 30 brackets around a name
    // reaches 3 + 2 * 30 = 63 and passes, and 31 brackets reach 65 and fail.
    struct Nest {
        explicit Nest(int& depth) : _depth(depth) {
            if (++_depth > MaxNesting) throw ScriptError("SyntaxError: the script nests too deeply");
        }
        ~Nest() { --_depth; }
        int& _depth;
    };

    const Token& Peek() const { return _tokens[_at]; }
    bool AtEnd() const { return Peek().kind == Token::Kind::End; }
    bool IsPunct(std::string_view text) const { return Peek().kind == Token::Kind::Punct && Peek().text == text; }
    bool IsWord(std::string_view text) const { return Peek().kind == Token::Kind::Identifier && Peek().text == text; }
    // Does not move past End, so `_at` stays a valid index however often this is called. Returns a
    // copy, which the callers may take text from.
    Token Next() { return AtEnd() ? Peek() : _tokens[_at++]; }
    // Consumes the mark only when it is there, so callers use it both as a test and as a step.
    bool Accept(std::string_view punct) {
        if (!IsPunct(punct)) return false;
        ++_at;
        return true;
    }
    void Expect(std::string_view punct) {
        if (!Accept(punct)) throw Unexpected();
    }
    // Builds the error for the caller to throw, which keeps the `throw` visible at each place that
    // gives up.
    ScriptError Unexpected() const {
        if (AtEnd()) return ScriptError("SyntaxError: Unexpected end of input");
        return ScriptError("SyntaxError: Unexpected token '" + engine::Utf::LogExcerpt(Peek().text) + "'");
    }
    // Takes any word, keywords included.
    std::string Identifier() {
        if (Peek().kind != Token::Kind::Identifier) throw Unexpected();
        return Next().text;
    }

    // Reads one statement, chosen by its first token. A "{" here opens a block, so an object
    // literal can only begin a statement inside round brackets.
    StmtPtr Statement() {
        Nest nest(_depth);
        auto stmt = std::make_shared<Stmt>();
        if (Accept("{")) {
            stmt->kind = Stmt::Kind::Block;
            while (!Accept("}")) {
                // Without this check, a missing "}" would be reported from inside the next
                // statement instead of ending here.
                if (AtEnd()) throw Unexpected();
                stmt->body.push_back(Statement());
            }
        } else if (Accept(";")) {
            stmt->kind = Stmt::Kind::Empty;
        } else if (IsWord("function")) {
            Next();
            stmt->kind = Stmt::Kind::Function;
            stmt->function = Function(Identifier());
            stmt->name = stmt->function->name;
        } else if (IsWord("var") || IsWord("let") || IsWord("const")) {
            Next();
            stmt->kind = Stmt::Kind::Var;
            stmt->name = Identifier();
            if (Accept("=")) stmt->expr = Expression();
            // The semicolon is optional here and after the other statements: a statement ends
            // where its expression can go no further. `a` followed on the next line by `(b)` is
            // thus one call.
            Accept(";");
        } else if (IsWord("return")) {
            Next();
            stmt->kind = Stmt::Kind::Return;
            // A bare return is known by what follows it. A value on the next line still belongs to
            // the return, as line breaks are not seen.
            if (!IsPunct(";") && !IsPunct("}") && !AtEnd()) stmt->expr = Expression();
            Accept(";");
        } else if (IsWord("if")) {
            Next();
            stmt->kind = Stmt::Kind::If;
            Expect("(");
            stmt->expr = Expression();
            Expect(")");
            stmt->then = Statement();
            // Taken by the innermost if that is still open, so in `if (a) if (b) x; else y;` the
            // else belongs to `if (b)`.
            if (IsWord("else")) {
                Next();
                stmt->otherwise = Statement();
            }
        } else {
            stmt->kind = Stmt::Kind::Expression;
            stmt->expr = Expression();
            Accept(";");
        }
        return stmt;
    }

    // Reads parameters and body; the word "function" and the name have been consumed by the
    // caller. Used for both declarations and function expressions, the latter with an empty name
    // when none is given.
    std::shared_ptr<const FunctionData> Function(std::string name) {
        auto function = std::make_shared<FunctionData>();
        function->name = std::move(name);
        Expect("(");
        if (!Accept(")")) {
            do function->params.push_back(Identifier());
            while (Accept(","));
            Expect(")");
        }
        Expect("{");
        while (!Accept("}")) {
            if (AtEnd()) throw Unexpected();
            function->body.push_back(Statement());
        }
        return function;
    }

    // Reads the left side as an ordinary expression first and checks that it can be assigned to
    // once "=" turns up. The value is read by calling itself, so `a = b = 1` groups as `a = (b =
    // 1)`.
    ExprPtr Expression() {
        Nest nest(_depth);
        ExprPtr target = Equality();
        if (!Accept("=")) return target;
        // Eval counts on this check: it handles Identifier and Member and takes whatever else it
        // meets for Index.
        if (target->kind != Expr::Kind::Identifier && target->kind != Expr::Kind::Member && target->kind != Expr::Kind::Index)
            throw ScriptError("SyntaxError: Invalid left-hand side in assignment");
        auto assign = std::make_shared<Expr>();
        assign->kind = Expr::Kind::Assign;
        assign->a = std::move(target);
        assign->b = Expression();
        return assign;
    }

    ExprPtr Equality() {
        ExprPtr left = Additive();
        while (IsPunct("===") || IsPunct("==") || IsPunct("!==") || IsPunct("!=")) {
            // The first character tells the two apart: "=" for `==` and `===`, "!" for `!=` and
            // `!==`. The two- and three-character forms give the same node, so both compare
            // without converting: `1 == "1"` is false.
            const bool equal = Next().text.front() == '=';
            auto node = std::make_shared<Expr>();
            node->kind = equal ? Expr::Kind::Equal : Expr::Kind::NotEqual;
            node->a = std::move(left);
            node->b = Additive();
            left = std::move(node);
        }
        return left;
    }

    // Groups from the left, which matters once text is involved: `1 + 2 + "x"` is `(1 + 2) + "x"`,
    // giving "3x" and not "12x".
    ExprPtr Additive() {
        ExprPtr left = Unary();
        while (Accept("+")) {
            auto node = std::make_shared<Expr>();
            node->kind = Expr::Kind::Add;
            node->a = std::move(left);
            node->b = Unary();
            left = std::move(node);
        }
        return left;
    }

    ExprPtr Unary() {
        Nest nest(_depth);
        if (Accept("!")) {
            auto node = std::make_shared<Expr>();
            node->kind = Expr::Kind::Not;
            node->a = Unary();
            return node;
        }
        return Postfix();
    }

    // Reads up to and including the closing bracket; the opening one has been consumed. A comma
    // must be followed by another argument.
    std::vector<ExprPtr> Arguments() {
        std::vector<ExprPtr> args;
        if (Accept(")")) return args;
        do args.push_back(Expression());
        while (Accept(","));
        Expect(")");
        return args;
    }

    // Wraps what it has so far in a new node for each `.name`, `[key]` or `(args)`, so `a.b(c)`
    // becomes a Call whose callee is the Member `a.b`.
    ExprPtr Postfix() {
        ExprPtr node = Primary();
        for (;;) {
            if (Accept(".")) {
                auto member = std::make_shared<Expr>();
                member->kind = Expr::Kind::Member;
                member->a = std::move(node);
                member->name = Identifier();
                node = std::move(member);
            } else if (Accept("[")) {
                auto index = std::make_shared<Expr>();
                index->kind = Expr::Kind::Index;
                index->a = std::move(node);
                index->b = Expression();
                Expect("]");
                node = std::move(index);
            } else if (Accept("(")) {
                auto call = std::make_shared<Expr>();
                call->kind = Expr::Kind::Call;
                call->a = std::move(node);
                call->args = Arguments();
                node = std::move(call);
            } else {
                return node;
            }
        }
    }

    ExprPtr Primary() {
        auto node = std::make_shared<Expr>();
        // Stays valid through the calls to Next below, since reading moves `_at` and never changes
        // the list.
        const Token& token = Peek();
        if (token.kind == Token::Kind::Number) {
            node->literal = Value::Number(Next().number);
        } else if (token.kind == Token::Kind::String) {
            node->literal = Value::String(Next().text);
        } else if (token.kind == Token::Kind::Identifier) {
            const std::string word = Next().text;
            if (word == "true" || word == "false") {
                node->literal = Value::Bool(word == "true");
            } else if (word == "null") {
                node->literal = Value::Null();
            } else if (word == "undefined") {
                // The four literal words are settled here, so a variable by one of these names
                // could be declared but not read back.
                node->literal = Value();
            } else if (word == "function") {
                node->kind = Expr::Kind::Function;
                // The name is kept with the function but declared nowhere; only a function
                // statement makes its name known.
                node->function = Function(Peek().kind == Token::Kind::Identifier ? Next().text : std::string());
            } else if (word == "new") {
                node->kind = Expr::Kind::New;
                // Takes a plain name with brackets, so `new a.b()` and `new Event` are syntax
                // errors.
                node->name = Identifier();
                Expect("(");
                node->args = Arguments();
            } else {
                node->kind = Expr::Kind::Identifier;
                node->name = word;
            }
        } else if (Accept("(")) {
            ExprPtr inner = Expression();
            Expect(")");
            return inner;
        } else if (Accept("{")) {
            node->kind = Expr::Kind::Object;
            while (!Accept("}")) {
                std::string key;
                if (Peek().kind == Token::Kind::Identifier || Peek().kind == Token::Kind::String ||
                    Peek().kind == Token::Kind::Number) {
                    key = Next().text;
                } else {
                    throw Unexpected();
                }
                Expect(":");
                node->properties.emplace_back(std::move(key), Expression());
                // After a comma the loop looks for "}" again, which allows a comma after the last
                // property.
                if (!Accept(",")) {
                    Expect("}");
                    break;
                }
            }
        } else {
            throw Unexpected();
        }
        return node;
    }

    std::vector<Token> _tokens;
    size_t _at = 0;
    int _depth = 0;
};

// --- Values ------------------------------------------------------------------------------------

std::string NumberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0.0 too, so it prints without a sign.
    if (number == 0.0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// False for undefined, null, false, 0, NaN and empty text. Everything else is true, including the
// text "0" and an object without properties.
bool Truthy(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Undefined:
        case Value::Kind::Null: return false;
        case Value::Kind::Bool: return v.boolean;
        case Value::Kind::Number: return v.number != 0.0 && !std::isnan(v.number);
        case Value::Kind::String: return !v.string.empty();
        default: return true;
    }
}

// Values of different kinds are never equal, and nothing is converted. NaN differs from itself by
// the rules of floating point, and objects are equal only when they are the same object, whatever
// they contain.
bool StrictEquals(const Value& a, const Value& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Value::Kind::Undefined:
        case Value::Kind::Null: return true;
        case Value::Kind::Bool: return a.boolean == b.boolean;
        case Value::Kind::Number: return a.number == b.number;
        case Value::Kind::String: return a.string == b.string;
        case Value::Kind::Object: return a.object == b.object;
        case Value::Kind::Function: return a.function == b.function;
        case Value::Kind::Native: return a.native == b.native;
    }
    return false;
}

constexpr int MaxJsonDepth = 64;
// No text a script makes may grow past this: a few doublings would otherwise exhaust memory.
constexpr std::size_t MaxStringLength = 1 << 20;

// Call with the length of the text to be made, before making it. A one-byte text can be doubled 20
// times, to exactly 1048576 bytes; the 21st doubling throws.
void CheckLength(std::size_t length) {
    if (length > MaxStringLength) throw ScriptError("RangeError: Invalid string length");
}

nlohmann::ordered_json ToJson(const Value& v, int depth, std::size_t& budget);

// Starts a fresh budget, which the recursion below then shares across the whole tree.
nlohmann::ordered_json ToJson(const Value& v, int depth) {
    std::size_t budget = MaxStringLength;
    return ToJson(v, depth, budget);
}

// `budget`: the bytes the JSON text may still take.
nlohmann::ordered_json ToJson(const Value& v, int depth, std::size_t& budget) {
    // An object that contains itself would recurse without end; it is caught when the depth
    // reaches 65.
    if (depth > MaxJsonDepth) throw ScriptError("TypeError: cyclic or too deep object value");
    // Charges 8 bytes for each value plus the bytes of a string, an estimate rather than the exact
    // length. With a budget of 1048576, at most 131072 values fit. This also stops a shallow
    // object that names the same child many times over, which the depth check alone would let grow
    // at every level.
    const std::size_t cost = 8 + (v.kind == Value::Kind::String ? v.string.size() : 0);
    if (cost > budget) throw ScriptError("RangeError: Invalid string length");
    budget -= cost;
    switch (v.kind) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return v.boolean;
        case Value::Kind::Number:
            // JSON has no NaN or infinity, so these become null, as in a browser.
            if (!std::isfinite(v.number)) return nullptr;
            // Whole numbers are written as integers, since the library would print the double 3 as
            // "3.0". Below 9e15 a double holds each whole number exactly, so the cast loses
            // nothing.
            if (std::floor(v.number) == v.number && std::fabs(v.number) < 9e15) return static_cast<int64_t>(v.number);
            return v.number;
        case Value::Kind::String: return v.string;
        case Value::Kind::Object: {
            if (v.object->isArray) {
                auto array = nlohmann::ordered_json::array();
                // "length" is one of the stored properties but not an element.
                for (const auto& [key, element] : v.object->properties)
                    if (key != "length") array.push_back(ToJson(element, depth + 1, budget));
                return array;
            }
            auto object = nlohmann::ordered_json::object();
            for (const auto& [key, element] : v.object->properties) {
                // Properties without a JSON form are left out; in an array the same values fall
                // through to null, which keeps the later elements in their places.
                if (element.kind == Value::Kind::Undefined || element.kind == Value::Kind::Function ||
                    element.kind == Value::Kind::Native)
                    continue;
                if (key.size() > budget) throw ScriptError("RangeError: Invalid string length");
                budget -= key.size();
                object[key] = ToJson(element, depth + 1, budget);
            }
            return object;
        }
        default: return nullptr;
    }
}

}  // namespace

// --- Running -----------------------------------------------------------------------------------

struct WebPageScript::Realm {
    // The host is held by reference and must outlive the realm. InstallGlobals only builds objects
    // here; the host is first called when a script uses them.
    explicit Realm(WebPageHost& host) : host(host) { InstallGlobals(); }

    ~Realm() {
        // Objects may point at each other; break every cycle before they go.
        globals.clear();
        listeners.clear();
        // The weak list reaches objects that only a cycle still keeps alive, which clearing the
        // globals cannot free. Dropping their properties and hooks lets the last references go.
        for (const auto& weak : objects)
            if (auto object = weak.lock()) {
                object->properties.clear();
                object->getter = nullptr;
                object->setter = nullptr;
            }
    }

    // The variables of one call. Blocks open no frame, so a variable declared inside an if lives
    // until the function returns. Where a method takes a null Frame, the code is at the top level
    // and its variables are globals.
    struct Frame {
        std::map<std::string, Value> locals;
    };
    // Carries a return outward: once `returned` is set, each enclosing ExecAll stops, and Invoke
    // hands on `value`.
    struct Completion {
        bool returned = false;
        Value value;
    };

    WebPageHost& host;
    std::map<std::string, Value> globals;
    // Event type and handler, in the order they were added, which is the order they are called in.
    // The same pair added twice is called twice.
    std::vector<std::pair<std::string, Value>> listeners;
    std::vector<DispatchedEvent> events;
    std::vector<std::weak_ptr<ObjectData>> objects;
    int steps = 0;
    int depth = 0;

    // Objects must be made here, as the destructor can only empty those on the list. Past 1024
    // entries the dead ones are dropped first, so the list follows the living objects and not each
    // object ever made.
    std::shared_ptr<ObjectData> NewObject() {
        auto object = std::make_shared<ObjectData>();
        if (objects.size() > 1024) std::erase_if(objects, [](const auto& weak) { return weak.expired(); });
        objects.push_back(object);
        return object;
    }
    Value ObjectValue(std::shared_ptr<ObjectData> object) {
        Value v;
        v.kind = Value::Kind::Object;
        v.object = std::move(object);
        return v;
    }
    Value NativeValue(std::string name, std::function<Value(std::vector<Value>&)> call) {
        Value v;
        v.kind = Value::Kind::Native;
        v.native = std::make_shared<const NativeData>(NativeData{std::move(name), std::move(call)});
        return v;
    }
    // A missing argument reads as the text "undefined", as when a browser turns it into a string:
    // `getItem()` asks for the key "undefined".
    static std::string Argument(const std::vector<Value>& args, size_t i) {
        return i < args.size() ? ToText(args[i]) : std::string("undefined");
    }

    // The text used for joining, for property keys and for the host. Arrays give "[object Object]"
    // like other objects.
    static std::string ToText(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Undefined: return "undefined";
            case Value::Kind::Null: return "null";
            case Value::Kind::Bool: return v.boolean ? "true" : "false";
            case Value::Kind::Number: return NumberText(v.number);
            case Value::Kind::String: return v.string;
            case Value::Kind::Object: return "[object Object]";
            case Value::Kind::Function:
            case Value::Kind::Native: return "function";
        }
        return "";
    }
    // Empty or blank text counts as 0. Other text must be a number to its end once trimmed: " 12 "
    // gives 12, "12px" gives NaN. Undefined is NaN while null is 0.
    static double ToNumber(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null: return 0.0;
            case Value::Kind::Bool: return v.boolean ? 1.0 : 0.0;
            case Value::Kind::Number: return v.number;
            case Value::Kind::String: {
                const std::string trimmed = engine::Utf::Trim(v.string);
                if (trimmed.empty()) return 0.0;
                char* stop = nullptr;
                const double number = std::strtod(trimmed.c_str(), &stop);
                return stop && *stop == '\0' ? number : std::nan("");
            }
            default: return std::nan("");
        }
    }

    // Turns parsed JSON into script values. The array `[10, 20]` becomes the properties "0" = 10,
    // "1" = 20 and "length" = 2, so `a[1]` finds its element by the text "1".
    Value FromJson(const nlohmann::ordered_json& json) {
        if (json.is_null()) return Value::Null();
        if (json.is_boolean()) return Value::Bool(json.get<bool>());
        if (json.is_number()) return Value::Number(json.get<double>());
        if (json.is_string()) return Value::String(json.get<std::string>());
        auto object = NewObject();
        if (json.is_array()) {
            object->isArray = true;
            size_t index = 0;
            for (const auto& element : json) object->Set(std::to_string(index++), FromJson(element));
            object->Set("length", Value::Number(static_cast<double>(index)));
        } else {
            for (const auto& [key, element] : json.items()) object->Set(key, FromJson(element));
        }
        return ObjectValue(std::move(object));
    }

    // How a value leaves the script for the host: text as it is, without quotes, undefined and
    // functions as nothing, and the rest as JSON. `{a: 1}` gives `{"a":1}` and null gives "null".
    // Throws as ToJson does.
    static std::string ResultText(const Value& v) {
        if (v.kind == Value::Kind::Undefined || v.kind == Value::Kind::Function || v.kind == Value::Kind::Native) return "";
        if (v.kind == Value::Kind::String) return v.string;
        return ToJson(v, 0).dump();
    }

    // Builds the objects a page expects to find. Their functions capture the realm by plain
    // pointer, which holds because the realm empties these objects before it goes.
    void InstallGlobals() {
        auto window = NewObject();
        // Makes each global readable as a property of window. GetMember asks this first, so a
        // global named "close" hides window's own `close`.
        window->getter = [this](const std::string& name) -> std::optional<Value> {
            if (const auto it = globals.find(name); it != globals.end()) return it->second;
            return std::nullopt;
        };
        window->setter = [this](const std::string& name, const Value& value) {
            // Assigning to `window.location` asks the host to navigate and leaves the location
            // object in place.
            if (name == "location") {
                host.Navigate(ToText(value));
                return true;
            }
            globals[name] = value;
            return true;
        };
        window->Set("addEventListener", NativeValue("addEventListener", [this](std::vector<Value>& args) {
                        if (args.size() >= 2 && (args[1].kind == Value::Kind::Function || args[1].kind == Value::Kind::Native))
                            listeners.emplace_back(ToText(args[0]), args[1]);
                        return Value();
                    }));
        window->Set("dispatchEvent", NativeValue("dispatchEvent", [this](std::vector<Value>& args) {
                        if (args.empty() || args[0].kind != Value::Kind::Object)
                            throw ScriptError("TypeError: dispatchEvent needs an event");
                        Dispatch(args[0]);
                        return Value::Bool(true);
                    }));
        window->Set("close", NativeValue("close", [this](std::vector<Value>&) {
                        host.Close();
                        return Value();
                    }));
        globals["window"] = ObjectValue(window);

        auto location = NewObject();
        location->getter = [this](const std::string& name) -> std::optional<Value> {
            // Asked of the host at each read, so a script sees the address as the host has it now.
            if (name == "href") return Value::String(host.Location());
            return std::nullopt;
        };
        location->setter = [this](const std::string& name, const Value& value) {
            if (name != "href") return false;
            host.Navigate(ToText(value));
            return true;
        };
        // One function serves both `assign` and `replace`; the host is told to navigate in the
        // same way.
        const auto assign = [this](std::vector<Value>& args) {
            host.Navigate(Argument(args, 0));
            return Value();
        };
        location->Set("assign", NativeValue("assign", assign));
        location->Set("replace", NativeValue("replace", assign));
        globals["location"] = ObjectValue(location);

        auto storage = NewObject();
        storage->Set("setItem", NativeValue("setItem", [this](std::vector<Value>& args) {
                         host.SetSessionItem(Argument(args, 0), Argument(args, 1));
                         return Value();
                     }));
        storage->Set("getItem", NativeValue("getItem", [this](std::vector<Value>& args) {
                         const auto item = host.GetSessionItem(Argument(args, 0));
                         // A missing item is null, which lets a script tell it from an item stored
                         // as empty text.
                         return item ? Value::String(*item) : Value::Null();
                     }));
        storage->Set("removeItem", NativeValue("removeItem", [this](std::vector<Value>& args) {
                         host.RemoveSessionItem(Argument(args, 0));
                         return Value();
                     }));
        storage->Set("clear", NativeValue("clear", [this](std::vector<Value>&) {
                         host.ClearSession();
                         return Value();
                     }));
        globals["sessionStorage"] = ObjectValue(storage);

        auto document = NewObject();
        document->getter = [this](const std::string& name) -> std::optional<Value> {
            if (name == "title") return Value::String(host.Title());
            if (name == "location") return globals["location"];
            return std::nullopt;
        };
        document->setter = [this](const std::string& name, const Value& value) {
            if (name != "title") return false;
            host.SetTitle(ToText(value));
            return true;
        };
        globals["document"] = ObjectValue(document);

        auto console = NewObject();
        console->Set("log", NativeValue("log", [this](std::vector<Value>& args) {
                         std::string line;
                         // The length is tested before each argument is added, so a long list
                         // stops growing the line once it has reached the limit.
                         for (size_t i = 0; i < args.size() && line.size() < MaxStringLength; ++i)
                             line += (i ? " " : "") + ToText(args[i]);
                         host.ConsoleLog(line);
                         return Value();
                     }));
        globals["console"] = ObjectValue(console);

        auto json = NewObject();
        json->Set("stringify", NativeValue("stringify", [](std::vector<Value>& args) {
                      // Undefined has no JSON text, so the result is undefined itself and not a
                      // string.
                      if (args.empty() || args[0].kind == Value::Kind::Undefined) return Value();
                      return Value::String(ToJson(args[0], 0).dump());
                  }));
        json->Set("parse", NativeValue("parse", [this](std::vector<Value>& args) {
                      engine::JsonDocument document;
                      std::string error;
                      if (!engine::Json::TryParseDocument(Argument(args, 0), document, &error))
                          throw ScriptError("SyntaxError: JSON.parse: " + engine::Json::ErrorWithoutExcerpt(error));
                      return FromJson(document);
                  }));
        globals["JSON"] = ObjectValue(json);
    }

    // Records the event for the host and then calls the listeners for its type. The record is made
    // even when nobody listens, and it stays if a handler throws; the remaining handlers are then
    // skipped.
    void Dispatch(const Value& event) {
        const Value* type = event.object->Find("type");
        const Value* detail = event.object->Find("detail");
        // `type` and `detail` point into the event's property list, which a handler may change, so
        // both are turned into text before any handler runs.
        const std::string typeText = type ? ToText(*type) : std::string();
        events.push_back({typeText, detail ? ResultText(*detail) : std::string()});
        // A handler may add listeners, which could move the list during the loop. The copy avoids
        // that, and a listener added now is first called at the next dispatch.
        const auto snapshot = listeners;
        for (const auto& [listenerType, handler] : snapshot) {
            if (listenerType != typeText) continue;
            std::vector<Value> args{event};
            Invoke(handler, args);
        }
    }

    // Counted for each statement and each expression, so even a script that only calls itself
    // comes to an end. Handlers called by a dispatch draw on the same count.
    void Step() {
        if (++steps > MaxSteps) throw ScriptError("RangeError: the script ran too long");
    }

    Value Invoke(const Value& callee, std::vector<Value>& args) {
        if (callee.kind == Value::Kind::Native) return callee.native->call(args);
        if (callee.kind != Value::Kind::Function) throw ScriptError("TypeError: not a function");
        if (depth >= MaxCallDepth) throw ScriptError("RangeError: Maximum call stack size exceeded");
        // Gives the level back when the body throws as well as when it returns.
        struct Depth {
            explicit Depth(int& d) : d(d) { ++d; }
            ~Depth() { --d; }
            int& d;
        } guard(depth);
        Frame frame;
        const FunctionData& function = *callee.function;
        // Parameters without an argument become undefined locals, so they still hide a global of
        // the same name. Extra arguments are dropped.
        for (size_t i = 0; i < function.params.size(); ++i) frame.locals[function.params[i]] = i < args.size() ? args[i] : Value();
        Completion completion;
        // The frame lives on this call's stack. Nothing keeps the pointer afterwards, since
        // function values do not hold the frame they were made in.
        ExecAll(function.body, &frame, completion);
        return completion.value;
    }

    // Shares the parsed function, so values made from the same place in the source compare equal.
    Value FunctionValue(const std::shared_ptr<const FunctionData>& function) {
        Value v;
        v.kind = Value::Kind::Function;
        v.function = function;
        return v;
    }

    // Replaces any earlier value of that name in the same scope.
    void Declare(const std::string& name, Value value, Frame* frame) {
        if (frame) {
            frame->locals[name] = std::move(value);
        } else {
            globals[name] = std::move(value);
        }
    }

    void ExecAll(const std::vector<StmtPtr>& body, Frame* frame, Completion& completion) {
        // Functions are known from the start of their block, as scripts expect.
        for (const auto& stmt : body)
            if (stmt->kind == Stmt::Kind::Function) Declare(stmt->name, FunctionValue(stmt->function), frame);
        // A second pass, after all functions of the list are declared, so a call may stand above
        // the function it names.
        for (const auto& stmt : body) {
            Exec(*stmt, frame, completion);
            if (completion.returned) return;
        }
    }

    // The value of the last expression statement, for the run's result.
    Value last;

    void Exec(const Stmt& stmt, Frame* frame, Completion& completion) {
        Step();
        switch (stmt.kind) {
            case Stmt::Kind::Empty:
            // Already declared by ExecAll's first pass over its list.
            case Stmt::Kind::Function: return;
            case Stmt::Kind::Expression: {
                Value value = Eval(*stmt.expr, frame);
                // Only top-level code sets the run's result: `5; var x = 1;` gives 5, as a
                // declaration leaves it alone. Expressions inside functions do not touch it.
                if (!frame) last = std::move(value);
                return;
            }
            case Stmt::Kind::Var: Declare(stmt.name, stmt.expr ? Eval(*stmt.expr, frame) : Value(), frame); return;
            case Stmt::Kind::Return:
                if (!frame) throw ScriptError("SyntaxError: Illegal return statement");
                completion.returned = true;
                completion.value = stmt.expr ? Eval(*stmt.expr, frame) : Value();
                return;
            case Stmt::Kind::If:
                if (Truthy(Eval(*stmt.expr, frame))) {
                    Exec(*stmt.then, frame, completion);
                } else if (stmt.otherwise) {
                    Exec(*stmt.otherwise, frame, completion);
                }
                return;
            case Stmt::Kind::Block: ExecAll(stmt.body, frame, completion); return;
        }
    }

    // Looks in the running call's own variables and then in the globals. Variables of the function
    // that called this one, or that surrounds it in the source, are not searched.
    Value Lookup(const std::string& name, Frame* frame) {
        if (frame) {
            if (const auto it = frame->locals.find(name); it != frame->locals.end()) return it->second;
        }
        if (const auto it = globals.find(name); it != globals.end()) return it->second;
        throw ScriptError("ReferenceError: " + engine::Utf::LogExcerpt(name) + " is not defined");
    }

    // Host getter first, then stored properties, then undefined. A missing property is no error,
    // but reading through it is: when `a.b` is missing, `a.b.c` throws.
    Value GetMember(const Value& target, const std::string& name) {
        switch (target.kind) {
            case Value::Kind::Object: {
                if (target.object->getter)
                    if (auto value = target.object->getter(name)) return *value;
                const Value* found = target.object->Find(name);
                return found ? *found : Value();
            }
            case Value::Kind::String:
                // Counts UTF-16 units as JavaScript does and not the bytes stored: "é" has length
                // 1 and two bytes in UTF-8.
                if (name == "length") return Value::Number(engine::Utf::Utf16Length(target.string));
                return Value();
            case Value::Kind::Undefined:
            case Value::Kind::Null:
                throw ScriptError("TypeError: Cannot read properties of " + ToText(target) + " (reading '" +
                                  engine::Utf::LogExcerpt(name) + "')");
            default: return Value();
        }
    }

    void SetMember(const Value& target, const std::string& name, const Value& value) {
        if (target.kind != Value::Kind::Object)
            throw ScriptError("TypeError: Cannot set properties of " + ToText(target) + " (setting '" +
                              engine::Utf::LogExcerpt(name) + "')");
        if (target.object->setter && target.object->setter(name, value)) return;
        target.object->Set(name, value);
    }

    Value Eval(const Expr& expr, Frame* frame) {
        Step();
        switch (expr.kind) {
            case Expr::Kind::Literal: return expr.literal;
            case Expr::Kind::Identifier: return Lookup(expr.name, frame);
            case Expr::Kind::Member: return GetMember(Eval(*expr.a, frame), expr.name);
            case Expr::Kind::Index: {
                // Named first so that the object is evaluated before the key, whose expression may
                // have effects of its own.
                const Value target = Eval(*expr.a, frame);
                return GetMember(target, ToText(Eval(*expr.b, frame)));
            }
            case Expr::Kind::Function: return FunctionValue(expr.function);
            case Expr::Kind::Object: {
                auto object = NewObject();
                for (const auto& [key, value] : expr.properties) object->Set(key, Eval(*value, frame));
                return ObjectValue(std::move(object));
            }
            case Expr::Kind::Add: {
                const Value left = Eval(*expr.a, frame);
                const Value right = Eval(*expr.b, frame);
                // Text or an object on either side joins as text; other values are added as
                // numbers. `1 + "2"` is "12", `1 + true` is 2 and `undefined + 1` is NaN.
                if (left.kind == Value::Kind::String || right.kind == Value::Kind::String ||
                    left.kind == Value::Kind::Object || right.kind == Value::Kind::Object) {
                    std::string leftText = ToText(left);
                    const std::string rightText = ToText(right);
                    // Checked before joining, so a text over the limit is never built.
                    CheckLength(leftText.size() + rightText.size());
                    return Value::String(leftText + rightText);
                }
                return Value::Number(ToNumber(left) + ToNumber(right));
            }
            case Expr::Kind::Equal: return Value::Bool(StrictEquals(Eval(*expr.a, frame), Eval(*expr.b, frame)));
            case Expr::Kind::NotEqual: return Value::Bool(!StrictEquals(Eval(*expr.a, frame), Eval(*expr.b, frame)));
            case Expr::Kind::Not: return Value::Bool(!Truthy(Eval(*expr.a, frame)));
            case Expr::Kind::Assign: {
                // The value comes first and the parts of the target after it. The value is also
                // the result, which is what makes `a = b = 1` work.
                Value value = Eval(*expr.b, frame);
                const Expr& target = *expr.a;
                if (target.kind == Expr::Kind::Identifier) {
                    // Only a name this call has already declared is changed as a local; any other
                    // name sets a global, creating it if need be.
                    if (frame && frame->locals.count(target.name)) {
                        frame->locals[target.name] = value;
                    } else {
                        globals[target.name] = value;
                    }
                } else if (target.kind == Expr::Kind::Member) {
                    SetMember(Eval(*target.a, frame), target.name, value);
                } else {
                    const Value object = Eval(*target.a, frame);
                    SetMember(object, ToText(Eval(*target.b, frame)), value);
                }
                return value;
            }
            case Expr::Kind::Call: {
                // A copy, which keeps the function alive if the call itself gives its name another
                // value. The object in `a.b()` is not passed on, so functions get nothing but
                // their arguments.
                const Value callee = Eval(*expr.a, frame);
                std::vector<Value> args;
                args.reserve(expr.args.size());
                for (const auto& arg : expr.args) args.push_back(Eval(*arg, frame));
                // Invoke checks this too, but only here is the source expression at hand to name
                // in the message, as in "window.foo is not a function".
                if (callee.kind != Value::Kind::Function && callee.kind != Value::Kind::Native)
                    throw ScriptError("TypeError: " + Describe(*expr.a) + " is not a function");
                return Invoke(callee, args);
            }
            case Expr::Kind::New: {
                std::vector<Value> args;
                for (const auto& arg : expr.args) args.push_back(Eval(*arg, frame));
                // Both names build the same plain object with `type` and `detail`, ready for
                // dispatchEvent. `detail` is null unless the second argument is an object that has
                // one.
                if (expr.name == "CustomEvent" || expr.name == "Event") {
                    auto event = NewObject();
                    event->Set("type", Value::String(Argument(args, 0)));
                    Value detail = Value::Null();
                    if (args.size() > 1 && args[1].kind == Value::Kind::Object)
                        if (const Value* given = args[1].object->Find("detail")) detail = *given;
                    event->Set("detail", detail);
                    return ObjectValue(std::move(event));
                }
                if (expr.name == "Object") return ObjectValue(NewObject());
                throw ScriptError("TypeError: " + engine::Utf::LogExcerpt(expr.name) + " is not a constructor");
            }
        }
        return Value();
    }

    // Follows names and members back to their start, giving "a.b.c". Other forms have no short
    // name: `a[0].b` reads "the expression.b".
    static std::string Describe(const Expr& expr) {
        if (expr.kind == Expr::Kind::Identifier) return engine::Utf::LogExcerpt(expr.name);
        if (expr.kind == Expr::Kind::Member) return Describe(*expr.a) + "." + engine::Utf::LogExcerpt(expr.name);
        return "the expression";
    }
};

// The host must outlive this object, as the realm keeps a reference to it.
WebPageScript::WebPageScript(WebPageHost& host) : _realm(std::make_unique<Realm>(host)) {}

WebPageScript::~WebPageScript() = default;

// Runs one script against the realm left by earlier ones, so a function declared in one script can
// be called from the next. Script errors come back in the result; what the script did before an
// error stays done.
WebPageScript::Result WebPageScript::Run(std::string_view source) {
    Result result;
    if (source.size() > MaxSourceLength) {
        result.ok = false;
        result.error = "RangeError: a script of " + std::to_string(source.size()) + " bytes is longer than " +
                       std::to_string(MaxSourceLength);
        return result;
    }
    auto& realm = *_realm;
    // The counters are per run, so each script gets its full allowance whatever came before.
    realm.steps = 0;
    realm.depth = 0;
    realm.last = Value();
    try {
        Parser parser(Tokenize(source));
        const auto program = parser.Program();
        Realm::Completion completion;
        realm.ExecAll(program, nullptr, completion);
        // Inside the try because turning the result into JSON can throw, on a cyclic object for
        // example.
        result.value = Realm::ResultText(realm.last);
    } catch (const ScriptError& error) {
        result.ok = false;
        result.error = error.what();
    } catch (const nlohmann::json::exception& error) {
        result.ok = false;
        result.error = std::string("TypeError: ") + error.what();
    }
    // Lets go of the last value now, so the realm does not keep a large object alive until the
    // next run.
    realm.last = Value();
    return result;
}

// Holds the events of all runs so far. The reference follows the realm, but a later dispatch may
// move the entries, so do not keep pointers to them across a Run.
const std::vector<WebPageScript::DispatchedEvent>& WebPageScript::DispatchedEvents() const { return _realm->events; }

// True for functions the scripts made themselves, by declaration or by assigning one to a global.
// The realm's own natives and functions stored inside objects do not count.
bool WebPageScript::HasFunction(const std::string& name) const {
    const auto it = _realm->globals.find(name);
    return it != _realm->globals.end() && it->second.kind == Value::Kind::Function;
}

}  // namespace sdk::webview
