/*
 * Reads SVG text in one pass and builds a VectorGraphic from a single mesh. XmlReader hands out
 * tags one at a time; Importer keeps a stack of inherited styles beside the stack of open
 * elements. Each shape becomes a path, is mapped by its accumulated transform, then filled and
 * stroked into the mesh in document order, so later shapes come after earlier ones. Filling
 * negates y, and a last shift by the view box makes it positive upward from the bottom edge. As
 * nothing is read twice, a gradient has to stand before the shapes that refer to it.
 */
#include "engine/vector/SvgDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/vector/PathFiller.h"
#include "engine/vector/PathStroker.h"

namespace engine::vector {
namespace {

// An affine map (a c e / b d f), as SVG writes transforms.
struct Affine {
    // Starts as the identity, so an element without a transform keeps its parent's map. Nested
    // maps are multiplied in double and narrowed to float only when applied to a point.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // This map after m (the product this · m): a parent's transform then its child's.
    Affine Then(const Affine& m) const {
        // The argument acts on a point first and this map second: translate(10) with scale(2)
        // after it in the list sends x = 3 to 16. The other order would give 26.
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, a * m.e + c * m.f + e,
                b * m.e + d * m.f + f};
    }
    Vector2 Apply(Vector2 p) const {
        return Vector2(static_cast<float>(a * p.x + c * p.y + e), static_cast<float>(b * p.x + d * p.y + f));
    }
};

// One tag as read. A self-closing tag has no closing tag to follow it, so it must not be pushed on
// a stack of open elements.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool selfClosing = false;
    bool closing = false;
};

// Just enough XML: elements and attributes; text, comments, processing instructions, doctype
// and CDATA skipped.
class XmlReader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit XmlReader(std::string_view text) : _text(text) {}
    // False at the end; `error` set for malformed markup.
    bool Next(Element& element, std::string& error) {
        while (true) {
            // Jumping to the next '<' is what passes over text content. _at stays on that
            // character so that Starts can tell the kinds of markup apart.
            const size_t open = _text.find('<', _at);
            if (open == std::string_view::npos) return false;
            _at = open;
            // Comments and CDATA are tested before the general declaration case below, because
            // they may contain a '>' that would end that skip too early.
            if (Starts("<!--")) {
                if (!SkipPast("-->", error)) return false;
                continue;
            }
            if (Starts("<![CDATA[")) {
                if (!SkipPast("]]>", error)) return false;
                continue;
            }
            if (Starts("<?") || Starts("<!")) {
                if (!SkipPast(">", error)) return false;
                continue;
            }
            break;
        }
        ++_at;
        // The caller passes the same Element each time, so the last tag's attributes and flags
        // have to go.
        element = Element();
        if (_at < _text.size() && _text[_at] == '/') {
            element.closing = true;
            ++_at;
        }
        element.name = Name();
        if (element.name.empty()) return Fail(error, "an element without a name");
        while (true) {
            SkipSpace();
            if (_at >= _text.size()) return Fail(error, "the file ends inside <" + element.name + ">");
            if (_text[_at] == '>') {
                ++_at;
                return true;
            }
            if (_text.compare(_at, 2, "/>") == 0) {
                _at += 2;
                element.selfClosing = true;
                return true;
            }
            std::string key = Name();
            if (key.empty()) return Fail(error, "a malformed attribute in <" + element.name + ">");
            SkipSpace();
            if (_at >= _text.size() || _text[_at] != '=') return Fail(error, "attribute '" + key + "' has no value");
            ++_at;
            SkipSpace();
            if (_at >= _text.size() || (_text[_at] != '"' && _text[_at] != '\'')) return Fail(error, "attribute '" + key + "' is not quoted");
            // The value runs to the same kind of quote that opened it, so the other kind may stand
            // inside.
            const char quote = _text[_at++];
            const size_t end = _text.find(quote, _at);
            if (end == std::string_view::npos) return Fail(error, "attribute '" + key + "' is not closed");
            element.attributes.emplace_back(std::move(key), Unescape(_text.substr(_at, end - _at)));
            _at = end + 1;
        }
    }
    size_t position() const { return _at; }

private:
    bool Starts(std::string_view prefix) const { return _text.compare(_at, prefix.size(), prefix) == 0; }
    bool SkipPast(std::string_view end, std::string& error) {
        const size_t at = _text.find(end, _at);
        if (at == std::string_view::npos) return Fail(error, "the file ends inside a comment or declaration");
        _at = at + end.size();
        return true;
    }
    // The offset goes into the message before _at moves to the end. From there a further Next
    // finds no tag and returns false again. The result is false so that callers can return it
    // directly.
    bool Fail(std::string& error, const std::string& what) {
        error = what + " at offset " + std::to_string(_at);
        _at = _text.size();
        return false;
    }
    void SkipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }
    // Gives an empty string and does not move when no name character stands here; Next turns that
    // into an error. A colon belongs to the name, so svg:path stays whole and is not taken for
    // path.
    std::string Name() {
        const size_t start = _at;
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.') ++_at;
            else break;
        }
        return std::string(_text.substr(start, _at - start));
    }
    // A single pass, so what an entity yields is not decoded a second time. Only the five entities
    // listed are known; any other ampersand, that of a numeric reference included, is kept as
    // written.
    static std::string Unescape(std::string_view value) {
        std::string out;
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '&') {
                out += value[i];
                continue;
            }
            static constexpr std::pair<std::string_view, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool matched = false;
            for (const auto& [entity, c] : entities) {
                if (value.compare(i, entity.size(), entity) == 0) {
                    out += c;
                    // The loop's own step covers the entity's last character.
                    i += entity.size() - 1;
                    matched = true;
                    break;
                }
            }
            if (!matched) out += '&';
        }
        return out;
    }

    std::string_view _text;
    size_t _at = 0;
};

// Numbers in attribute lists ("0 0 36 36", "1,2.5e1 -3").
bool Numbers(std::string_view text, std::vector<double>& out) {
    // On false, out still holds the numbers read up to the fault, so it is meaningful only after
    // true. Empty text succeeds with no numbers.
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        // strtod needs a terminated string, which a view does not promise, so a piece is copied.
        // The cap of 64 characters keeps a long list from being copied whole for each of its
        // numbers.
        const std::string rest(text.substr(i, std::min<size_t>(64, text.size() - i)));
        char* end = nullptr;
        const double value = std::strtod(rest.c_str(), &end);
        // No progress means something other than a number: the unit in 12px fails here, although
        // Length accepts it. The bound of 1e30 leaves the later casts to float well inside its
        // range of about 3.4e38.
        if (end == rest.c_str() || !std::isfinite(value) || std::fabs(value) > 1e30) return false;
        out.push_back(value);
        // Moves on by what strtod consumed, so a sign is enough to part two numbers: 1-3 gives 1
        // and -3.
        i += static_cast<size_t>(end - rest.c_str());
    }
    return true;
}

// A length ("12", "12px", "50%" of `reference`); none when it is not a number.
std::optional<double> Length(std::string_view text, double reference = 0) {
    const std::string value(text);
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || !std::isfinite(number) || std::fabs(number) > 1e30) return std::nullopt;
    // 50% of a reference of 200 is 100. Other text after the number is ignored, so 12px and 12em
    // both read as 12.
    if (*end == '%') return number * reference / 100.0;
    return number;
}

bool ParseTransform(std::string_view text, Affine& out, std::string& error) {
    // Built up locally and copied to out only on success. Empty text gives the identity.
    Affine result;
    size_t i = 0;
    std::vector<double> v;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        const size_t open = text.find('(', i), close = text.find(')', i);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            error = "a malformed transform '" + std::string(text) + "'";
            return false;
        }
        std::string name(text.substr(i, open - i));
        // Removes the white space allowed between name and bracket, so "scale (2)" still matches.
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }), name.end());
        if (!Numbers(text.substr(open + 1, close - open - 1), v)) {
            error = "a malformed transform '" + std::string(text) + "'";
            return false;
        }
        Affine m;
        const size_t n = v.size();
        // The number of arguments is part of each match, so a known name with a wrong count ends
        // in the unknown-transform error too. With one argument, translate leaves y alone while
        // scale applies to both axes.
        if (name == "matrix" && n == 6) m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        else if (name == "translate" && (n == 1 || n == 2)) m.e = v[0], m.f = n == 2 ? v[1] : 0;
        else if (name == "scale" && (n == 1 || n == 2)) m.a = v[0], m.d = n == 2 ? v[1] : v[0];
        else if (name == "rotate" && (n == 1 || n == 3)) {
            const double r = v[0] * Mathf::PI / 180.0, cs = std::cos(r), sn = std::sin(r);
            const Affine rotation{cs, sn, -sn, cs, 0, 0};
            // The rightmost map acts first: the centre moves to the origin, the turn follows, and
            // the centre moves back. rotate(90 10 0) takes (11, 0) to (1, 0), then (0, 1), then
            // (10, 1).
            if (n == 3) m = Affine{1, 0, 0, 1, v[1], v[2]}.Then(rotation).Then(Affine{1, 0, 0, 1, -v[1], -v[2]});
            else m = rotation;
        } else if (name == "skewX" && n == 1) m.c = std::tan(v[0] * Mathf::PI / 180.0);
        else if (name == "skewY" && n == 1) m.b = std::tan(v[0] * Mathf::PI / 180.0);
        else {
            error = "an unknown transform '" + name + "'";
            return false;
        }
        // Multiplying in list order means that the transform written last acts on the points
        // first.
        result = result.Then(m);
        i = close + 1;
    }
    out = result;
    return true;
}

struct NamedColor {
    std::string_view name;
    std::uint8_t r, g, b;
};
// ParsePaint lowers the text before it compares, so an entry with a capital letter could not
// match.
constexpr NamedColor NamedColors[] = {
    {"black", 0, 0, 0},        {"white", 255, 255, 255},   {"red", 255, 0, 0},        {"green", 0, 128, 0},
    {"lime", 0, 255, 0},       {"blue", 0, 0, 255},        {"yellow", 255, 255, 0},   {"orange", 255, 165, 0},
    {"gray", 128, 128, 128},   {"grey", 128, 128, 128},    {"silver", 192, 192, 192}, {"purple", 128, 0, 128},
    {"pink", 255, 192, 203},   {"brown", 165, 42, 42},     {"cyan", 0, 255, 255},     {"magenta", 255, 0, 255},
    {"navy", 0, 0, 128},       {"teal", 0, 128, 128},      {"maroon", 128, 0, 0},     {"olive", 128, 128, 0},
    {"gold", 255, 215, 0},     {"aqua", 0, 255, 255},      {"fuchsia", 255, 0, 255},  {"darkgray", 169, 169, 169},
    {"lightgray", 211, 211, 211},
};

// A paint: a colour, none, or a reference to a gradient (resolved by the caller).
struct Paint {
    bool none = false;
    Color32 color{0, 0, 0, 255};
    // The gradient's id without its #, empty for a plain colour. ApplyStyle looks the colour up.
    std::string reference;
};

// An empty result means text that is not understood, and ApplyStyle then keeps the inherited
// paint. That differs from a Paint with its none flag set, which turns painting off.
std::optional<Paint> ParsePaint(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Paint paint;
    if (text == "none" || text == "transparent") {
        paint.none = true;
        return paint;
    }
    if (text.starts_with("url(")) {
        const size_t hash = text.find('#'), close = text.find(')');
        if (hash == std::string_view::npos || close == std::string_view::npos || close < hash) return std::nullopt;
        paint.reference = std::string(text.substr(hash + 1, close - hash - 1));
        return paint;
    }
    if (text.starts_with("#")) {
        const std::string_view hex = text.substr(1);
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        for (const char c : hex)
            if (digit(c) < 0) return std::nullopt;
        if (hex.size() == 3) {
            // A short digit stands for itself doubled, and d · 16 + d is d · 17: #f80 gives 255,
            // 136, 0.
            paint.color = Color32(static_cast<std::uint8_t>(digit(hex[0]) * 17), static_cast<std::uint8_t>(digit(hex[1]) * 17),
                                  static_cast<std::uint8_t>(digit(hex[2]) * 17), 255);
            return paint;
        }
        if (hex.size() == 6) {
            paint.color = Color32(static_cast<std::uint8_t>(digit(hex[0]) * 16 + digit(hex[1])),
                                  static_cast<std::uint8_t>(digit(hex[2]) * 16 + digit(hex[3])),
                                  static_cast<std::uint8_t>(digit(hex[4]) * 16 + digit(hex[5])), 255);
            return paint;
        }
        // Other lengths are not understood, those with alpha digits included.
        return std::nullopt;
    }
    if (text.starts_with("rgb(")) {
        const size_t close = text.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        std::string inner(text.substr(4, close - 4));
        // One percent sign makes all three numbers percentages. The signs are blanked out because
        // Numbers would fail on them.
        const bool percent = inner.find('%') != std::string::npos;
        std::replace(inner.begin(), inner.end(), '%', ' ');
        std::vector<double> v;
        if (!Numbers(inner, v) || v.size() != 3) return std::nullopt;
        // 20% gives 51. Clamping comes before the rounding half is added, so the largest value is
        // 255.5 and the cast cannot wrap.
        auto byte = [&](double x) { return static_cast<std::uint8_t>(std::clamp(percent ? x * 2.55 : x, 0.0, 255.0) + 0.5); };
        paint.color = Color32(byte(v[0]), byte(v[1]), byte(v[2]), 255);
        return paint;
    }
    // ApplyStyle tracks no color property, so this keeps Paint's default, opaque black.
    if (text == "currentColor") return paint;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    for (const NamedColor& named : NamedColors)
        if (named.name == lower) {
            paint.color = Color32(named.r, named.g, named.b, 255);
            return paint;
        }
    return std::nullopt;
}

// What a shape inherits from the groups above it.
struct Style {
    // Fill starts as black and stroke as none, so a shape without any paint attributes shows as a
    // black area with no outline.
    Paint fill;
    Paint stroke{true, Color32(0, 0, 0, 255), {}};
    float strokeOpacity = 1.0f;
    StrokeSettings outline;  // in the file's units; colour and tolerance set when drawn
    float fillOpacity = 1.0f;
    // The product of the opacities from the root down, where fillOpacity and strokeOpacity are
    // simply replaced: 0.5 inside 0.5 gives 0.25.
    float opacity = 1.0f;
    FillRule rule = FillRule::NonZero;
    bool hidden = false;
    Affine transform;
};

// Serves one Run only: the mesh is moved into the result, and the gradient colours found stay
// behind in the object.
class Importer {
public:
    Importer(const SvgImportSettings& settings) : _settings(settings) {}

    std::shared_ptr<VectorGraphic> Run(std::string_view text, std::string name, std::string* error) {
        XmlReader reader(text);
        Element element;
        std::string fault;
        // styles and open grow and shrink together, with one entry for each element still open. A
        // self-closing element goes on neither.
        std::vector<Style> styles;
        std::vector<std::string> open;
        int skipping = 0;  // depth inside defs, symbol, mask, clipPath…
        bool sawRoot = false;
        std::optional<Rect> viewBox;
        // The id that stop colours are filed under; a gradient's closing tag clears it.
        std::string gradient;
        while (reader.Next(element, fault)) {
            if (element.closing) {
                // Tags must nest exactly, as a mismatched closing tag would take the wrong style
                // off the stack.
                if (open.empty() || open.back() != element.name) return Fail(error, "</" + element.name + "> closes nothing open at offset " + std::to_string(reader.position()));
                open.pop_back();
                styles.pop_back();
                // Within a container each opened tag added one, so the count is back at 0 when the
                // container itself closes: defs makes 1, a g inside it 2, and their closing tags 1
                // and 0.
                if (skipping > 0) --skipping;
                if (element.name == "linearGradient" || element.name == "radialGradient") gradient.clear();
                continue;
            }
            // Only the first element sets the view box. An svg element nested further in passes
            // its style on like a group.
            if (!sawRoot) {
                if (element.name != "svg") return Fail(error, "not an SVG document: the first element is <" + element.name + ">");
                sawRoot = true;
                viewBox = RootRect(element);
                if (!viewBox) return Fail(error, "the svg element's viewBox, width or height is malformed");
            }
            // A copy of the innermost open element's style, so changes reach its children through
            // the stack but not its siblings.
            Style style = styles.empty() ? Style() : styles.back();
            if (!ApplyStyle(element, style, fault)) return Fail(error, fault);
            const std::string& kind = element.name;
            if (kind == "linearGradient" || kind == "radialGradient") {
                gradient = Attribute(element, "id");
            } else if (kind == "stop" && !gradient.empty()) {
                StopColour(element, gradient);
            }
            // What these hold is defined and not drawn. Styles and stops inside them are still
            // read, which is how a gradient within defs gets its colour, and why a malformed
            // stroke width there fails the import as well.
            const bool container = kind == "defs" || kind == "symbol" || kind == "mask" || kind == "clipPath" ||
                                   kind == "pattern" || kind == "marker" || kind == "linearGradient" ||
                                   kind == "radialGradient";
            if (skipping == 0 && !container && !style.hidden) {
                if (!Shape(element, style, fault)) return Fail(error, fault);
            }
            if (!element.selfClosing) {
                open.push_back(element.name);
                styles.push_back(style);
                if (skipping > 0 || container) ++skipping;
            }
        }
        // Next returns false at the end of the text and for bad markup alike; the message tells
        // the two apart.
        if (!fault.empty()) return Fail(error, fault);
        if (!sawRoot) return Fail(error, "not an SVG document: no svg element");
        Rect rect = *viewBox;
        // Without a size the picture is framed by what was drawn. The mesh has y negated already,
        // so its highest y is the top edge in the file's terms: a mesh from -30 to -10 gives a top
        // of 10 and a height of 20.
        if (rect.width <= 0 || rect.height <= 0) {
            const Bounds b = _mesh.bounds();
            rect = Rect::MinMaxRect(b.min().x, -b.max().y, b.max().x, -b.min().y);
        }
        // y up: the view box's top edge at its height.
        for (Vector3& v : _mesh.vertices) v.y += rect.y + rect.height;
        // For a view box of 0 10 20 30 the shift was 40: the top edge, at -10 in the mesh, lands
        // at 30 and the bottom, at -40, on 0. Hence y starts at 0 here, while x was not shifted
        // and keeps the view box's origin.
        const Rect upright(rect.x, 0.0f, rect.width, rect.height);
        return std::make_shared<VectorGraphic>(std::move(name), std::move(_mesh), upright, _settings.pixelsPerUnit, _settings.pivot);
    }

private:
    static std::shared_ptr<VectorGraphic> Fail(std::string* error, const std::string& what) {
        if (error) *error = what;
        return nullptr;
    }

    // A missing attribute and an empty one look the same here; RootRect uses Has where it must
    // tell them apart.
    static std::string Attribute(const Element& element, std::string_view key) {
        for (const auto& [k, v] : element.attributes)
            if (k == key) return v;
        return {};
    }
    static bool Has(const Element& element, std::string_view key) {
        for (const auto& [k, v] : element.attributes)
            if (k == key) return true;
        return false;
    }

    // The viewBox takes precedence over width and height. A size that is absent or a percentage
    // counts as 0, and Run then measures the drawing instead. No result comes back for malformed
    // or negative sizes, which ends the import.
    static std::optional<Rect> RootRect(const Element& svg) {
        std::vector<double> v;
        if (Has(svg, "viewBox")) {
            if (!Numbers(Attribute(svg, "viewBox"), v) || v.size() != 4 || v[2] < 0 || v[3] < 0) return std::nullopt;
            return Rect(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]));
        }
        const auto w = Has(svg, "width") ? Length(Attribute(svg, "width")) : std::optional<double>(0.0);
        const auto h = Has(svg, "height") ? Length(Attribute(svg, "height")) : std::optional<double>(0.0);
        if (!w || !h || *w < 0 || *h < 0) return std::nullopt;
        return Rect(0, 0, static_cast<float>(*w), static_cast<float>(*h));
    }

    // Presentation attributes, then the style attribute's declarations over them.
    bool ApplyStyle(const Element& element, Style& style, std::string& error) {
        // Both sources go into one list in the order they apply, so for a property that is
        // replaced, the style attribute wins by coming last. Keys that match no case below, such
        // as id or d, have no effect.
        std::vector<std::pair<std::string, std::string>> declarations;
        for (const auto& [k, v] : element.attributes) declarations.emplace_back(k, v);
        const std::string css = Attribute(element, "style");
        size_t i = 0;
        while (i < css.size()) {
            // The last declaration may lack its semicolon; find then gives npos, and the minimum
            // turns that into the end of the string.
            const size_t end = std::min(css.find(';', i), css.size());
            const std::string part = css.substr(i, end - i);
            const size_t colon = part.find(':');
            if (colon != std::string::npos) {
                auto trim = [](std::string s) {
                    const size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
                    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
                };
                declarations.emplace_back(trim(part.substr(0, colon)), trim(part.substr(colon + 1)));
            }
            i = end + 1;
        }
        for (const auto& [key, value] : declarations) {
            if (key == "fill" || key == "stroke") {
                // A paint that cannot be read is no error: the inherited one stays.
                if (const auto paint = ParsePaint(value)) {
                    Paint& target = key == "fill" ? style.fill : style.stroke;
                    target = *paint;
                    if (!paint->reference.empty()) {
                        // A gradient is drawn as one flat colour, the one StopColour kept for it.
                        // The lookup happens while the file is being read, so an id not met so far
                        // gives black.
                        const auto it = _gradients.find(paint->reference);
                        target.color = it != _gradients.end() ? it->second : Color32(0, 0, 0, 255);
                    }
                }
            } else if (key == "stroke-width" || key == "stroke-miterlimit" || key == "stroke-dashoffset") {
                const auto number = Length(value);
                if (!number || !std::isfinite(*number)) {
                    error = "a malformed " + key + " '" + value + "'";
                    return false;
                }
                const auto v = static_cast<float>(*number);
                // A negative width becomes 0, which Shape takes as no outline. The miter limit
                // stays at 1 or more, since a miter's length is never less than the stroke's
                // width.
                if (key == "stroke-width") style.outline.width = std::max(v, 0.0f);
                else if (key == "stroke-miterlimit") style.outline.miterLimit = std::max(v, 1.0f);
                else style.outline.dashOffset = v;
            } else if (key == "stroke-dasharray") {
                std::vector<double> v;
                // The new list replaces the inherited one. Left empty, as for none, it makes
                // PathStroker draw the line whole.
                style.outline.dashes.clear();
                if (value != "none") {
                    if (!Numbers(value, v)) {
                        error = "a malformed stroke-dasharray '" + value + "'";
                        return false;
                    }
                    for (const double d : v) style.outline.dashes.push_back(static_cast<float>(d));
                }
            } else if (key == "stroke-linecap") {
                style.outline.cap = value == "round" ? LineCap::Round : value == "square" ? LineCap::Square : LineCap::Butt;
            } else if (key == "stroke-linejoin") {
                style.outline.join = value == "round" ? LineJoin::Round : value == "bevel" ? LineJoin::Bevel : LineJoin::Miter;
            } else if (key == "stroke-opacity") {
                const auto number = Length(value);
                if (!number) {
                    error = "a malformed " + key + " '" + value + "'";
                    return false;
                }
                style.strokeOpacity = std::clamp(static_cast<float>(value.find('%') != std::string::npos ? *number / 100.0 : *number), 0.0f, 1.0f);
            } else if (key == "fill-opacity" || key == "opacity") {
                const auto number = Length(value);
                if (!number) {
                    error = "a malformed " + key + " '" + value + "'";
                    return false;
                }
                const float k = std::clamp(static_cast<float>(value.find('%') != std::string::npos ? *number / 100.0 : *number), 0.0f, 1.0f);
                if (key == "opacity") style.opacity *= k;
                else style.fillOpacity = k;
            } else if (key == "fill-rule") {
                style.rule = value == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
            } else if (key == "display" && value == "none") {
                style.hidden = true;
            } else if (key == "visibility") {
                style.hidden = value == "hidden" || value == "collapse";
            } else if (key == "transform") {
                Affine m;
                if (!ParseTransform(value, m, error)) return false;
                // Goes to the right of the parent's map: the element's own transform acts on its
                // points first, then those of the groups around it, from the inside out.
                style.transform = style.transform.Then(m);
            }
        }
        return true;
    }

    // A stop whose paint is none or cannot be read stores nothing, which leaves the place to the
    // next stop. A stop that gives no colour at all counts as black.
    void StopColour(const Element& stop, const std::string& gradient) {
        if (_gradients.contains(gradient)) return;  // the first stop stands for the gradient
        std::string value = Attribute(stop, "stop-color");
        const std::string css = Attribute(stop, "style");
        // The style attribute takes precedence over the plain one. 11 is the length of the
        // property name with its colon. Without a semicolon after it the count comes out huge, and
        // substr stops at the end of the string.
        if (const size_t at = css.find("stop-color:"); at != std::string::npos) value = css.substr(at + 11, css.find(';', at) - at - 11);
        if (const auto paint = ParsePaint(value.empty() ? "black" : value); paint && !paint->none) _gradients[gradient] = paint->color;
    }

    // Builds the path in the element's own units, then maps, fills and strokes it. An element that
    // draws nothing also returns true; false means that error holds a message and the import ends.
    bool Shape(const Element& element, const Style& style, std::string& error) {
        const std::string& kind = element.name;
        VectorPath path;
        // A missing attribute takes the fallback, while a malformed one becomes NaN. NaN survives
        // addition, so one isfinite test on a sum covers all the numbers of a shape, and Length's
        // bound of 1e30 keeps such a sum from overflowing.
        auto number = [&](const char* key, double fallback = 0) {
            const std::string value = Attribute(element, key);
            if (value.empty()) return fallback;
            return Length(value).value_or(std::nan(""));
        };
        if (kind == "path") {
            if (!SvgPath::Parse(Attribute(element, "d"), path, &error)) {
                error = "path data: " + error;
                return false;
            }
        } else if (kind == "rect") {
            const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
            // -1 marks a radius that was not given, and the other one then serves for both: rx 5
            // alone makes ry 5 too. With neither given, both end up as 0 and the corners are
            // square.
            double rx = number("rx", -1), ry = number("ry", -1);
            if (!std::isfinite(x + y + w + h + rx + ry)) return Malformed(kind, error);
            // A rectangle without area is valid and simply draws nothing.
            if (w <= 0 || h <= 0) return true;
            if (rx < 0) rx = ry;
            if (ry < 0) ry = rx;
            // Half the side at most, so that the arcs of neighbouring corners meet without
            // overlapping: rx 20 on a width of 30 becomes 15.
            rx = std::clamp(rx, 0.0, w / 2), ry = std::clamp(ry, 0.0, h / 2);
            const auto X = static_cast<float>(x), Y = static_cast<float>(y), W = static_cast<float>(w), H = static_cast<float>(h);
            const auto RX = static_cast<float>(rx), RY = static_cast<float>(ry);
            if (RX <= 0 || RY <= 0) {
                path.MoveTo({X, Y});
                path.LineTo({X + W, Y});
                path.LineTo({X + W, Y + H});
                path.LineTo({X, Y + H});
            } else {
                // Runs clockwise on screen from the left end of the top edge, an edge and a
                // quarter arc in turn, and the last arc arrives back at the start.
                path.MoveTo({X + RX, Y});
                path.LineTo({X + W - RX, Y});
                path.ArcTo({RX, RY}, 0, false, true, {X + W, Y + RY});
                path.LineTo({X + W, Y + H - RY});
                path.ArcTo({RX, RY}, 0, false, true, {X + W - RX, Y + H});
                path.LineTo({X + RX, Y + H});
                path.ArcTo({RX, RY}, 0, false, true, {X, Y + H - RY});
                path.LineTo({X, Y + RY});
                path.ArcTo({RX, RY}, 0, false, true, {X + RX, Y});
            }
            path.Close();
        } else if (kind == "circle" || kind == "ellipse") {
            const double cx = number("cx"), cy = number("cy");
            const double rx = kind == "circle" ? number("r") : number("rx"), ry = kind == "circle" ? rx : number("ry");
            if (!std::isfinite(cx + cy + rx + ry)) return Malformed(kind, error);
            if (rx <= 0 || ry <= 0) return true;
            const Vector2 r(static_cast<float>(rx), static_cast<float>(ry));
            const auto X = static_cast<float>(cx), Y = static_cast<float>(cy);
            // Made of four quarters, because under SVG's rules an arc that ends where it starts is
            // left out, so one arc cannot make the full turn.
            path.MoveTo({X + r.x, Y});
            path.ArcTo(r, 0, false, true, {X, Y + r.y});
            path.ArcTo(r, 0, false, true, {X - r.x, Y});
            path.ArcTo(r, 0, false, true, {X, Y - r.y});
            path.ArcTo(r, 0, false, true, {X + r.x, Y});
            path.Close();
        } else if (kind == "polygon" || kind == "polyline") {
            std::vector<double> v;
            if (!Numbers(Attribute(element, "points"), v)) return Malformed(kind, error);
            // Coordinates are taken in pairs; a single number left over at the end is ignored.
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                const Vector2 p(static_cast<float>(v[i]), static_cast<float>(v[i + 1]));
                if (i == 0) path.MoveTo(p);
                else path.LineTo(p);
            }
            // A polyline's outline stays open; for its fill every contour is closed anyway.
            if (kind == "polygon") path.Close();
        } else if (kind == "line") {
            const double x1 = number("x1"), y1 = number("y1"), x2 = number("x2"), y2 = number("y2");
            if (!std::isfinite(x1 + y1 + x2 + y2)) return Malformed(kind, error);
            // Two points enclose nothing: PathFlattener::Flatten drops such a contour, and a line
            // shows only through its stroke.
            path.MoveTo({static_cast<float>(x1), static_cast<float>(y1)});
            path.LineTo({static_cast<float>(x2), static_cast<float>(y2)});
        } else {
            return true;  // not a shape
        }
        // An affine map keeps a cubic a cubic, so mapping the control points along with the points
        // moves the curve exactly. Doing it before the curves are cut makes the tolerance hold at
        // the final size; cut first, a curve scaled up by 10 would show errors 10 times as large.
        for (PathPoint& p : path.points) {
            p.position = style.transform.Apply(p.position);
            p.inControl = style.transform.Apply(p.inControl);
            p.outControl = style.transform.Apply(p.outControl);
        }
        // The fill first, the outline over it.
        const float fillAlpha = style.fill.none ? 0.0f : style.fillOpacity * style.opacity * (style.fill.color.a / 255.0f);
        // An invisible fill is not tessellated, so it cannot fail for being too complex.
        if (fillAlpha > 0.0f) {
            FillSettings settings;
            // The points are in the picture's units already: the tolerance applies as it is.
            settings.tolerance = _settings.tolerance;
            settings.fillRule = style.rule;
            settings.color = WithAlpha(style.fill.color, fillAlpha);
            // Unlike an outline, a fill that cannot be made ends the whole import.
            if (!_filler.Append(path, settings, _mesh)) {
                error = "a <" + kind + "> too complex to fill";
                return false;
            }
        }
        const float strokeAlpha = style.stroke.none ? 0.0f : style.strokeOpacity * style.opacity * (style.stroke.color.a / 255.0f);
        if (strokeAlpha > 0.0f && style.outline.width > 0.0f) {
            // The width grows with the transform's scale (its mean, for a scale that differs by axis).
            const Affine& m = style.transform;
            // The root of the determinant is the geometric mean of the scales: scale(2 8) gives 4,
            // so a width of 3 is drawn as 12. A pure rotation gives 1, and translation plays no
            // part.
            const auto scale = static_cast<float>(std::sqrt(std::fabs(m.a * m.d - m.b * m.c)));
            // Worked on as a copy, because the style goes on to child elements with its lengths
            // still in the file's units.
            StrokeSettings settings = style.outline;
            settings.width *= scale;
            // Dashes and offset grow by the same factor as the width, which keeps the pattern's
            // proportions.
            for (float& d : settings.dashes) d *= scale;
            settings.dashOffset *= scale;
            settings.tolerance = _settings.tolerance;
            settings.color = WithAlpha(style.stroke.color, strokeAlpha);
            // An outline too complex to fill is left out; the picture still shows.
            _stroker.Append(path, settings, _mesh);
        }
        return true;
    }

    static Color32 WithAlpha(Color32 color, float alpha) {
        // Adding 0.5 rounds to the nearest step: 0.25 gives 63.75 and is stored as 64. The
        // colour's former alpha is replaced, since the callers have already multiplied it in.
        color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        return color;
    }

    static bool Malformed(const std::string& kind, std::string& error) {
        error = "a malformed <" + kind + "> (its numbers)";
        return false;
    }

    SvgImportSettings _settings;
    PathFiller _filler;
    PathStroker _stroker;
    // The triangles of the shapes so far, in drawing order, with y negated but not yet shifted to
    // the view box.
    Mesh _mesh;
    // One flat colour for each gradient id, filled by StopColour and read by ApplyStyle.
    std::map<std::string, Color32> _gradients;
};

}  // namespace

// A null error pointer is allowed. Otherwise the string is cleared first, so an old message does
// not outlast a load that succeeds.
std::shared_ptr<VectorGraphic> SvgDocument::Load(std::string_view text, std::string name, std::string* error,
                                                 const SvgImportSettings& settings) {
    if (error) error->clear();
    return Importer(settings).Run(text, std::move(name), error);
}

}  // namespace engine::vector
