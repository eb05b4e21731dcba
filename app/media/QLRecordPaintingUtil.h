#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}
namespace TB::Painting {
class Painting;
class PaintingDrawerOnTouch;
}

namespace TB::QL {

// A canvas on which a child's writing is recorded and saved as a PNG picture, with the file
// helpers of the recordings and paintings a child makes. The utility's object comes from the
// prefab "RecordPaintingUtil" (its canvas template, brush and camera set there). Main thread only.
class QLRecordPaintingUtil : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "RecordPaintingUtil";

    engine::Ref<engine::GameObject> canvasTemplate;  // carries a Painting
    engine::Ref<TB::Painting::PaintingDrawerOnTouch> brush;
    engine::Ref<engine::Camera> renderCamera;

    // The utility, made from its prefab on first use; null (logged) when there is none.
    static QLRecordPaintingUtil* Instance();
    // Placed and scaled, the camera at the main camera, a new canvas, the brush off.
    void Initialize(engine::Vector3 position, engine::Vector3 scale);
    void SetPosition(engine::Vector3 position);
    void SetScale(engine::Vector3 scale);
    void DeleteOldCanvas();
    void GenerateNewCanvas();
    void ToggleEnable(bool enable);
    // The canvas's picture as a PNG at the data folder's directoryPath/fileName, written whole or
    // not at all; false (logged) without a canvas or when it cannot be written.
    bool Save(const std::string& directoryPath, const std::string& fileName);
    TB::Painting::Painting* Canvas() const;

    // Deletes the file when it exists, else does nothing; a failure is logged.
    static void DeleteFile(const std::string& path);

    // `relative` inside the data folder; empty (logged) when it is empty, absolute, or has a
    // ".." or empty part, so a name from content never reaches outside the folder.
    static std::filesystem::path DataFile(std::string_view relative);
    // Whether `path` names a file below `folder` (both taken lexically, ".." resolved).
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);
    // Deletes `path` only when it lies below the data folder's `folder`; anything else is
    // refused (logged) and left alone.
    static bool DeleteDataFile(const std::string& path, std::string_view folder);

protected:
    void OnDestroy() override;

private:
    engine::Ref<TB::Painting::Painting> _canvas;
    static engine::Ref<QLRecordPaintingUtil> _instance;
};

}  // namespace TB::QL
