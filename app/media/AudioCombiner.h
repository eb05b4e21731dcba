#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/core/QLDateTime.h"

namespace engine {
class AudioClip;
}

namespace TB::QL::Utils {

// Joins recordings into one clip without the silence between them (the leading silence of every
// clip but the first, the trailing silence of every clip but the last) and can save the join as
// an MP3 in the data folder. Clips are taken at the first clip's rate and channel count.
class AudioCombiner {
public:
    using PathCallback = std::function<void(const std::string& path)>;

    // The joined clip, at once. With a save tag and a callback, the MP3 is written on a worker to
    // the data folder's saveTag folder, named by the local time, and its path reaches the
    // callback on that worker. deleteSource empties the list.
    std::shared_ptr<engine::AudioClip> GetCombinedAudio(std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                                        const std::string& saveTag, bool deleteSource, PathCallback pathCallback);
    // The background save of the last join, for a caller that waits (a test).
    std::future<void>& Saving() { return _saving; }

    // "yyyy-MM-dd_hh-mm-ss.mp3", hours 01..12.
    static std::string FileName(LocalDateTime time);

private:
    std::vector<float> _resultData;
    int _frequency = 0;
    int _channelCount = 0;
    std::filesystem::path _saveDirectory;
    PathCallback _callback;
    std::future<void> _saving;
};

}  // namespace TB::QL::Utils
