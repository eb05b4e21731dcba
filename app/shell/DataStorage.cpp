/*
 * Writes and deletes files for the app's stored data and logs failures instead of throwing them.
 */
#include "app/shell/DataStorage.h"

#include <filesystem>

#include "app/shell/QLLogger.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL {

bool DataStorage::WriteText(std::string_view text, const std::string& filePath) {
    std::string error;
    // A false result tells the caller that this save did not happen; the reason goes to the log
    // only.
    if (!engine::AtomicFile::Write(filePath, text, &error)) {
        QLLogger::Log("DataStorage", "Problem during saving, current process not saved.\n" + error, QLLogger::Type::Log);
        return false;
    }
    return true;
}

void DataStorage::LogLoadFailure(const std::string& error) {
    // Stored records may hold a child's data or secrets: where reading stopped, not what was there.
    QLLogger::Log("DataStorage", "Problem during loading: \n" + engine::Json::ErrorWithoutExcerpt(error), QLLogger::Type::Log);
}

void DataStorage::DeleteFile(const std::string& filePath) {
    std::error_code error;
    // The error_code overload reports failure without throwing. A file that is already gone counts
    // as no error, so deleting twice logs nothing.
    std::filesystem::remove(filePath, error);
    if (error) {
        QLLogger::Log("DataStorage", "Failed to delete file at : " + filePath + "\n" + error.message(), QLLogger::Type::Log);
    }
}

}  // namespace TB::QL
