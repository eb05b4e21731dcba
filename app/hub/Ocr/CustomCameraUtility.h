#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "sdk/camera/CameraFeed.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "TBFramework/common/Layout/RenderQuadScaler.h"


namespace TB::QL::MainHub::Ocr {

// The live camera of the recognition screen: the device's back camera (else the first) plays
// into a quad over the picture area, left of a right border; a picture is the render camera's
// view of that area, read back and encoded as JPEG. Main thread only.
class CustomCameraUtility : public engine::Behaviour {
public:
    // The name the live frames are drawn under.
    static constexpr const char* LiveTextureName = "OcrUI/LiveCamera";
    static constexpr int JpegQuality = 50;

    // The quad the camera plays on (a QuadMesh); its scaler is added beside it when it wakes.
    engine::Ref<engine::GameObject> quad;
    engine::Ref<TBCommon::RenderQuadScaler> quadScaler;

    // Resumes a camera already open; otherwise opens one (2048 × 2048 at 30 frames a second, 512 ×
    // 512 on a low-memory device), covers the area left of `rightBorderX` and plays. False to
    // `callback` without a camera or its permission.
    void StartCamera(float rightBorderX, engine::Camera* renderCamera, std::function<void(bool)> callback = {});
    void PauseCamera();
    void StopCamera();
    // Renders `renderCamera`'s view left of the border into JPEG bytes. Without an open camera
    // the callback gets no bytes at once.
    void TakePicture(float rightBorderX, bool restart, std::function<void(std::vector<uint8_t>)> callback);
    // White shows the quad's picture as it is; black hides it.
    void ToggleQuadVisual(bool visible);
    // Makes `textureName` (a registered texture) the quad's picture.
    void ShowTexture(const std::string& textureName);
    bool IsInitialized() const { return _feed != nullptr; }
    engine::Renderer* QuadRenderer() const;

    // Renders `camera` into a screen-sized target and reads screen columns 0 .. the border's.
    static std::vector<uint8_t> CaptureLeftOf(engine::Camera* camera, float rightBorderX);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine TakePictureRoutine(float rightBorderX, bool restart, std::function<void(std::vector<uint8_t>)> callback);

    std::unique_ptr<sdk::camera::CameraFeed> _feed;
    engine::Ref<engine::Camera> _renderCamera;
    std::shared_ptr<engine::Texture2D> _live;

    ENGINE_FIELDS(quad)
};

}  // namespace TB::QL::MainHub::Ocr
