/*
 * Lays a row of cards around a centre from one scroll value, Pointer, which the finger and the
 * tweens change through SetPointerValue; that clamps it and places every card again. A card's
 * vertical offset is kept apart, so hiding and showing survive a scroll. A touch claims the row
 * and stops its tween, dragging shifts Pointer, and lifting glides the nearest card to the centre
 * and then enlarges it. Cards keep a pointer to their menu, so the menu must stay at one address
 * while it has cards.
 */
#include "app/minigames/Menu/RotateCardsMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/core/InputBlocker.h"
#include "engine/core/Camera.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "tween/Shortcuts.h"

namespace TB::QL::MainHub {

using TBCommon::TBInput;
using TBCommon::TBTouch;

namespace {

constexpr float GlideSeconds = 0.25f;
constexpr float VerticalMoveSeconds = 0.3f;

// Halves round up, as the layout's sorting orders want.
int RoundHalfUp(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

std::string PositionText(float x, float y, float z) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

}  // namespace

// --- Card ---

RotateCardsMenu::Card::Card(RotateCardsMenu& menu, engine::Transform* card, int cardIndex, float centerY)
    : visual(card), index(cardIndex), originalVerticalPosition(centerY), _menu(&menu) {
    if (!card) return;
    engine::GameObject* object = card->gameObject();
    sortingGroup = object->GetComponent<engine::SortingGroup>();
    if (!sortingGroup) sortingGroup = object->AddComponent<engine::SortingGroup>();
    originalSize = card->localScale();
}

void RotateCardsMenu::Card::Place(float x, float y, float z, float scale, int sortingOrder) {
    (void)y;  // a card keeps its own height: the carousel's centre plus its vertical offset
    if (std::isnan(x) || std::isnan(y) || std::isnan(z)) {
        engine::Debug::LogError("RotateCardsMenu.Update.NaN! " + PositionText(x, y, z));
        return;
    }
    if (!visual) {
        engine::Debug::LogError("RotateCardsMenu.Update Visual is NULL!");
        return;
    }
    // Adding the vertical offset here lets the row scroll during a show or hide tween without
    // undoing the height it has reached.
    visual->SetPosition({x, originalVerticalPosition + verticalOffset, z});
    visual->SetLocalScale(originalSize * scale);
    // Nearer the centre draws above, for every card of the row.
    if (sortingGroup) sortingGroup->SetSortingOrder(sortingOrder);
}

float RotateCardsMenu::Card::GetDistanceFromScreenCenter() const {
    if (!visual) return 0.0f;
    return std::fabs(_menu->ScreenCenterX() - visual->position().x);
}

float RotateCardsMenu::Card::CaculateScale(float largestScale, float distance) const {
    const float d = GetDistanceFromScreenCenter();
    if (d > distance || distance <= 0.0f) return 1.0f;
    return 1.0f + (largestScale - 1.0f) * (1.0f - d / distance);
}

void RotateCardsMenu::Card::ToggleVisual(bool on) {
    if (visual) visual->gameObject()->SetActive(on);
}

void RotateCardsMenu::Card::SetVerticalOffset(float offset) {
    verticalOffset = offset;
    if (visual) visual->SetPosition({visual->position().x, originalVerticalPosition + offset, _menu->Depth()});
}

void RotateCardsMenu::Card::SetVerticalOffsetWithTween(float target, float delay, std::function<void()> callback) {
    KillMoveTween();
    engine::Transform* owner = visual.get();
    if (!owner) {
        // The callback still runs without a visual, so that MoveAllCards can finish its count.
        if (callback) callback();
        return;
    }
    // The tween belongs to the card's object, so it dies with it.
    RotateCardsMenu* menu = _menu;
    // The lambdas look the card up by its transform at each step: InsertCardToIndex moves Card
    // objects around inside the vector, so a captured Card pointer could come to mean another
    // card.
    const engine::Ref<engine::Transform> card = visual;
    tweener = tween::To(
                  [menu, card] {
                      const Card* self = menu->GetSpecificCardByTransform(card.get());
                      return self ? self->verticalOffset : 0.0f;
                  },
                  [menu, card](float value) {
                      if (Card* self = menu->GetSpecificCardByTransform(card.get())) self->SetVerticalOffset(value);
                  },
                  target, VerticalMoveSeconds)
                  .SetTarget(owner)
                  .SetDelay(delay)
                  .SetEase(tween::Ease::InOutQuad)
                  .OnComplete([callback = std::move(callback)] {
                      if (callback) callback();
                  });
}

void RotateCardsMenu::Card::KillMoveTween() {
    if (tweener.IsActive()) tweener.Kill();
}

// --- Menu ---

RotateCardsMenu::RotateCardsMenu(const std::vector<engine::Transform*>& cards, engine::Vector2 center, engine::Camera* view, float depth)
    : Center(center), _viewCamera(view), _depth(depth) {
    Cards.reserve(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) Cards.emplace_back(*this, cards[i], static_cast<int>(i), center.y);
    // Both lengths must be set before SetSizeParams, whose last step lays out the cards and wraps
    // their offsets with them.
    _totalLength = static_cast<float>(Cards.size()) * Step;
    _wrapOffset = static_cast<float>(Cards.size()) * 0.5f * Step;
    const engine::Camera* camera = ViewCamera();
    // The minus sign makes the cards follow the finger: a drag to the right lowers Pointer, which
    // shifts the row to the right. Without a camera a size of 5 is used.
    SetSizeParams(camera ? camera->orthographicSize() : 5.0f, -0.8f);
}

RotateCardsMenu::~RotateCardsMenu() { Clean(); }

void RotateCardsMenu::SetSizeParams(float cameraSize, float horizontalFactor) {
    const int screenHeight = std::max(1, engine::Screen::height());
    // The change of Pointer per pixel dragged: with size 5, height 1000 and factor -0.8 it is
    // -0.004, so 100 pixels to the right lower Pointer by 0.4.
    _moveFactor = cameraSize / static_cast<float>(screenHeight) * horizontalFactor;
    _maxHorizontalOffset = cameraSize * 0.6f;
    _hideVerticalOffset = 2.0f * cameraSize;
    SetPointerValue(Pointer);
}

const engine::Camera* RotateCardsMenu::ViewCamera() const { return _viewCamera ? _viewCamera.get() : engine::Camera::main(); }

float RotateCardsMenu::ScreenCenterX() const {
    const engine::Camera* camera = ViewCamera();
    if (!camera) return 0.0f;
    return camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()) * 0.5f,
                                       static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f})
        .x;
}

void RotateCardsMenu::SetPointerValue(float value) {
    // std::clamp would let NaN through, since its comparisons with NaN are false. Pointer keeps
    // its last value instead, and the tween that may be feeding it is stopped.
    if (std::isnan(value)) {
        engine::Debug::LogError("SetPointerValue == NaN:" + std::to_string(value));
        if (ReleaseTweener.IsActive()) ReleaseTweener.Kill();
        return;
    }
    // The count becomes a float before 1 is subtracted, so an empty menu gives -1 and then 0
    // instead of an unsigned wrap-around.
    const float last = std::max(0.0f, static_cast<float>(Cards.size()) - 1.0f) * Step;
    Pointer = std::clamp(value, -Bounce, last + Bounce);
    UpdateCardsPosition();
}

void RotateCardsMenu::HoldPointer() {
    const float last = std::max(0.0f, static_cast<float>(Cards.size()) - 1.0f) * Step;
    Pointer = std::clamp(Pointer, -Bounce, last + Bounce);
}

// A card's distance from Pointer, taken the short way round the ring. With six cards and a Step of
// 1, Pointer 0 puts card 5 at 5, past the half length 3, so it becomes -1, just left of the
// centre. A card at exactly 3 lands on -3 and stays there, because just one branch runs.
float RotateCardsMenu::GetRelativeOffsetToPointer(int index) const {
    float offset = static_cast<float>(index) * Step - Pointer;
    if (offset >= _wrapOffset) {
        offset -= _totalLength;
    } else if (offset <= -_wrapOffset) {
        offset += _totalLength;
    }
    return offset;
}

void RotateCardsMenu::UpdateCardsPosition() {
    for (Card& card : Cards) {
        const float offset = GetRelativeOffsetToPointer(card.index);
        // Offsets past 1 share the outermost x, while depth and size go on changing up to 2. At
        // offset 1.5 a card sits at the edge with z 1.5, three quarters of the way from full size
        // to MinSize.
        const float x = Center.x + _maxHorizontalOffset * std::clamp(offset, -1.0f, 1.0f);
        const float z = std::fabs(std::clamp(offset, -2.0f, 2.0f));
        const float scale = 1.0f + (MinSize - 1.0f) * (z / 2.0f);
        card.Place(x, Center.y, z, scale, 3 - RoundHalfUp(std::fabs(offset)));
    }
}

void RotateCardsMenu::MoveByTween(float target, float duration, tween::Ease ease, std::function<void()> callback) {
    if (ReleaseTweener.IsActive()) ReleaseTweener.Kill();
    ReleaseTweener = tween::To([this] { return Pointer; }, [this](float value) { SetPointerValue(value); }, target, duration)
                         .SetEase(ease)
                         .OnComplete([callback = std::move(callback)] {
                             if (callback) callback();
                         });
}

void RotateCardsMenu::MoveToIndex(int index, bool withTween) {
    const float target = static_cast<float>(index) * Step;
    if (withTween) {
        MoveByTween(target, 0.3f, tween::Ease::InOutQuad, {});
    } else {
        SetPointerValue(target);
    }
}

RotateCardsMenu::Card* RotateCardsMenu::GetCardClosestToScreenCenter() {
    Card* closest = nullptr;
    float best = 0.0f;
    for (Card& card : Cards) {
        if (!card.visual) continue;
        const float distance = card.GetDistanceFromScreenCenter();
        if (!closest || distance < best) {
            closest = &card;
            best = distance;
        }
    }
    return closest;
}

void RotateCardsMenu::ScaleCenterCard() {
    Card* center = GetCardClosestToScreenCenter();
    if (!center) return;
    const engine::Ref<engine::Transform> visual = center->visual;
    const float scale = BigSizeScale;
    MoveByTween(static_cast<float>(center->index) * Step, GlideSeconds, tween::Ease::OutQuad, [this, visual, scale] {
        if (!visual) return;
        const engine::Vector3 now = visual->localScale();
        // Starts once the glide is over, since each step of Pointer makes Place write the scale
        // again. Kept in ReleaseTweener, so the next touch stops it as well; the next layout
        // replaces the enlarged scale.
        ReleaseTweener = tween::Scale(visual.get(), engine::Vector3{scale, scale, now.z}, GlideSeconds).SetEase(tween::Ease::OutQuad);
    });
}

// Moves the cards, except the one at keptIndex, between the centre and a hidden height. A start or
// target the switch leaves alone stays 0, the centre: TopToCenter runs from _hideVerticalOffset to
// 0. An index that no card has, such as -1, leaves none out.
void RotateCardsMenu::MoveAllCards(PositionAction action, bool withTween, int keptIndex, std::function<void()> callback) {
    float target = 0.0f, start = 0.0f;
    switch (action) {
    case PositionAction::CenterToBottom: target = -_hideVerticalOffset; break;
    case PositionAction::CenterToTop: target = _hideVerticalOffset; break;
    case PositionAction::TopToCenter: start = _hideVerticalOffset; break;
    case PositionAction::BottomToCenter: start = -_hideVerticalOffset; break;
    }
    const bool visibleAtEnd = action == PositionAction::TopToCenter || action == PositionAction::BottomToCenter;
    if (!withTween) {
        for (Card& card : Cards) {
            if (card.index == keptIndex) continue;
            card.SetVerticalOffset(target);
            card.ToggleVisual(visibleAtEnd);
        }
        if (callback) callback();
        return;
    }
    // Counted in full before the first tween is started, because a card without a visual calls
    // back at once and could otherwise bring the count to zero early.
    auto remaining = std::make_shared<int>(0);
    for (const Card& card : Cards) {
        if (card.index != keptIndex) ++*remaining;
    }
    // With nothing to move the move is over at once, rather than never.
    if (*remaining == 0) {
        if (callback) callback();
        return;
    }
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    for (Card& card : Cards) {
        if (card.index == keptIndex) {
            if (card.sortingGroup) card.sortingGroup->SetSortingOrder(CardShowSortingOrder);
            continue;
        }
        card.ToggleVisual(true);
        card.SetVerticalOffset(start);
        const engine::Ref<engine::Transform> visual = card.visual;
        card.SetVerticalOffsetWithTween(target, 0.0f, [visual, visibleAtEnd, remaining, done] {
            if (visual) visual->gameObject()->SetActive(visibleAtEnd);
            if (--*remaining == 0 && *done) (*done)();
        });
    }
}

void RotateCardsMenu::Show(bool fromTop, bool withTween, int keptIndex, std::function<void()> callback) {
    MoveAllCards(fromTop ? PositionAction::TopToCenter : PositionAction::BottomToCenter, withTween, keptIndex, std::move(callback));
}

void RotateCardsMenu::Hide(bool toBottom, bool withTween, int keptIndex, std::function<void()> callback) {
    MoveAllCards(toBottom ? PositionAction::CenterToBottom : PositionAction::CenterToTop, withTween, keptIndex, std::move(callback));
}

RotateCardsMenu::Card* RotateCardsMenu::GetSpecificCardByTransform(const engine::Transform* transform) {
    for (Card& card : Cards) {
        if (card.visual.get() == transform) return &card;
    }
    return nullptr;
}

int RotateCardsMenu::GetSpecificCardIndexByTransform(const engine::Transform* transform) const {
    for (size_t i = 0; i < Cards.size(); ++i) {
        if (Cards[i].visual.get() == transform) return static_cast<int>(i);
    }
    return -1;
}

void RotateCardsMenu::InsertCardToIndex(const engine::Transform* transform, int index) {
    const int from = GetSpecificCardIndexByTransform(transform);
    if (from < 0) return;
    Card moved = std::move(Cards[static_cast<size_t>(from)]);
    Cards.erase(Cards.begin() + from);
    // The card is already out, so the size here is the last slot: of five cards, index 9 is
    // clamped to 4, the end.
    const int to = std::clamp(index, 0, static_cast<int>(Cards.size()));
    Cards.insert(Cards.begin() + to, std::move(moved));
    // The layout reads index, not the place in the vector, so the two must agree again. The cards
    // move on screen at the next layout.
    for (size_t i = 0; i < Cards.size(); ++i) Cards[i].index = static_cast<int>(i);
}

void RotateCardsMenu::CleanMoveTween() {
    for (Card& card : Cards) card.KillMoveTween();
}

// The input handlers and the tweens reach this object through plain pointers, so they must end
// before it does; the destructor relies on this.
void RotateCardsMenu::Clean() {
    Listen(false);
    _fingerId.reset();
    if (ReleaseTweener.IsActive()) ReleaseTweener.Kill();
    CleanMoveTween();
}

void RotateCardsMenu::ToggleFunction(bool on) {
    _enableFunction = on;
    if (on) {
        Listen(true);
        return;
    }
    // Unlike Clean, this lets vertical moves run on. Forgetting the finger means that a touch held
    // across off and on no longer drags; it must go down again.
    Listen(false);
    if (ReleaseTweener.IsActive()) ReleaseTweener.Kill();
    _fingerId.reset();
}

void RotateCardsMenu::Listen(bool on) {
    using Handler = engine::Delegate<void(TBTouch*)>;
    const Handler down = Handler::FromMethod(this, &RotateCardsMenu::HandleOnTouchDown);
    const Handler touching = Handler::FromMethod(this, &RotateCardsMenu::HandleOnTouching);
    const Handler up = Handler::FromMethod(this, &RotateCardsMenu::HandleOnTouchUp);
    if (on == _isListeningInputEvent) return;
    _isListeningInputEvent = on;
    if (on) {
        // The touches come from the input's poll, which runs once it exists.
        TBInput::Instance();
        TBInput::OnTouchDown.Add(down);
        TBInput::OnTouching.Add(touching);
        TBInput::OnTouchUp.Add(up);
    } else {
        TBInput::OnTouchDown.Remove(down);
        TBInput::OnTouching.Remove(touching);
        TBInput::OnTouchUp.Remove(up);
    }
}

void RotateCardsMenu::HandleOnTouchDown(TBTouch* touch) {
    if (!touch || _fingerId) return;
    _fingerId = touch->fingerId;
    if (ReleaseTweener.IsActive()) ReleaseTweener.Kill();
}

void RotateCardsMenu::HandleOnTouching(TBTouch* touch) {
    // While swapping is blocked the movement is dropped but the finger stays claimed, so lifting
    // it still centres a card. An empty _fingerId equals no finger, so unclaimed touches stop here
    // too.
    if (!touch || !Core::InputBlocker::AllowSwap() || _fingerId != touch->fingerId) return;
    SetPointerValue(Pointer + touch->deltaPosition.x * _moveFactor);
}

void RotateCardsMenu::HandleOnTouchUp(TBTouch* touch) {
    if (!touch || _fingerId != touch->fingerId) return;
    _fingerId.reset();
    ScaleCenterCard();
}

}  // namespace TB::QL::MainHub
