#include "app/runner/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Input/TBRaycaster.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/runner/ButtonScreenPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"

namespace TB::QL {

namespace {

struct ScreenRect {
    float xMin, yMin, xMax, yMax;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool Holds(engine::Vector2 p, float slack) const {
        return p.x >= xMin - slack && p.x <= xMax + slack && p.y >= yMin - slack && p.y <= yMax + slack;
    }
};

// A pixel of slack: a rect a rounding away from the screen's or its card's edge is fine.
constexpr float Slack = 1.0f;
// Two buttons whose edges meet, or cross by less than this, do not overlap: a finger tells them apart.
constexpr float Touching = 2.0f;

ScreenRect OnScreen(const engine::RectTransform& rect, const engine::Camera* camera) {
    ScreenRect out{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& corner : rect.GetWorldCorners()) {
        const engine::Vector2 p = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corner);
        out.xMin = std::min(out.xMin, p.x), out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x), out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

std::string PathOf(const engine::Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
    return path;
}

std::string Describe(const ScreenRect& r) { return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.xMin, r.yMin, r.xMax, r.yMax); }

struct Tappable {
    engine::ui::Button* button;
    ScreenRect rect;
    std::string path;
};

bool IsAbove(const engine::Transform* above, const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t == above) return true;
    return false;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    const float across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const float up = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    return across > Touching && up > Touching;
}

bool Contains(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.Holds({inner.xMin, inner.yMin}, Slack) && outer.Holds({inner.xMax, inner.yMax}, Slack);
}

// A piece of the world a finger taps: a receiver on a 2D collider that a touch at the collider's
// middle reaches, through the camera the touch would go through.
struct WorldTappable {
    const TBCommon::TBRaycastReceiver* receiver;
    ScreenRect rect;
    std::string path;
};

std::vector<WorldTappable> WorldTappables() {
    std::vector<WorldTappable> out;
    for (auto* collider : engine::GameObject::FindObjectsOfType<engine::Collider2D>()) {
        if (!collider->isActiveAndEnabled()) continue;
        auto* receiver = collider->gameObject()->GetComponent<TBCommon::TBRaycastReceiver>();
        if (!receiver || !receiver->enabled()) continue;
        const engine::Bounds bounds = collider->bounds();
        for (const TBCommon::TBRaycastCamera* raycastCamera : TBCommon::TBRaycaster::RaycastCameraList()) {
            const engine::Camera* camera = raycastCamera->camera();
            if (!camera || !raycastCamera->isActiveAndEnabled()) continue;
            const engine::Vector3 middle = camera->WorldToScreenPoint(bounds.center);
            const engine::Vector2 point(middle.x, middle.y);
            TBCommon::TBTouch touch(0, engine::TouchPhase::Began, point, {}, 0.0f, engine::ui::UISystem::RaycastTop(point) != nullptr, true);
            const TBCommon::TBRaycastHit hit = TBCommon::TBRaycaster::FindHit(&touch);
            if (hit.raycastReceiver != receiver || hit.camera != camera) continue;
            ScreenRect rect{1e9f, 1e9f, -1e9f, -1e9f};
            for (const float x : {bounds.min().x, bounds.max().x})
                for (const float y : {bounds.min().y, bounds.max().y}) {
                    const engine::Vector3 p = camera->WorldToScreenPoint({x, y, bounds.center.z});
                    rect.xMin = std::min(rect.xMin, p.x), rect.yMin = std::min(rect.yMin, p.y);
                    rect.xMax = std::max(rect.xMax, p.x), rect.yMax = std::max(rect.yMax, p.y);
                }
            out.push_back({receiver, rect, PathOf(collider->transform())});
            break;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> LayoutCheck::Problems(int* checked, int* checkedPieces) {
    engine::ui::UISystem::Update();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const ScreenRect screen{0, 0, width, height};
    std::vector<std::string> problems;
    std::vector<Tappable> buttons;
    for (engine::ui::Canvas* canvas : engine::ui::UISystem::canvases()) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        const engine::Camera* camera = canvas->eventCamera();
        std::vector<Tappable> tappable;
        for (engine::ui::Button* button : canvas->GetComponentsInChildren<engine::ui::Button>()) {
            if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
            const ScreenRect rect = OnScreen(*button->rectTransform(), camera);
            if (rect.width() < 1.0f || rect.height() < 1.0f) continue;  // scaled away
            const engine::Vector2 middle = ButtonScreenPoint(*button);
            if (!TapReaches(*button, middle)) continue;  // covered: nothing a child can tap now
            tappable.push_back({button, rect, PathOf(button->transform())});
            if (checked) ++*checked;
        }
        for (const Tappable& t : tappable) {
            if (!screen.Holds({t.rect.xMin, t.rect.yMin}, Slack) || !screen.Holds({t.rect.xMax, t.rect.yMax}, Slack))
                problems.push_back(fmt::format("{} lies off the {:.0f}x{:.0f} screen at {}", t.path, width, height, Describe(t.rect)));
            // Its card: the nearest image above it larger than it, the canvas itself not counted.
            for (const engine::Transform* up = t.button->transform()->parent(); up && up != canvas->transform(); up = up->parent()) {
                const auto* image = up->gameObject()->GetComponent<engine::ui::Image>();
                const auto* rect = dynamic_cast<const engine::RectTransform*>(up);
                if (!image || !image->isActiveAndEnabled() || !rect) continue;
                const ScreenRect card = OnScreen(*rect, camera);
                if (card.width() * card.height() <= t.rect.width() * t.rect.height()) continue;
                if (!card.Holds({t.rect.xMin, t.rect.yMin}, Slack) || !card.Holds({t.rect.xMax, t.rect.yMax}, Slack))
                    problems.push_back(fmt::format("{} at {} lies outside its card {} at {}", t.path, Describe(t.rect), PathOf(up), Describe(card)));
                break;
            }
        }
        for (std::size_t i = 0; i < tappable.size(); ++i)
            for (std::size_t j = i + 1; j < tappable.size(); ++j) {
                const Tappable& a = tappable[i];
                const Tappable& b = tappable[j];
                if (IsAbove(a.button->transform(), b.button->transform()) || IsAbove(b.button->transform(), a.button->transform())) continue;
                if (Overlap(a.rect, b.rect))
                    problems.push_back(fmt::format("{} at {} and {} at {} overlap", a.path, Describe(a.rect), b.path, Describe(b.rect)));
            }
        buttons.insert(buttons.end(), tappable.begin(), tappable.end());
    }
    // The world's pieces: none lies under a button (the button takes the taps meant for it), and
    // no two cross. A piece wholly inside another (a card on a board that answers taps too) is
    // the board's own.
    const std::vector<WorldTappable> pieces = WorldTappables();
    if (checkedPieces) *checkedPieces = static_cast<int>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const WorldTappable& a = pieces[i];
        for (const Tappable& b : buttons)
            if (Overlap(a.rect, b.rect))
                problems.push_back(fmt::format("{} at {} lies under the button {} at {}", a.path, Describe(a.rect), b.path, Describe(b.rect)));
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const WorldTappable& b = pieces[j];
            if (Overlap(a.rect, b.rect) && !Contains(a.rect, b.rect) && !Contains(b.rect, a.rect))
                problems.push_back(fmt::format("{} at {} and {} at {} overlap", a.path, Describe(a.rect), b.path, Describe(b.rect)));
        }
    }
    return problems;
}

void LayoutCheck::Print(const std::string& when) {
    int checked = 0, pieces = 0;
    const auto problems = Problems(&checked, &pieces);
    for (const auto& problem : problems) std::printf("layout: %s\n", problem.c_str());
    std::printf("layout: %zu problem%s among %d tappable buttons and %d pieces at %s on %dx%d\n", problems.size(), problems.size() == 1 ? "" : "s",
                checked, pieces, when.c_str(), engine::Screen::width(), engine::Screen::height());
    std::fflush(stdout);
}

}  // namespace TB::QL
