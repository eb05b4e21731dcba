#include "app/media/QLRecordPaintingUtil.h"

#include <system_error>

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

void QLRecordPaintingUtil::DeleteFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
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
    const auto relative = file.lexically_relative(base);
    if (relative.empty() || relative == ".") return false;
    const std::string first = relative.begin()->string();
    return first != ".." && !relative.is_absolute();
}

bool QLRecordPaintingUtil::DeleteDataFile(const std::string& path, std::string_view folder) {
    const auto base = DataFile(folder);
    if (base.empty() || !IsInside(path, base)) {
        engine::Debug::LogWarning("QLRecordPaintingUtil: " + path + " is not in the data folder's " + std::string(folder) +
                                  "; not deleted");
        return false;
    }
    DeleteFile(path);
    return true;
}

}  // namespace TB::QL
