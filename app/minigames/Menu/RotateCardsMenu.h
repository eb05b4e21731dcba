#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/math/Vector2.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
}

namespace TBCommon {
class TBTouch;
}

namespace TB::QL::MainHub {

// A horizontal carousel of cards dragged with one finger. Card i sits at logical position
// i * Step; Pointer is the logical position at the carousel's centre. On release it glides to the
// card nearest the screen centre and enlarges it. It can also slide every card but one out of
// view and back. The base lays the cards on a shallow ring; ScrollCardsMenu lays them flat.
// Works in world units of an orthographic main camera. Main thread only.
class RotateCardsMenu {
public:
    static constexpr float Step = 1.6f;
    static constexpr float Bounce = 1.0f;
    static constexpr float MinSize = 0.5f;
    static constexpr int CardShowSortingOrder = 100;

    enum class PositionAction { TopToCenter = 0, BottomToCenter = 1, CenterToTop = 2, CenterToBottom = 3 };

    class Card {
    public:
        Card(RotateCardsMenu& menu, engine::Transform* visual, int index, float centerY);

        engine::Ref<engine::Transform> visual;
        int index = 0;
        engine::Ref<engine::SortingGroup> sortingGroup;
        engine::Vector3 originalSize;
        float originalVerticalPosition = 0.0f;
        float verticalOffset = 0.0f;
        tween::Tween tweener;

        void Place(float x, float y, float z, float scale, int sortingOrder);
        float GetDistanceFromScreenCenter() const;
        float CaculateScale(float largestScale, float distance) const;
        void ToggleVisual(bool on);
        void SetVerticalOffset(float offset);
        void SetVerticalOffsetWithTween(float target, float delay, std::function<void()> callback);
        void KillMoveTween();

    private:
        // Cards move inside the list; tweens find theirs again through the menu by transform.
        RotateCardsMenu* _menu = nullptr;
    };

    // `view` is the camera the cards are seen by (none: the main camera); they stand at world
    // depth `depth`, in front of it.
    RotateCardsMenu(const std::vector<engine::Transform*>& cards, engine::Vector2 center, engine::Camera* view = nullptr,
                    float depth = 0.0f);
    virtual ~RotateCardsMenu();
    RotateCardsMenu(const RotateCardsMenu&) = delete;
    RotateCardsMenu& operator=(const RotateCardsMenu&) = delete;

    std::vector<Card> Cards;
    engine::Vector2 Center;
    float Pointer = 0.0f;
    float BigSizeScale = 1.0f;

    void ToggleFunction(bool on);
    bool IsToggle() const { return _enableFunction; }
    void SetPointerValue(float value);
    void MoveByTween(float target, float duration, tween::Ease ease, std::function<void()> callback);
    void MoveToIndex(int index, bool withTween);
    // Glides to the card nearest the screen centre, then enlarges it.
    void ScaleCenterCard();
    Card* GetCardClosestToScreenCenter();
    void MoveAllCards(PositionAction action, bool withTween, int keptIndex, std::function<void()> callback);
    void Show(bool fromTop, bool withTween, int keptIndex, std::function<void()> callback);
    void Hide(bool toBottom, bool withTween, int keptIndex, std::function<void()> callback);
    void SetSizeParams(float cameraSize, float horizontalFactor);
    void HoldPointer();
    float GetRelativeOffsetToPointer(int index) const;
    Card* GetSpecificCardByTransform(const engine::Transform* transform);
    int GetSpecificCardIndexByTransform(const engine::Transform* transform) const;
    void InsertCardToIndex(const engine::Transform* transform, int index);
    void CleanMoveTween();
    // Stops listening to touches and kills every tween it started.
    void Clean();

    // The world x of the screen's middle, as the cards' camera sees it.
    float ScreenCenterX() const;
    const engine::Camera* ViewCamera() const;
    float Depth() const { return _depth; }

protected:
    virtual void HandleOnTouching(TBCommon::TBTouch* touch);
    virtual void HandleOnTouchUp(TBCommon::TBTouch* touch);
    virtual void UpdateCardsPosition();

    float _totalLength = 0.0f;
    float _wrapOffset = 0.0f;
    float _moveFactor = 0.0f;
    float _maxHorizontalOffset = 0.0f;
    float _hideVerticalOffset = 0.0f;
    std::optional<int> _fingerId;
    bool _isListeningInputEvent = false;
    bool _enableFunction = false;
    tween::Tween ReleaseTweener;

private:
    engine::Ref<engine::Camera> _viewCamera;
    float _depth = 0.0f;

    void HandleOnTouchDown(TBCommon::TBTouch* touch);
    void Listen(bool on);
};

}  // namespace TB::QL::MainHub
