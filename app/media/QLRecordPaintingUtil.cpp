/*
 * Keeps one shared painting object, made from its prefab on demand, and swaps the canvas that
 * hangs under it. Initialize places the object and its camera, replaces the canvas and leaves the
 * brush off; ToggleEnable then switches drawing, and Save passes the renderer of the current
 * canvas to the picture writer. Save therefore needs a canvas from Initialize or GenerateNewCanvas
 * first. The static path helpers use none of this state: DataFile builds a checked path, IsInside
 * compares two paths, and DeleteDataFile joins both checks before it lets DeleteFile run.
 */
#include "app/media/QLRecordPaintingUtil.h"

#include <system_error>

#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "app/media/QLGeneratePictureUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"

namespace TB::QL {

engine::Ref<QLRecordPaintingUtil> QLRecordPaintingUtil::_instance;

QLRecordPaintingUtil* QLRecordPaintingUtil::Instance() {
    // Registered once, on the first call, so that a reset of static state drops the reference and
    // a later call starts again from the prefab.
    static const engine::StaticStateReset reset("TB::QL::QLRecordPaintingUtil", [] { _instance.reset(); });
    if (_instance) return _instance.get();
    const auto* prefab = engine::Resources::LoadPrefab(TemplatePath);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* util = object ? object->GetComponent<QLRecordPaintingUtil>() : nullptr;
    // One branch for three failures: no prefab, no instance, or an instance without this
    // component. Just the last leaves an object behind, which is destroyed so that repeated calls
    // do not pile up useless copies.
    if (!util) {
        engine::Debug::LogError(std::string("QLRecordPaintingUtil: no template ") + TemplatePath);
        if (object) engine::Destroy(object);
        return nullptr;
    }
    _instance = util;
    return util;
}

TB::Painting::Painting* QLRecordPaintingUtil::Canvas() const { return _canvas.get(); }

void QLRecordPaintingUtil::OnDestroy() {
    // Another instance being destroyed must not clear the reference to the one in use.
    if (_instance.get() == this) _instance.reset();
}

void QLRecordPaintingUtil::Initialize(engine::Vector3 position, engine::Vector3 scale) {
    SetPosition(position);
    SetScale(scale);
    if (renderCamera) {
        if (auto* main = engine::Camera::main()) renderCamera->transform()->SetPosition(main->transform()->position());
    }
    // The old canvas has to go first, because GenerateNewCanvas overwrites _canvas without
    // destroying what it held.
    DeleteOldCanvas();
    GenerateNewCanvas();
    ToggleEnable(false);
}

void QLRecordPaintingUtil::SetPosition(engine::Vector3 position) { transform()->SetPosition(position); }
void QLRecordPaintingUtil::SetScale(engine::Vector3 scale) { transform()->SetLocalScale(scale); }

void QLRecordPaintingUtil::DeleteOldCanvas() {
    if (_canvas) engine::Destroy(_canvas->gameObject());
    // Cleared at once, so Canvas and Save see no canvas from here on, whenever the engine removes
    // the object.
    _canvas.reset();
}

void QLRecordPaintingUtil::GenerateNewCanvas() {
    if (!canvasTemplate) return;
    // As a child of this transform the copy follows the position and scale given to Initialize.
    auto* copy = engine::Instantiate(canvasTemplate.get(), transform());
    if (!copy) return;
    copy->transform()->SetLocalPosition({0, 0, 0});
    // The copy must show even when the template itself is kept inactive.
    copy->SetActive(true);
    _canvas = copy->GetComponent<TB::Painting::Painting>();
    if (_canvas) _canvas->InitializeWithInspectorSettings();
}

void QLRecordPaintingUtil::ToggleEnable(bool enable) {
    if (brush) brush->ToggleEnable(enable);
}

bool QLRecordPaintingUtil::Save(const std::string& directoryPath, const std::string& fileName) {
    auto* canvas = _canvas.get();
    if (!canvas || !canvas->GetCurrentTexture()) {
        engine::Debug::LogError("QLRecordPaintingUtil: no painting to save");
        return false;
    }
    return Utils::QLGeneratePictureUtil::Instance().GeneratePictureByMesh(canvas->gameObject()->GetComponent<engine::Renderer>(),
                                                                         directoryPath, fileName);
}

void QLRecordPaintingUtil::DeleteFile(const std::string& path) {
    std::error_code error;
    // symlink_status looks at a link itself and not at its target, so a link whose target is gone
    // still counts as existing and is removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
    // remove also returns false without an error when the file vanished after the check above;
    // that is no failure and is not logged.
    if (!std::filesystem::remove(path, error) && error) {
        engine::Debug::LogWarning("QLRecordPaintingUtil: cannot delete " + path + ": " + error.message());
    }
}

std::filesystem::path QLRecordPaintingUtil::DataFile(std::string_view relative) {
    const std::filesystem::path path(relative);
    bool usable = !relative.empty() && !path.is_absolute() && !path.has_root_name();
    for (const auto& part : path) {
        if (!usable) break;
        const std::string name = part.string();
        // Parts are checked by name and not resolved, so "a/../b" is refused although it would end
        // inside the folder. A trailing slash, as in "a/", yields an empty last part and is
        // refused too.
        usable = !name.empty() && name != ".." && name != ".";
    }
    if (!usable) {
        engine::Debug::LogWarning("QLRecordPaintingUtil: \"" + std::string(relative) +
                                  "\" is not a path inside the data folder; refused");
        return {};
    }
    return std::filesystem::path(engine::Application::persistentDataPath()) / path;
}

bool QLRecordPaintingUtil::IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto file = path.lexically_normal();
    const auto base = folder.lexically_normal();
    if (file.empty() || base.empty()) return false;
    // Compared part by part, not as text. Below "/data/rec", "/data/rec/a.mp3" gives "a.mp3" and
    // passes; "/data/recs/a.mp3" gives "../recs/a.mp3" and fails. The folder itself gives "." and
    // does not count as inside. The result is empty when one path is absolute and the other is
    // not.
    const auto relative = file.lexically_relative(base);
    if (relative.empty() || relative == ".") return false;
    const std::string first = relative.begin()->string();
    return first != ".." && !relative.is_absolute();
}

bool QLRecordPaintingUtil::DeleteDataFile(const std::string& path, std::string_view folder) {
    const auto base = DataFile(folder);
    // An empty base means DataFile refused the folder name, so nothing can be deleted through a
    // bad folder. `path` is a full path, as it is compared with the full path of the folder.
    if (base.empty() || !IsInside(path, base)) {
        engine::Debug::LogWarning("QLRecordPaintingUtil: " + path + " is not in the data folder's " + std::string(folder) +
                                  "; not deleted");
        return false;
    }
    DeleteFile(path);
    // True tells that the path was accepted; whether a file was there or could be removed shows in
    // the log at most.
    return true;
}

}  // namespace TB::QL
