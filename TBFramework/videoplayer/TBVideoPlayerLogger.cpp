/*
 * Puts the video module's coloured tag before each message and hands it to the engine's debug log,
 * wrapping errors in red markup.
 */
#include "TBFramework/videoplayer/TBVideoPlayerLogger.h"

#include <string>

#include "engine/diagnostics/Debug.h"

namespace TB::TBVideoPlayer {

void TBVideoPlayerLogger::Log(std::string_view message) {
    engine::Debug::Log(std::string(Tag) + ": " + std::string(message));
}

void TBVideoPlayerLogger::LogError(std::string_view message) {
    engine::Debug::LogError(std::string(Tag) + ": <color=red>" + std::string(message) + "</color>");
}

}  // namespace TB::TBVideoPlayer
