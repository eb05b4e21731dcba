/*
 * Turns link markup into coloured rich text and works out where each link and picture lands on
 * screen, so a click can be matched to a link. LateUpdate notices changed text, empties the link
 * list and marks the mesh dirty. OnPopulateMesh then calls MakeOutputText, which stores vertex
 * ranges in m_HrefInfos and m_ImagesVertexIndex, and uses those ranges on the finished vertices to
 * collapse pictures and build link boxes. OnPointerClick reads only these boxes, so they are as
 * fresh as the last mesh. The ranges rely on four vertices for each character that the strip
 * patterns leave over.
 */
#include "TBFramework/TBBase/UI/UIClickableText.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/text/Utf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace TB::Base {
namespace {

using View = std::u16string_view;

// The three patterns of the markup, matched by hand on UTF-16 text with the semantics of their
// regular expressions (the dot also matches line breaks):
//   link     <a href=([^>\n\s]+)>(.*?)(</a>)
//   picture  <quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />
//   strip    <b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>|
//            picture|<a href=([^>\n\s]+)>|</a>|\s      (everything that draws no glyph of its own)

bool IsSpace(char16_t c) {
    switch (c) {
        case u'\t': case u'\n': case u'\v': case u'\f': case u'\r': case u' ': case 0x85: case 0xA0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The position is clamped because substr throws when it lies past the end; callers may therefore
// probe there and simply get false for a literal that isn't empty.
bool At(View text, size_t at, View literal) { return text.substr(std::min(at, text.size())).starts_with(literal); }

// After "<a href=": the target up to '>' (no '>', line break or blank in it); the end of the '>'.
std::optional<size_t> LinkOpenEnd(View text, size_t at, size_t* targetEnd = nullptr) {
    constexpr View Open = u"<a href=";
    if (!At(text, at, Open)) return std::nullopt;
    size_t k = at + Open.size();
    while (k < text.size() && text[k] != u'>' && !IsSpace(text[k])) ++k;
    // An empty target such as "<a href=>" is no link, nor is one cut short by a blank or by the
    // end of the text. The size test must come before text[k] is read.
    if (k == at + Open.size() || k >= text.size() || text[k] != u'>') return std::nullopt;
    if (targetEnd) *targetEnd = k;
    return k + 1;
}

// The two views point into the searched text, so a match must not outlive it.
struct LinkMatch {
    size_t index = 0;
    size_t end = 0;
    View target;
    View label;
    size_t End() const { return end; }
};

std::optional<LinkMatch> MatchLink(View text, size_t at) {
    size_t targetEnd = 0;
    const auto open = LinkOpenEnd(text, at, &targetEnd);
    if (!open) return std::nullopt;
    // The first "</a>" closes the link, so a second opening tag before it becomes part of the
    // label.
    const size_t close = text.find(u"</a>", *open);
    if (close == View::npos) return std::nullopt;
    // 8 is the length of "<a href=". For "<a href=x>Hi</a>" at 0, targetEnd is 9, the label starts
    // at 10, the closing tag is at 12 and the match ends at 16.
    const size_t targetStart = at + 8;
    return LinkMatch{at, close + 4, text.substr(targetStart, targetEnd - targetStart), text.substr(*open, close - *open)};
}

// Where \d*\.?\d+%? can end when it starts at p, longest first.
std::vector<size_t> NumberEnds(View text, size_t p) {
    // Stands in for regex backtracking: the caller tries each end until the rest of its pattern
    // fits. For "1.5%" from 0 the ends are 4, 3 and 1.
    std::vector<size_t> ends;
    auto add = [&](size_t e) {
        if (e < text.size() && text[e] == u'%') ends.push_back(e + 1);
        ends.push_back(e);
    };
    size_t a = p;
    while (a < text.size() && IsDigit(text[a])) ++a;
    if (a < text.size() && text[a] == u'.') {
        size_t b = a + 1;
        while (b < text.size() && IsDigit(text[b])) ++b;
        // At least one digit must follow the point, so "1." yields only the end after the 1.
        for (size_t e = b; e >= a + 2; --e) add(e);
    }
    for (size_t e = a; e > p; --e) add(e);
    return ends;
}

// The end of a picture placeholder starting at `at`.
std::optional<size_t> MatchPicture(View text, size_t at) {
    constexpr View Open = u"<quad name=";
    if (!At(text, at, Open)) return std::nullopt;
    const size_t nameStart = at + Open.size();
    // The name has at least one character and grows until everything after it fits, so a name may
    // itself contain " size=". The offsets 6, 7 and 3 below are the lengths of " size=", " width="
    // and " />".
    for (size_t nameEnd = nameStart + 1; nameEnd <= text.size(); ++nameEnd) {
        if (!At(text, nameEnd, u" size=")) continue;
        for (const size_t sizeEnd : NumberEnds(text, nameEnd + 6)) {
            if (!At(text, sizeEnd, u" width=")) continue;
            for (const size_t widthEnd : NumberEnds(text, sizeEnd + 7)) {
                if (At(text, widthEnd, u" />")) return widthEnd + 3;
            }
        }
    }
    return std::nullopt;
}

// "<size=" ... up to the first '>'.
std::optional<size_t> MatchLazyTag(View text, size_t at, View open) {
    if (!At(text, at, open)) return std::nullopt;
    const size_t close = text.find(u'>', at + open.size());
    if (close == View::npos) return std::nullopt;
    return close + 1;
}

struct StripMatch {
    size_t index = 0;
    size_t length = 0;
    bool isPicture = false;
    size_t End() const { return index + length; }
};

std::optional<StripMatch> MatchStrip(View text, size_t at) {
    auto fixed = [&](View literal) -> std::optional<StripMatch> {
        if (At(text, at, literal)) return StripMatch{at, literal.size(), false};
        return std::nullopt;
    };
    auto until = [&](std::optional<size_t> end, bool picture = false) -> std::optional<StripMatch> {
        if (end) return StripMatch{at, *end - at, picture};
        return std::nullopt;
    };
    if (auto m = fixed(u"<b>")) return m;
    if (auto m = fixed(u"</b>")) return m;
    if (auto m = fixed(u"<i>")) return m;
    if (auto m = fixed(u"</i>")) return m;
    if (auto m = until(MatchLazyTag(text, at, u"<size="))) return m;
    if (auto m = fixed(u"</size>")) return m;
    if (auto m = until(MatchLazyTag(text, at, u"<color="))) return m;
    if (auto m = fixed(u"</color>")) return m;
    if (auto m = until(MatchLazyTag(text, at, u"<material="))) return m;
    if (auto m = fixed(u"</material>")) return m;
    // Flagged as a picture because, unlike the other matches, it still stands for one drawn glyph.
    if (auto m = until(MatchPicture(text, at), true)) return m;
    if (auto m = until(LinkOpenEnd(text, at))) return m;
    if (auto m = fixed(u"</a>")) return m;
    if (at < text.size() && IsSpace(text[at])) return StripMatch{at, 1, false};
    return std::nullopt;
}

// Every match, left to right, not overlapping.
template <class Match, class Matcher>
std::vector<Match> MatchAll(View text, Matcher matcher) {
    std::vector<Match> matches;
    size_t at = 0;
    while (at < text.size()) {
        if (auto match = matcher(text, at)) {
            matches.push_back(*match);
            // Moves on by at least one character, so even an empty match could not stall the loop.
            at = std::max(at + 1, match->End());
        } else {
            ++at;
        }
    }
    return matches;
}

// Characters before `index` that draw nothing: markup and blanks in full, a picture but one.
int DrawnNothingBefore(const std::vector<StripMatch>& strips, size_t index) {
    int removed = 0;
    for (const auto& strip : strips) {
        // Relies on the strips being in ascending order, as MatchAll returns them. The strip that
        // starts at index itself is not counted.
        if (strip.index >= index) break;
        removed += static_cast<int>(strip.isPicture ? strip.length - 1 : strip.length);
    }
    return removed;
}

// Keeps the leading zero, so 10 gives "0A" and the colour tag has two digits for each channel.
std::string Hex2(uint8_t value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[value >> 4], Digits[value & 0xF]};
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

void UIClickableText::SetText(std::string value) {
    if (value.empty()) {
        if (!text().empty()) Text::SetText(std::string());
        return;
    }
    // Compared before carriage returns are removed, so a value containing them differs from its
    // stripped stored copy and is set again.
    if (value == text()) return;
    Text::SetText(WithoutCarriageReturns(std::move(value)));
}

void UIClickableText::OnEnable() {
    usesNewRendering = true;
    // MakeOutputText emits colour and bold tags, which need rich text to take effect.
    SetSupportRichText(true);
    Text::OnEnable();
}

void UIClickableText::Start() {
    Text::Start();
    // Covers text that did not come through SetText above, which already strips carriage returns.
    if (text().find('\r') != std::string::npos) Text::SetText(WithoutCarriageReturns(text()));
}

void UIClickableText::LateUpdate() {
    Text::LateUpdate();
    // Comparing with the last seen text catches a change whichever way it was written.
    if (text() == previousText) return;
    previousText = text();
    m_HrefInfos.clear();
    // Tells the next MakeOutputText to add new link entries. Without it, that call only updates
    // the ranges of entries already there, and the list has just been emptied.
    isCreating_m_HrefInfos = true;
    // Measured anew in this frame's UI pass, whenever the text was written.
    SetVerticesDirty();
}

std::string UIClickableText::MakeOutputText() {
    // All positions below count UTF-16 units, the unit in which the patterns match.
    const std::u16string markup = engine::Utf::ToUtf16(text());
    const View t(markup);
    std::u16string out;
    size_t position = 0;
    size_t linkIndex = 0;
    const std::u16string colorTag = engine::Utf::ToUtf16("<color=#" + Hex2(hyperlinkColor.r) + Hex2(hyperlinkColor.g) +
                                                         Hex2(hyperlinkColor.b) + ">");
    for (const auto& link : MatchAll<LinkMatch>(t, MatchLink)) {
        out.append(t.substr(position, link.index - position));
        if (boldHyperlinks) out.append(u"<b>");
        out.append(colorTag);
        const int start = static_cast<int>(out.size());
        // Inclusive: the last character of the label. An empty label gives start - 1.
        const int end = start + static_cast<int>(link.label.size()) - 1;
        if (isCreating_m_HrefInfos) {
            m_HrefInfos.push_back({start, end, engine::Utf::FromUtf16(link.target), {}});
        } else if (linkIndex < m_HrefInfos.size()) {
            // The mesh is being rebuilt for the same text, so the links come in the same order and
            // only their ranges can move, for instance after boldHyperlinks changes.
            m_HrefInfos[linkIndex].startIndex = start;
            m_HrefInfos[linkIndex].endIndex = end;
        }
        ++linkIndex;
        out.append(link.label);
        out.append(u"</color>");
        if (boldHyperlinks) out.append(u"</b>");
        position = link.end;
    }
    isCreating_m_HrefInfos = false;
    out.append(t.substr(position));

    const View output(out);
    // Matched on the output, not the source markup, because the inserted colour and bold tags must
    // be discounted too.
    const auto strips = MatchAll<StripMatch>(output, MatchStrip);
    m_ImagesVertexIndex.clear();
    for (const auto& strip : strips) {
        if (!strip.isPicture) continue;
        const int drawnIndex = static_cast<int>(strip.index) - DrawnNothingBefore(strips, strip.index);
        // The last of the glyph's four vertices. A picture at index 2 after "A " has one blank
        // before it, so it is drawn glyph 1 and its entry is 7.
        m_ImagesVertexIndex.push_back(4 * drawnIndex + 3);
    }
    for (auto& info : m_HrefInfos) {
        const auto start = static_cast<size_t>(std::max(info.startIndex, 0));
        const auto end = static_cast<size_t>(std::max(info.endIndex, 0));
        // From here the range counts vertices instead of characters. "Go <a href=x>Hi</a>" without
        // bold puts the label at 18 to 19; one blank and a 15-character colour tag come before it,
        // leaving glyphs 2 and 3, so the range is 8 to 15.
        info.startIndex = (info.startIndex - DrawnNothingBefore(strips, start)) * 4;
        info.endIndex = (info.endIndex - DrawnNothingBefore(strips, end)) * 4 + 3;
        // A label made only of markup draws no glyph: its link gets an empty range, hence no boxes.
        info.endIndex = std::max(info.endIndex, info.startIndex - 1);
    }
    return engine::Utf::FromUtf16(out);
}

void UIClickableText::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    // Must come first: it yields the text to draw and refreshes the ranges used below.
    m_OutputText = MakeOutputText();
    PopulateGlyphs(m_OutputText, vh);
    hasGeneratedMesh = true;

    auto& verts = vh.mutableVertices();
    const int count = static_cast<int>(verts.size());
    // A picture placeholder's glyph collapses onto its first corner: the picture goes there.
    for (const int v : m_ImagesVertexIndex) {
        // Skips a picture whose four vertices are not all in the mesh.
        if (v >= count || v < 3) continue;
        engine::ui::UIVertex collapsed = verts[v];
        collapsed.position = verts[v - 3].position;
        // With all four corners on one point the quad has no area, so the placeholder itself is
        // not visible.
        verts[v] = verts[v - 1] = verts[v - 2] = collapsed;
    }
    for (auto& info : m_HrefInfos) {
        info.boxes.clear();
        // A link that starts beyond the generated vertices keeps no boxes and cannot be clicked.
        if (info.startIndex < 0 || info.startIndex >= count) continue;
        const auto& first = verts[info.startIndex].position;
        float xMin = first.x, yMin = first.y, xMax = first.x, yMax = first.y;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            const auto& p = verts[i].position;
            if (p.x < xMin) {
                // Left of the box: the label went on on a new line.
                info.boxes.push_back(engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
                // The new box starts as a single point at this vertex. With a label at x 50 to 70
                // that continues at x 0, the box 50 to 70 is closed and the next one grows from 0.
                xMin = xMax = p.x;
                yMin = yMax = p.y;
                continue;
            }
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
        // The box of the label's last line is still open when the loop ends.
        info.boxes.push_back(engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
    }
}

void UIClickableText::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // A pending rebuild runs before the hit test, so the click is checked against new boxes. The
    // flag is cleared either way.
    if (shouldReEnable && hasGeneratedMesh) Rebuild();
    shouldReEnable = false;
    engine::Vector2 local;
    // The boxes are built from vertex positions, so the screen point has to be brought into this
    // rectangle's local space before comparing.
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position,
                                                                             eventData.pressEventCamera(), local))
        return;
    for (const auto& info : m_HrefInfos) {
        for (const auto& box : info.boxes) {
            if (!box.Contains(local)) continue;
            OnLinkClicked.Invoke(info.name);
            // One click reports at most one link: the first in text order with a box under the
            // pointer.
            return;
        }
    }
}

}  // namespace TB::Base
