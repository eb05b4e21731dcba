/*
 * Converts a recorded WAV to an MP3 in one pass: the target path is checked, the file is read
 * whole into memory, decoded to samples and encoded to the target. The object holds no state, so
 * calls do not depend on each other. The first step that fails ends the work, and its reason goes
 * to the log and the caller.
 */
#include "app/media/QLRecordSoundUtil.h"

#include "app/media/MP3Encoder.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "engine/audio/WavFile.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL::Utils {

QLRecordSoundUtil& QLRecordSoundUtil::Instance() {
    static QLRecordSoundUtil util;
    return util;
}

std::filesystem::path QLRecordSoundUtil::SaveSoundToLocal(const std::string& cachePath, const std::string& directoryPath,
                                                          const std::string& fileName, std::string* error) {
    // Shared exit for each failure; `error` may be null, and the empty path it returns is what
    // tells the caller of the failure.
    const auto fail = [&](const std::string& reason) {
        engine::Debug::LogError("QLRecordSoundUtil: " + reason);
        if (error) *error = reason;
        return std::filesystem::path();
    };
    // Resolved before the recording is read, so a refused name costs no decoding.
    const auto target = QLRecordPaintingUtil::DataFile(directoryPath + "/" + fileName);
    if (target.empty()) return fail("no place for " + directoryPath + "/" + fileName);
    engine::Debug::Log("cache path : " + cachePath);
    std::string bytes;
    std::string reason;
    if (!engine::AtomicFile::Read(cachePath, bytes, &reason)) return fail(reason);
    engine::WavFile::Sound sound;
    if (!engine::WavFile::Decode(bytes, sound, &reason)) return fail(cachePath + ": " + reason);
    if (!std::filesystem::exists(target.parent_path()))
        engine::Debug::Log("directory not exist : " + target.parent_path().string() + ",created");
    if (!MP3Encoder::Encode(sound.samples, sound.frequency, sound.channels, target, MP3Quality, &reason)) return fail(reason);
    engine::Debug::Log("LocalSoundPath:" + target.string());
    return target;
}

// A missing file is no error here, and a failed deletion ends in the log without reaching the
// caller.
void QLRecordSoundUtil::DeleteFile(const std::string& path) { QLRecordPaintingUtil::DeleteFile(path); }

}  // namespace TB::QL::Utils
