#include "app/core/DataStorage.h"

#include <filesystem>
#include <map>

#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL {
namespace {

// The latest failure of each file whose latest write failed.
std::map<std::string, std::string>& WriteErrors() {
    static std::map<std::string, std::string> errors;
    static const engine::StaticStateReset reset("TB::QL::DataStorage", [] { errors.clear(); });
    return errors;
}

}  // namespace

bool DataStorage::WriteText(std::string_view text, const std::string& filePath) {
    std::string error;
    if (!engine::AtomicFile::WriteVerified(filePath, text, &error)) {
        QLLogger::Log("DataStorage", "Problem during saving, current process not saved.\n" + error, QLLogger::Type::Error);
        WriteErrors()[filePath] = std::move(error);
        return false;
    }
    WriteErrors().erase(filePath);
    return true;
}

std::string DataStorage::LastWriteError(const std::string& filePath) {
    const auto it = WriteErrors().find(filePath);
    return it == WriteErrors().end() ? std::string() : it->second;
}

void DataStorage::LogLoadFailure(const std::string& error) {
    // Stored records may hold a child's data or secrets: where reading stopped, not what was there.
    QLLogger::Log("DataStorage", "Problem during loading: \n" + engine::Json::ErrorWithoutExcerpt(error), QLLogger::Type::Log);
}

void DataStorage::DeleteFile(const std::string& filePath) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error) {
        QLLogger::Log("DataStorage", "Failed to delete file at : " + filePath + "\n" + error.message(), QLLogger::Type::Log);
    }
}

}  // namespace TB::QL
