#pragma once

#include <filesystem>
#include <string>

namespace TB::QL::Utils {

// A recorded WAV (such as the speech SDK's voice recording) as an MP3 in a folder of the data
// folder (64 kbit/s), and deletion of such files.
class QLRecordSoundUtil {
public:
    static constexpr int MP3Quality = 64;
    static QLRecordSoundUtil& Instance();

    // The MP3's path; empty, with the reason in `error` (and logged), when the WAV cannot be read
    // or the MP3 written. directoryPath and fileName must stay inside the data folder.
    std::filesystem::path SaveSoundToLocal(const std::string& cachePath, const std::string& directoryPath,
                                           const std::string& fileName, std::string* error = nullptr);
    static void DeleteFile(const std::string& path);
};

}  // namespace TB::QL::Utils
