/*
 * Turns a text with bracketed words into a line of text plus icon slots, and slides the board
 * between two heights, yOffset when hidden and -yOffset when shown. Initialize must have run with
 * visual set, as it measures that offset and binds the tap. Show claims the board through
 * currentUser, SetText lays out the holder's text, and taps go to that holder until Hide releases
 * it. The holder is a plain pointer, so it must call Hide before it is destroyed.
 */
#include "app/lesson/activities/HintBoard.h"

#include <cmath>

#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
constexpr float SlideTime = 0.5f;

bool IsIdeograph(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text would be found at every position and the loop would not end.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}
}  // namespace

std::vector<HintBoard::IconMatch> HintBoard::FindIconMatches(std::string_view text) {
    // Works on code points, so the index counts characters and not bytes: in "点[苹果]" the match is
    // "[苹果]" at index 1. After a failed bracket the scan moves on by one character only, so
    // "[苹[果]" still gives "[果]" at index 2.
    const std::vector<char32_t> points = engine::Utf::CodePoints(text);
    std::vector<IconMatch> matches;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] != U'[') continue;
        std::size_t end = i + 1;
        while (end < points.size() && IsIdeograph(points[end])) ++end;
        if (end == i + 1 || end >= points.size() || points[end] != U']') continue;
        std::string found;
        for (std::size_t k = i; k <= end; ++k) found += engine::Utf::FromCodePoint(points[k]);
        matches.push_back({std::move(found), static_cast<int>(i)});
        i = end;
    }
    return matches;
}

void HintBoard::Awake() { Initialize(); }

void HintBoard::Initialize() {
    // A board made in code gets its parts after it wakes: it starts once it has them.
    if (_initialized || !visual) return;
    _initialized = true;
    if (visual) {
        // The sign of the starting height does not matter: -3 and 3 both give a hidden height of 3
        // and a shown height of -3.
        yOffset = std::fabs(visual->localPosition().y);
        engine::Vector3 p = visual->localPosition();
        p.y = yOffset;
        visual->SetLocalPosition(p);
    }
    if (tapChecker) {
        tapChecker->Setup();
        tapChecker->OnTap.Add(engine::Bind(this, &HintBoard::HandleTap));
    }
}

void HintBoard::Slide(float y) {
    if (!visual) return;
    // A move still running would pull visual towards its old target at the same time, so it is
    // stopped first.
    Utils::TweenerDestroyHelper::KillTween(visual->gameObject(), false);
    Utils::TweenerDestroyHelper::Record(visual->gameObject(), tween::LocalMoveY(visual.get(), y, SlideTime));
}

void HintBoard::Show(IHintBoardUser* user) {
    // The first holder keeps the board and others are ignored until it hides; the holder itself
    // may call again to renew its text.
    if (currentUser && currentUser != user) return;
    currentUser = user;
    SetText(user ? user->GetText() : std::string());
    Slide(-yOffset);
    ToggleTap(true);
}

void HintBoard::Hide(IHintBoardUser* user) {
    if (currentUser && currentUser != user) return;
    currentUser = nullptr;
    Slide(yOffset);
    ToggleTap(false);
}

void HintBoard::ToggleTap(bool on) {
    if (tapChecker) tapChecker->ToggleEnable(on);
}

void HintBoard::HandleTap(const Core::TapInfo& /*info*/) {
    if (currentUser) currentUser->DoTapBehaviour();
}

bool HintBoard::FindIcon(const std::string& text, std::shared_ptr<const engine::vector::VectorGraphic>& graphic) const {
    for (const auto& icon : icons) {
        // The compared text includes the brackets, as SetText passes whole matches. The first
        // entry with this text decides, even when its graphic cannot be found.
        if (icon.Text != text) continue;
        graphic = icon.SVG.empty() ? nullptr : engine::vector::VectorGraphicCache::Find(icon.SVG.path);
        return graphic != nullptr;
    }
    graphic = nullptr;
    return false;
}

void HintBoard::SetIconAt(int index, std::shared_ptr<const engine::vector::VectorGraphic> graphic) {
    if (index < 0 || index >= static_cast<int>(iconRenders.size())) return;
    auto& slot = iconRenders[static_cast<std::size_t>(index)];
    if (!slot) return;
    slot->SetVectorGraphics(std::move(graphic));
    slot->gameObject()->SetActive(true);
}

void HintBoard::HideAllIconRenders() {
    for (const auto& slot : iconRenders)
        if (slot) slot->gameObject()->SetActive(false);
}

void HintBoard::SetText(const std::string& text) {
    HideAllIconRenders();
    currentIconID = 0;
    std::string shown = text;
    const float textX = textRender ? textRender->transform()->localPosition().x : 0.0f;
    for (const auto& match : FindIconMatches(text)) {
        std::shared_ptr<const engine::vector::VectorGraphic> graphic;
        if (!FindIcon(match.text, graphic)) continue;
        if (currentIconID < static_cast<int>(iconRenders.size())) {
            if (auto& slot = iconRenders[static_cast<std::size_t>(currentIconID)]) {
                engine::Vector3 p = slot->transform()->localPosition();
                // The index is that of the opening bracket: at index 1, with the default offset of
                // 0.8, the slot stands 1.6 to the right of the text's x.
                p.x = textX + characterOffset * static_cast<float>(match.index + 1);
                slot->transform()->SetLocalPosition(p);
            }
            SetIconAt(currentIconID, graphic);
            ++currentIconID;
        }
        // Replaces every occurrence at once; when the word comes up again as a later match it can
        // still take a slot of its own, with nothing left to replace. Words without an icon were
        // skipped above and keep their brackets.
        ReplaceAll(shown, match.text, "\t\t");
    }
    if (textRender) textRender->SetText(shown);
}

void HintBoard::OnDestroy() {
    if (tapChecker && _initialized) tapChecker->OnTap.Remove(engine::Bind(this, &HintBoard::HandleTap));
}

}  // namespace TB::QL::Lesson
