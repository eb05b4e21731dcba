#pragma once

#include "engine/core/Fields.h"
#include <unordered_map>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/detail/HitTarget.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

// Fixed values: content and logs use them.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

const char* ToString(RenderMode mode);

// The root of a UI tree. A root canvas in screen space drives its own rect transform: it covers
// the screen (overlay, or a camera canvas without a camera) or its camera's view at
// planeDistance in front of the camera, sized screen pixels ÷ scaleFactor. A world-space canvas
// sits where its rect transform puts it. A canvas inside another one draws with it, unless it
// overrides the sorting. Overlay canvases lie above every camera's drawing; among themselves,
// and among canvases of one camera, a higher sortingOrder lies on top; camera canvases follow
// their cameras' depth.
class Canvas : public UIBehaviour {
public:
    Canvas() : UIBehaviour(detail::UIKind::Canvas) {}

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return _worldCamera.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // A nested canvas takes its own sortingOrder only with this set.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    int sortingLayerID() const { return _sortingLayerID; }
    void SetSortingLayerID(int id);
    // Screen pixels per canvas unit; a CanvasScaler on the canvas sets it.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    bool pixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool value) { _pixelPerfect = value; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Order in which root canvases were enabled; breaks ties of sorting.
    int renderOrder() const { return _renderOrder; }
    // The camera its pointer events are seen through: none for overlay (and for a camera canvas
    // without an active camera); the world camera, else the main camera, for world space.
    Camera* eventCamera() const;

    // Brings every canvas's layout, meshes and hit areas up to date now.
    static void ForceUpdateCanvases();

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class UISystem;

    void MarkDirty();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    int _sortingLayerID = 0;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    bool _pixelPerfect = false;
    int _renderOrder = 0;

    // Root canvases: what the UI pass keeps for them.
    bool _geometryDirty = true;
    detail::CanvasDrive _drive;
    std::vector<detail::HitTarget> _hits;
    std::vector<detail::HitClip> _clips;
    // Every graphic the last walk met: its place in _hits (-1 when it is no hit) and whether a
    // RectMask2D culls it; and the rects moved since, whose hits are brought up to date alone.
    std::unordered_map<const Graphic*, detail::HitSlot> _slots;
    std::vector<Ref<RectTransform>> _moved;

    ENGINE_FIELDS(_renderMode, _worldCamera, _planeDistance, _sortingOrder, _overrideSorting, _sortingLayerID, _referencePixelsPerUnit, _pixelPerfect)
};

ENGINE_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

}  // namespace engine::ui
