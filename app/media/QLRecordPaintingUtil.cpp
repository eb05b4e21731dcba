#include "app/media/QLRecordPaintingUtil.h"

#include <filesystem>
#include <system_error>

#include "engine/diagnostics/Debug.h"

namespace TB::QL {

void QLRecordPaintingUtil::DeleteFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
    if (!std::filesystem::remove(path, error) && error) {
        engine::Debug::LogWarning("QLRecordPaintingUtil: cannot delete " + path + ": " + error.message());
    }
}

}  // namespace TB::QL
