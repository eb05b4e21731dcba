#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace TB::QL {

// File helpers of the recordings and paintings a child makes. Main thread only.
class QLRecordPaintingUtil {
public:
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
};

}  // namespace TB::QL
