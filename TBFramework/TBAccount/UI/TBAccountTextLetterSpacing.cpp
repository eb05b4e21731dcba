/*
 * Spreads or tightens the letters of a laid-out text by moving their quads sideways. SetSpacing,
 * OnEnable and OnDisable merely mark the Text's vertices dirty; the moving happens in ModifyMesh,
 * on the mesh it is handed. That method first measures the lines in the raw text, then shifts each
 * glyph by its letter number within its line. Tags finds the markup that must not count as
 * letters, and AlignmentFactor tells how much of a line's growth goes to its left.
 */
#include "TBFramework/TBAccount/UI/TBAccountTextLetterSpacing.h"

#include <utility>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountRegex.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace TB::Account::UI {
namespace {

float AlignmentFactor(engine::ui::TextAnchor anchor) {
    using A = engine::ui::TextAnchor;
    switch (anchor) {
        case A::UpperCenter:
        case A::MiddleCenter:
        case A::LowerCenter: return 0.5f;
        case A::UpperRight:
        case A::MiddleRight:
        case A::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// The tags' ranges in a line, in UTF-16 units from the line's start.
std::vector<std::pair<int, int>> Tags(const std::string& line) {
    static const TBAccountRegex tags(TBAccountTextLetterSpacing::SupportedTagRegexPattersn);
    std::vector<std::pair<int, int>> found;
    // Replace serves as a search here: each match is handed back unchanged and the resulting
    // string is dropped. The offset is a pointer difference, so the matches have to be views into
    // `line` itself.
    tags.Replace(line, [&](std::string_view match) {
        const auto from = static_cast<size_t>(match.data() - line.data());
        found.emplace_back(engine::Utf::Utf16Length(std::string_view(line).substr(0, from)), engine::Utf::Utf16Length(match));
        return std::string(match);
    });
    return found;
}

}  // namespace

void TBAccountTextLetterSpacing::SetSpacing(float value) {
    if (m_spacing == value) return;
    m_spacing = value;
    Refresh();
}

void TBAccountTextLetterSpacing::OnEnable() { Refresh(); }
// ModifyMesh leaves the mesh of a disabled component alone, so the rebuild asked for here brings
// the plain spacing back.
void TBAccountTextLetterSpacing::OnDisable() { Refresh(); }

void TBAccountTextLetterSpacing::Refresh() {
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetVerticesDirty();
}

void TBAccountTextLetterSpacing::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    auto* text = GetComponent<engine::ui::Text>();
    if (!text) {
        engine::Debug::LogWarning("LetterSpacing: Missing Text component");
        return;
    }
    const auto& generator = text->cachedTextGenerator();
    const auto& glyphs = generator.glyphs();
    const auto& lines = generator.lines();
    // Each glyph owns four vertices in a row, and the loop at the end indexes the mesh by that
    // rule; a mesh of another size would be shifted wrongly or read out of range.
    if (static_cast<int>(glyphs.size()) * 4 != vh.currentVertCount() || lines.empty()) return;
    const std::u16string units = engine::Utf::ToUtf16(text->text());
    // Spacing 10 at font size 30 gives 3 units per letter.
    const float letterOffset = m_spacing * static_cast<float>(text->fontSize()) / 100.0f;
    const bool rich = useRichText && text->supportRichText();
    const float factor = AlignmentFactor(text->alignment());

    // Per line: where it starts, how many letters it has and its tags.
    struct Line {
        int start = 0;
        float offset = 0.0f;
        std::vector<std::pair<int, int>> tags;
    };
    std::vector<Line> laid(lines.size());
    // The layout starts a line at its first drawn character: the tags before it belong to it.
    const auto allTags = text->supportRichText() ? Tags(text->text()) : std::vector<std::pair<int, int>>{};
    // Steps back over tags that end right where the line starts, until none does. In
    // "ab\n<b><i>cd" the second line's first drawn character is at 9; the start moves to 6, then
    // to 3. The size check keeps an empty match from looping forever.
    auto lineStart = [&](size_t i) {
        int start = i == 0 ? 0 : lines[i].startCharIdx;
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [at, size] : allTags)
                if (at + size == start && size > 0) {
                    start = at;
                    moved = true;
                }
        }
        return start;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const int start = lineStart(i);
        int end = i + 1 < lines.size() ? lineStart(i + 1) : static_cast<int>(units.size());
        end = std::max(start, std::min(end, static_cast<int>(units.size())));
        // The line feed is no letter; counted, it would push centred and right-aligned lines off
        // by a part of a step.
        if (end > start && units[static_cast<size_t>(end - 1)] == u'\n') --end;
        const std::string lineText = engine::Utf::FromUtf16(units.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
        int length = end - start;
        if (rich) {
            laid[i].tags = Tags(lineText);
            for (const auto& [at, size] : laid[i].tags) length -= size;
        }
        laid[i].start = start;
        // A line of n letters has n - 1 gaps. Five centred letters at 2 units each give an offset
        // of 4, so they move by -4, -2, 0, 2 and 4 and the middle stays put.
        laid[i].offset = factor * letterOffset * static_cast<float>(length - 1);
    }
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const auto& glyph = glyphs[g];
        if (glyph.line < 0 || glyph.line >= static_cast<int>(laid.size())) return;
        const Line& line = laid[static_cast<size_t>(glyph.line)];
        // Tags in front of the glyph are taken off its index: in "<b>Hi</b>" the "i" is at 4, less
        // 3 for the tag, so it is letter 1.
        int letter = glyph.charIndex - line.start;
        for (const auto& [at, size] : line.tags)
            if (at < glyph.charIndex - line.start) letter -= size;
        const float shift = letterOffset * static_cast<float>(letter) - line.offset;
        for (int k = 0; k < 4; ++k) {
            engine::ui::UIVertex vertex;
            vh.PopulateUIVertex(vertex, static_cast<int>(g) * 4 + k);
            vertex.position.x += shift;
            vh.SetUIVertex(vertex, static_cast<int>(g) * 4 + k);
        }
    }
}

}  // namespace TB::Account::UI
