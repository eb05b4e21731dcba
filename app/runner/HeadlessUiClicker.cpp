#include "app/runner/HeadlessUiClicker.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "app/runner/ButtonScreenPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/webview/headless/HeadlessWebView.h"

namespace TB::QL {
namespace {

// A finger of its own, apart from the dialog answerer's.
constexpr int PointerId = 10;

std::string PathOf(const engine::Transform* transform) {
    std::string path = transform->gameObject()->name();
    for (auto* parent = transform->parent(); parent; parent = parent->parent()) path = parent->gameObject()->name() + "/" + path;
    return path;
}

bool Matches(const engine::ui::Selectable& button, const std::string& name) {
    const std::string path = PathOf(button.transform());
    return path == name || (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                            path[path.size() - name.size() - 1] == '/');
}

constexpr std::string_view LinkPrefix = "link:";

// The open web view's page once it has loaded, or null.
sdk::webview::HeadlessWebView* ShownPage() {
    auto* overlay = Base::WebView::TBBaseWebView::Overlay();
    auto* view = overlay ? dynamic_cast<sdk::webview::HeadlessWebView*>(overlay->_webView.get()) : nullptr;
    return view && view->Page() && !view->IsLoading() ? view : nullptr;
}

// Scrolls the scroll list that holds the button so that the button's middle comes closest to the
// middle of the list's viewport; false when no scroll list holds it.
bool ScrollIntoView(engine::ui::Selectable& button) {
    auto* list = button.GetComponentInParent<engine::ui::ScrollRect>();
    auto* viewport = list ? (list->viewport() ? list->viewport() : list->rectTransform()) : nullptr;
    if (!viewport || (!list->vertical() && !list->horizontal())) return false;
    const auto middleOf = [](engine::RectTransform* rect) {
        const auto corners = rect->GetWorldCorners();
        return engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    };
    const int axis = list->vertical() ? 1 : 0;
    float best = list->normalizedPosition()[axis];
    float bestDistance = std::abs(middleOf(button.rectTransform())[axis] - middleOf(viewport)[axis]);
    for (int step = 0; step <= 40; ++step) {
        const float at = static_cast<float>(step) / 40.0f;
        if (axis == 1) list->SetVerticalNormalizedPosition(at); else list->SetHorizontalNormalizedPosition(at);
        const float distance = std::abs(middleOf(button.rectTransform())[axis] - middleOf(viewport)[axis]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    }
    if (axis == 1) list->SetVerticalNormalizedPosition(best); else list->SetHorizontalNormalizedPosition(best);
    return true;
}

}  // namespace

HeadlessUiClicker::HeadlessUiClicker(std::vector<std::string> names) : _names(names.begin(), names.end()) {
    if (auto* runtime = engine::Runtime::Current())
        _work = runtime->AddPhaseWork(engine::FramePhase::LateUpdate, [this] { Poll(); });
}

HeadlessUiClicker::~HeadlessUiClicker() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

void HeadlessUiClicker::Poll() {
    if (_pressed) {
        engine::Input::InjectPointerUp(PointerId, _pressedAt);
        _pressed = false;
        return;
    }
    if (_names.empty()) return;
    if (_names.front().starts_with(LinkPrefix)) {
        PollLink();
        return;
    }
    // Buttons, toggles and text fields alike.
    engine::ui::Selectable* found = nullptr;
    for (auto* button : engine::GameObject::FindObjectsOfType<engine::ui::Selectable>()) {
        if (button->isActiveAndEnabled() && button->interactable() && Matches(*button, _names.front())) {
            found = button;
            break;
        }
    }
    if (!found) {
        _seenButton = 0;
        return;
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    if (found->GetInstanceID() != _seenButton) {
        _seenButton = found->GetInstanceID();
        _seenSince = now;
        return;
    }
    if (now - _seenSince < DwellSeconds) return;
    const std::optional<engine::Vector2> point = ReachablePoint(*found);
    if (!point) {
        // Below the first screen of a scroll list: a finger scrolls to it first.
        if (_scrolledTo != found->GetInstanceID() && ScrollIntoView(*found)) {
            _scrolledTo = found->GetInstanceID();
            std::printf("quillora: scrolling to %s\n", PathOf(found->transform()).c_str());
            std::fflush(stdout);
        }
        return;  // covered yet: tried next frame
    }
    Press(*point, PathOf(found->transform()));
}

void HeadlessUiClicker::Press(engine::Vector2 point, const std::string& what) {
    std::printf("quillora: tapping %s\n", what.c_str());
    std::fflush(stdout);
    _names.pop_front();
    _seenButton = 0;
    _pressedAt = point;
    engine::Input::InjectPointerDown(PointerId, _pressedAt);
    _pressed = true;
}

void HeadlessUiClicker::PollLink() {
    auto* page = ShownPage();
    const std::string text = _names.front().substr(LinkPrefix.size());
    if (!page || !page->Page()) {
        _seenButton = 0;
        return;
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    // A page is told apart by its address: the same link text on the next page waits again.
    const int seen = static_cast<int>(std::hash<std::string>{}(page->Url()) & 0x7fffffff) | 1;
    if (seen != _seenButton) {
        _seenButton = seen;
        _seenSince = now;
        return;
    }
    if (now - _seenSince < DwellSeconds) return;
    // A link drawn on screen is tapped where it is drawn; one scrolled out of sight is followed
    // as a script would follow it.
    if (const auto point = page->LinkPosition(text)) {
        Press(*point, "the link " + text);
        return;
    }
    // Off screen: scrolled to first, tapped on a later frame.
    if (page->ScrollLinkIntoView(text)) return;
    if (!page->ClickLink(text)) return;
    std::printf("quillora: following the link %s\n", text.c_str());
    std::fflush(stdout);
    _names.pop_front();
    _seenButton = 0;
}

}  // namespace TB::QL
