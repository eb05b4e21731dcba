#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
ENGINE_ENUM_NAMES(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

// A view into the scene: it looks along its transform's forward axis, from its position, onto
// its viewport (a fraction of the screen). Screen points are pixels from the bottom-left corner
// with z the distance in front of the camera; viewport points are fractions of the viewport.
// Headless it draws nothing; its conversions serve hit tests and UI. Main thread only.
class Camera : public Behaviour {
public:
    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    // The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Cameras with a higher depth draw later, on top.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // The vertical angle of view in degrees (perspective).
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // The viewport as fractions of the screen, and in pixels.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& viewport) { _rect = viewport; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Viewport width over height.
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane (orthographic) or the camera (perspective) through the point.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    // Where it draws: a render texture, or none for the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    // Draws this camera now into its target (the renderer installs how; headless: nothing).
    void Render();
    static void SetRenderHook(std::function<void(Camera&)> hook);

    // World to the camera's own space (x right, y up, z forward); scale is not applied.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A viewport point (x, y fractions) at distance z, in the camera's own space.
    Vector3 ViewportToCameraSpace(const Vector3& position) const;

    float _depth = 0.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    int _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f};
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> _targetTexture;

    // What content gives a camera; the target texture is set by code.
    ENGINE_FIELDS(_depth, _orthographic, _orthographicSize, _fieldOfView, _nearClipPlane, _farClipPlane, _cullingMask, _clearFlags,
                  _backgroundColor, _rect)
};

}  // namespace engine
