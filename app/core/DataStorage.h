#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Json.h"

namespace TB::QL {

// JSON files of plain records. Failures are logged through the app logger (header
// "DataStorage") and swallowed. Files are written atomically: a failed write leaves the previous
// file whole. Main thread only.
//
// The queued forms hand the write or removal to BackgroundFileWrites: the same failure is logged
// on the main thread once the worker is done, and `done` learns there whether it was made.
class DataStorage {
public:
    // False (logged) when the file was not written.
    template <class T>
    static bool StoreObjectToFile(const T& record, const std::string& filePath, bool pretty) {
        return WriteText(engine::Json::ToJson(record, pretty), filePath);
    }

    // True with the parsed record; false (and none) when the text is not a JSON object.
    template <class T>
    static bool LoadObjectFromString(std::string_view text, std::optional<T>& record) {
        record.reset();
        std::string error;
        auto parsed = engine::Json::Parse<T>(text, &error);
        if (!parsed) {
            LogLoadFailure(error);
            return false;
        }
        record = std::move(parsed);
        return true;
    }

    static void DeleteFile(const std::string& filePath);
    static void DeleteFileQueued(const std::string& filePath, std::function<void(bool deleted)> done = {});

    // Creates the file's folders and writes the text as the whole file; false (logged as an
    // error) on failure.
    static bool WriteText(std::string_view text, const std::string& filePath);
    // As WriteText. With `keepLastGood`, the file's earlier generation is kept as its last good
    // copy as BackgroundFileWrites::Request says.
    static void WriteTextQueued(std::string text, const std::string& filePath, std::function<void(bool written)> done,
                                bool keepLastGood = false, std::string lastGood = {},
                                std::function<void(const std::string& lastGoodError)> lastGoodFailed = {});
    // Why the latest WriteText of this file failed (the file and the system's error, never the
    // text); empty once a write of it has succeeded, or when none failed.
    static std::string LastWriteError(const std::string& filePath);

private:
    static void LogLoadFailure(const std::string& error);
    static void Written(const std::string& filePath, bool written, std::string error);
    static void Deleted(const std::string& filePath, const std::string& error);
};

}  // namespace TB::QL
