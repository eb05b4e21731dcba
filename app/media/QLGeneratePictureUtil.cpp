#include "app/media/QLGeneratePictureUtil.h"

#include <filesystem>
#include <system_error>

#include "app/core/QLLogger.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL::Utils {

QLGeneratePictureUtil& QLGeneratePictureUtil::Instance() {
    static QLGeneratePictureUtil instance;
    return instance;
}

bool QLGeneratePictureUtil::GeneratePictureByMesh(const engine::Renderer* renderer, const std::string& directoryPath,
                                                  const std::string& fileName) {
    const std::string shown = engine::Application::persistentDataPath() + "/" + directoryPath + "/" + fileName;
    const auto fail = [&shown](const std::string& why) {
        QLLogger::Log("QLGeneratePictureUtil", "save fail ! ImagePath:" + shown + (why.empty() ? "" : " (" + why + ")"),
                      QLLogger::Type::Error);
        return false;
    };
    const auto& material = renderer ? renderer->sharedMaterial() : nullptr;
    const auto texture = material ? engine::TextureCache::Find(material->mainTexture()) : nullptr;
    if (!texture) return fail("the renderer shows no picture");
    const auto path = QLRecordPaintingUtil::DataFile(directoryPath + "/" + fileName);
    if (path.empty()) return fail("not a path inside the data folder");
    std::error_code created;
    std::filesystem::create_directories(path.parent_path(), created);
    const auto png = texture->EncodeToPNG();
    std::string error;
    if (png.empty() || !engine::AtomicFile::Write(path, std::string(png.begin(), png.end()), &error)) return fail(error);
    engine::Debug::Log("ImagePath:" + path.string());
    return true;
}

}  // namespace TB::QL::Utils
