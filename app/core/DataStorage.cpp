/*
 * Writes and deletes files, either at once or through the background queue, and reports failures
 * to the log. Both ways end in the same two steps, Written and Deleted, so a queued failure is
 * handled like a direct one. Written also keeps a shared map of the latest write error per path,
 * which LastWriteError reads.
 */
#include "app/core/DataStorage.h"

#include <filesystem>
#include <map>

#include "app/core/BackgroundFileWrites.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL {
namespace {

// The latest failure of each file whose latest write failed.
std::map<std::string, std::string>& WriteErrors() {
    static std::map<std::string, std::string> errors;
    // Clears the map on a static reset, so errors do not carry over. Keys are the path strings as
    // passed: two spellings of one file are two entries.
    static const engine::StaticStateReset reset("TB::QL::DataStorage", [] { errors.clear(); });
    return errors;
}

}  // namespace

bool DataStorage::WriteText(std::string_view text, const std::string& filePath) {
    std::string error;
    const bool written = engine::AtomicFile::WriteVerified(filePath, text, &error);
    Written(filePath, written, std::move(error));
    return written;
}

void DataStorage::Written(const std::string& filePath, bool written, std::string error) {
    if (!written) {
        // Logs before the next line moves the error text into the map; the other way round the log
        // would lose the reason.
        QLLogger::Log("DataStorage", "Problem during saving, current process not saved.\n" + error, QLLogger::Type::Error);
        WriteErrors()[filePath] = std::move(error);
        return;
    }
    // Only a later success clears an entry: after a failure and then a good write, LastWriteError
    // returns an empty string.
    WriteErrors().erase(filePath);
}

void DataStorage::WriteTextQueued(std::string text, const std::string& filePath, std::function<void(bool written)> done,
                                  bool keepLastGood, std::string lastGood,
                                  std::function<void(const std::string& lastGoodError)> lastGoodFailed) {
    BackgroundFileWrites::Request request;
    request.path = filePath;
    request.kind = BackgroundFileWrites::Kind::WriteVerified;
    request.text = std::move(text);
    request.keepLastGood = keepLastGood;
    request.lastGood = std::move(lastGood);
    // The path is captured by value because the outcome may arrive after the caller has returned.
    // If two writes of one file are still waiting, only the second is made, and both callers'
    // callbacks get its outcome.
    BackgroundFileWrites::Queue(std::move(request), [filePath, done = std::move(done), lastGoodFailed = std::move(lastGoodFailed)](
                                                        const BackgroundFileWrites::Outcome& outcome) {
        // Recorded before the callbacks run, so that done can already ask LastWriteError about
        // this write.
        Written(filePath, outcome.done, outcome.error);
        // A lost last good copy does not fail the write: lastGoodFailed hears of it first, then
        // done still gets true.
        if (outcome.done && !outcome.lastGoodError.empty() && lastGoodFailed) lastGoodFailed(outcome.lastGoodError);
        if (done) done(outcome.done);
    });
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
    // Removing a file that does not exist sets no error, so it passes silently as a success.
    std::filesystem::remove(filePath, error);
    Deleted(filePath, error ? error.message() : std::string());
}

void DataStorage::Deleted(const std::string& filePath, const std::string& error) {
    // Leaves the write error map alone: an earlier write failure for this path stays readable
    // after the file is deleted.
    if (!error.empty()) QLLogger::Log("DataStorage", "Failed to delete file at : " + filePath + "\n" + error, QLLogger::Type::Log);
}

void DataStorage::DeleteFileQueued(const std::string& filePath, std::function<void(bool deleted)> done) {
    BackgroundFileWrites::Request request;
    request.path = filePath;
    request.kind = BackgroundFileWrites::Kind::Remove;
    BackgroundFileWrites::Queue(std::move(request),
                                [filePath, done = std::move(done)](const BackgroundFileWrites::Outcome& outcome) {
                                    Deleted(filePath, outcome.error);
                                    // An absent file gives true here as well, since done is false
                                    // only when the removal reported an error.
                                    if (done) done(outcome.done);
                                });
}

}  // namespace TB::QL
