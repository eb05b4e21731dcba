#include "app/runner/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Input/TBRaycaster.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/testmode/TBBaseTestModeControls.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/runner/ButtonScreenPoint.h"
#include "app/shell/QA/QLQAPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIBuilder.h"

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

// The part of a rect its masks above let show: a card of a scrolling list is cut by the list's
// viewport, not laid out off the screen.
ScreenRect Visible(const engine::RectTransform& rect, const engine::Camera* camera) {
    ScreenRect visible = OnScreen(rect, camera);
    for (const engine::Transform* up = rect.parent(); up; up = up->parent()) {
        const auto* mask = up->gameObject()->GetComponent<engine::ui::RectMask2D>();
        const auto* shape = up->gameObject()->GetComponent<engine::ui::Mask>();
        const auto* upRect = dynamic_cast<const engine::RectTransform*>(up);
        if (!upRect || !((mask && mask->enabled()) || (shape && shape->enabled()))) continue;
        const ScreenRect clip = OnScreen(*upRect, camera);
        visible = {std::max(visible.xMin, clip.xMin), std::max(visible.yMin, clip.yMin), std::min(visible.xMax, clip.xMax),
                   std::min(visible.yMax, clip.yMax)};
    }
    return visible;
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

// What the screen shows, drawing by drawing: the renderer's owners of each pixel, with each
// drawing's share of the screen.
class Drawn {
public:
    Drawn() {
        auto& renderer = engine::render::RenderSystem::renderer();
        renderer.SetRecordOwners(true);
        engine::render::RenderSystem::RenderFrame();
        renderer.SetRecordOwners(false);
        _owners = &renderer.owners();
        _boxes.assign(_owners->objects.size(), ScreenRect{1e9f, 1e9f, -1e9f, -1e9f});
        _counts.assign(_owners->objects.size(), 0);
        for (int y = 0; y < _owners->height; ++y)
            for (int x = 0; x < _owners->width; ++x) {
                const int index = At(x, y);
                if (index < 0) continue;
                ScreenRect& box = _boxes[static_cast<std::size_t>(index)];
                box.xMin = std::min(box.xMin, static_cast<float>(x)), box.yMin = std::min(box.yMin, static_cast<float>(y));
                box.xMax = std::max(box.xMax, static_cast<float>(x + 1)), box.yMax = std::max(box.yMax, static_cast<float>(y + 1));
                ++_counts[static_cast<std::size_t>(index)];
            }
    }
    int size() const { return static_cast<int>(_owners->objects.size()); }
    int width() const { return _owners->width; }
    int height() const { return _owners->height; }
    int At(int x, int y) const { return _owners->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_owners->width) + static_cast<std::size_t>(x)]; }
    const engine::GameObject* Object(int index) const { return _owners->objects[static_cast<std::size_t>(index)]; }
    // The pixels the drawing shows on the finished screen, and the rect around them.
    int Shown(int index) const { return _counts[static_cast<std::size_t>(index)]; }
    const ScreenRect& Box(int index) const { return _boxes[static_cast<std::size_t>(index)]; }
    int TakenOver(int index) const { return _owners->takenOver[static_cast<std::size_t>(index)]; }
    int ScreenPixels() const { return width() * height(); }
    // The first drawing of something under `root`, -1 when it draws nothing.
    int FirstUnder(const engine::Transform* root) const {
        for (int i = 0; i < size(); ++i)
            if (IsAbove(root, Object(i)->transform())) return i;
        return -1;
    }

private:
    const engine::render::SceneRenderer::Owners* _owners = nullptr;
    std::vector<ScreenRect> _boxes;
    std::vector<int> _counts;
};

const engine::ui::Graphic* GraphicOf(const engine::GameObject* object) { return object->GetComponent<engine::ui::Graphic>(); }

// A drawing that takes taps: a UI graphic that is a raycast target, or a world piece's collider.
bool TakesTaps(const engine::GameObject* object) {
    if (const auto* graphic = GraphicOf(object)) return graphic->raycastTarget();
    return object->GetComponent<engine::Collider2D>() != nullptr;
}

// The share of the screen a UI graphic's rect covers (0 for a drawing that is no UI graphic).
float ScreenShare(const engine::GameObject* object) {
    const auto* graphic = GraphicOf(object);
    const auto* canvas = graphic ? graphic->canvas() : nullptr;
    if (!canvas) return 0.0f;
    const ScreenRect rect = OnScreen(*graphic->rectTransform(), canvas->rootCanvas()->eventCamera());
    const float across = std::max(0.0f, std::min(rect.xMax, static_cast<float>(engine::Screen::width())) - std::max(rect.xMin, 0.0f));
    const float up = std::max(0.0f, std::min(rect.yMax, static_cast<float>(engine::Screen::height())) - std::max(rect.yMin, 0.0f));
    return across * up / (static_cast<float>(engine::Screen::width()) * static_cast<float>(engine::Screen::height()));
}

// A tester's tool (the QA panel, the test-mode strip, the console): switched on by a tester, it
// lies over every screen on purpose.
bool IsTestersTool(const engine::GameObject* object) {
    for (const engine::Transform* t = object->transform(); t; t = t->parent()) {
        const engine::GameObject* up = t->gameObject();
        if (up->GetComponent<QA::QLQAPanel>() || up->GetComponent<Base::TBBaseTestModeControls>() || up->GetComponent<Base::TBConsole>())
            return true;
    }
    return false;
}

// A filter over the whole screen (the eye shield): a faint tint that takes no taps. It lies over
// everything alike and covers nothing.
bool IsFilter(const engine::GameObject* object) {
    const auto* graphic = GraphicOf(object);
    return graphic && !graphic->raycastTarget() && graphic->color().a < 0.5f && ScreenShare(object) >= 0.9f;
}

// The screen a popup or a centre makes: the last UI drawing over (nearly) the whole screen that
// hides a good part of what was drawn before it (a dimming, a centre's backdrop; a backdrop over
// a cleared screen hides nothing). Everything drawn after it belongs to it or lies over it
// uninvited. -1 when nothing covers the screen so.
int ScreenCover(const Drawn& drawn) {
    for (int i = drawn.size() - 1; i >= 0; --i) {
        const engine::GameObject* object = drawn.Object(i);
        if (drawn.TakenOver(i) * 10 < drawn.ScreenPixels() || IsFilter(object)) continue;
        if (ScreenShare(object) >= 0.9f) return i;
    }
    return -1;
}

const engine::Transform* CanvasRootOf(const engine::GameObject* object) {
    const auto* graphic = GraphicOf(object);
    const auto* canvas = graphic ? graphic->canvas() : nullptr;
    return canvas ? canvas->rootCanvas()->transform() : object->transform()->root();
}

// Whatever lies drawn over the rect of something a finger taps, beyond the thing itself and its
// own face (a picture or label that takes no taps and lies wholly on it, or belongs to the group
// that holds it, as a badge on its corner does): the drawing that shows most of the covering and
// the share of the rect it all takes.
struct Cover {
    int drawing = -1;
    float share = 0.0f;
    int tapped = -1;  // the covered thing's first drawing
};

// A tap area over the whole screen (a dimming that closes its page when tapped, a video that
// shows its controls) lies under its page by design.
bool IsFullScreen(const ScreenRect& rect) {
    return rect.width() * rect.height() >= 0.9f * static_cast<float>(engine::Screen::width()) * static_cast<float>(engine::Screen::height());
}

Cover CoverOf(const Drawn& drawn, const engine::Transform* tapped, const ScreenRect& rect) {
    if (IsFullScreen(rect)) return {};
    const int first = drawn.FirstUnder(tapped);
    if (first < 0) return {};  // an invisible tap zone: what shows there is another's
    std::map<int, int> over;
    // The pixels whose centres lie inside the rect, on the screen.
    const int x0 = std::clamp(static_cast<int>(std::ceil(rect.xMin - 0.5f)), 0, drawn.width());
    const int x1 = std::clamp(static_cast<int>(std::ceil(rect.xMax - 0.5f)), 0, drawn.width());
    const int y0 = std::clamp(static_cast<int>(std::ceil(rect.yMin - 0.5f)), 0, drawn.height());
    const int y1 = std::clamp(static_cast<int>(std::ceil(rect.yMax - 0.5f)), 0, drawn.height());
    int area = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++area;
            const int index = drawn.At(x, y);
            if (index > first && !IsAbove(tapped, drawn.Object(index)->transform())) ++over[index];
        }
    // The group it stands in with its decorations; a canvas is no group, it holds the whole screen.
    const engine::Transform* group = tapped->parent();
    if (group && group->gameObject()->GetComponent<engine::ui::Canvas>()) group = nullptr;
    Cover cover;
    int covered = 0, most = 0;
    for (const auto& [index, pixels] : over) {
        const engine::GameObject* object = drawn.Object(index);
        if (IsFilter(object) || IsTestersTool(object)) continue;
        if (!TakesTaps(object) && (Contains(rect, drawn.Box(index)) || (group && IsAbove(group, object->transform())))) continue;
        covered += pixels;
        if (pixels > most) most = pixels, cover.drawing = index;
    }
    // A corner's shadow or a sparkle's edge is not a cover; a bubble over a button's corner is.
    if (area == 0 || covered < 40 || covered * 100 < area) return {};
    cover.share = static_cast<float>(covered) / static_cast<float>(area);
    cover.tapped = first;
    return cover;
}

bool InCarousel(const engine::Transform* t) {
    for (const engine::Transform* up = t->parent(); up; up = up->parent())
        if (up->gameObject()->CompareTag(engine::ui::UIBuilder::CarouselTag)) return true;
    return false;
}

// A button that takes taps where nothing of it, or of its own screen, is drawn: the child sees
// another screen there and taps this one. The drawing shown at its middle, or -1 when all is well.
int HiddenTapZone(const Drawn& drawn, const engine::ui::Button& button, const ScreenRect& rect) {
    if (drawn.FirstUnder(button.transform()) >= 0) return -1;
    const int x = std::clamp(static_cast<int>((rect.xMin + rect.xMax) * 0.5f), 0, drawn.width() - 1);
    const int y = std::clamp(static_cast<int>((rect.yMin + rect.yMax) * 0.5f), 0, drawn.height() - 1);
    const int shown = drawn.At(x, y);
    if (shown < 0) return -1;
    const auto* canvas = button.GetComponentInParent<engine::ui::Canvas>();
    const engine::Transform* own = canvas ? canvas->rootCanvas()->transform() : button.transform()->root();
    return IsAbove(own, drawn.Object(shown)->transform()) ? -1 : shown;
}

// The problem with a tappable thing under a cover: a tap that goes through a popup's screen to
// what it hides (the thing lies below the screen, which covers it), or a drawing over it.
std::string CoverProblem(const Drawn& drawn, int screenCover, const std::string& path, const ScreenRect& rect, const Cover& cover) {
    const engine::GameObject* over = drawn.Object(cover.drawing);
    if (screenCover >= 0 && cover.tapped < screenCover && IsAbove(CanvasRootOf(drawn.Object(screenCover)), over->transform()))
        return fmt::format("{} at {} can be tapped through the screen of {}", path, Describe(rect), PathOf(drawn.Object(screenCover)->transform()));
    return fmt::format("{} at {} is covered by {} ({:.0f}% of it)", path, Describe(rect), PathOf(over->transform()), cover.share * 100.0f);
}

}  // namespace

std::vector<std::string> LayoutCheck::Problems(int* checked, int* checkedPieces) {
    engine::ui::UISystem::Update();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const ScreenRect screen{0, 0, width, height};
    std::vector<std::string> problems;
    std::vector<Tappable> buttons;
    const Drawn drawn;
    const int screenCover = ScreenCover(drawn);
    for (engine::ui::Canvas* canvas : engine::ui::UISystem::canvases()) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        const engine::Camera* camera = canvas->eventCamera();
        std::vector<Tappable> tappable;
        for (engine::ui::Button* button : canvas->GetComponentsInChildren<engine::ui::Button>()) {
            if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
            const ScreenRect rect = Visible(*button->rectTransform(), camera);
            if (rect.width() < 1.0f || rect.height() < 1.0f) continue;  // scaled away, or scrolled out of its list
            engine::Vector2 middle = ButtonScreenPoint(*button);
            // A button half off the screen or out of its list is tapped where it shows: at the middle of that part.
            if (!screen.Holds(middle, 0.0f) || !rect.Holds(middle, 0.0f))
                middle = {(std::max(rect.xMin, 0.0f) + std::min(rect.xMax, width)) * 0.5f, (std::max(rect.yMin, 0.0f) + std::min(rect.yMax, height)) * 0.5f};
            if (!TapReaches(*button, middle)) continue;  // covered: nothing a child can tap now
            tappable.push_back({button, rect, PathOf(button->transform())});
            if (checked) ++*checked;
        }
        for (const Tappable& t : tappable) {
            if (InCarousel(t.button->transform())) {
                // A card peeking in at the edge: only what covers it counts.
                if (const Cover cover = CoverOf(drawn, t.button->transform(), t.rect); cover.drawing >= 0)
                    problems.push_back(CoverProblem(drawn, screenCover, t.path, t.rect, cover));
                continue;
            }
            if (!screen.Holds({t.rect.xMin, t.rect.yMin}, Slack) || !screen.Holds({t.rect.xMax, t.rect.yMax}, Slack))
                problems.push_back(fmt::format("{} lies off the {:.0f}x{:.0f} screen at {}", t.path, width, height, Describe(t.rect)));
            if (const int shown = HiddenTapZone(drawn, *t.button, t.rect); shown >= 0)
                problems.push_back(fmt::format("{} at {} takes taps but is not drawn: the screen shows {} there", t.path, Describe(t.rect),
                                               PathOf(drawn.Object(shown)->transform())));
            if (const Cover cover = CoverOf(drawn, t.button->transform(), t.rect); cover.drawing >= 0)
                problems.push_back(CoverProblem(drawn, screenCover, t.path, t.rect, cover));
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
                if (Overlap(a.rect, b.rect) && !IsFullScreen(a.rect) && !IsFullScreen(b.rect))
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
        if (const Cover cover = CoverOf(drawn, a.receiver->transform(), a.rect); cover.drawing >= 0)
            problems.push_back(CoverProblem(drawn, screenCover, a.path, a.rect, cover));
        for (const Tappable& b : buttons)
            if (Overlap(a.rect, b.rect))
                problems.push_back(fmt::format("{} at {} lies under the button {} at {}", a.path, Describe(a.rect), b.path, Describe(b.rect)));
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const WorldTappable& b = pieces[j];
            if (Overlap(a.rect, b.rect) && !Contains(a.rect, b.rect) && !Contains(b.rect, a.rect))
                problems.push_back(fmt::format("{} at {} and {} at {} overlap", a.path, Describe(a.rect), b.path, Describe(b.rect)));
        }
    }
    // A popup or a centre covers the whole screen below it, the world included: nothing from
    // outside it is drawn over it. Each intruder is named once, by its topmost object.
    if (screenCover >= 0) {
        const engine::Transform* owner = CanvasRootOf(drawn.Object(screenCover));
        std::map<std::string, int> intruders;
        for (int i = screenCover + 1; i < drawn.size(); ++i) {
            const engine::GameObject* object = drawn.Object(i);
            if (IsAbove(owner, object->transform()) || IsFilter(object) || IsTestersTool(object)) continue;
            intruders[PathOf(object->transform()->root())] += drawn.Shown(i);
        }
        for (const auto& [path, pixels] : intruders)
            if (pixels >= 40)
                problems.push_back(fmt::format("{} lies over the screen of {} ({} pixels)", path, PathOf(drawn.Object(screenCover)->transform()), pixels));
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
