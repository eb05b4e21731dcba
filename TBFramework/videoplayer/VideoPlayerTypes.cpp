/*
 * Turns each playback state into fixed text equal to its enumerator's name; the strings are
 * literals, so callers never free them.
 */
#include "TBFramework/videoplayer/VideoPlayerTypes.h"

namespace TB::TBVideoPlayer {

const char* ToString(VideoPlayerState state) {
    switch (state) {
        case VideoPlayerState::None: return "None";
        case VideoPlayerState::Preparing: return "Preparing";
        case VideoPlayerState::Ready: return "Ready";
        case VideoPlayerState::MetaDataReady: return "MetaDataReady";
        case VideoPlayerState::Playing: return "Playing";
        case VideoPlayerState::Paused: return "Paused";
        case VideoPlayerState::Buffering: return "Buffering";
        case VideoPlayerState::Finished: return "Finished";
        case VideoPlayerState::Cancelled: return "Cancelled";
        case VideoPlayerState::Error: return "Error";
    }
    // Reached only by a value outside the enum, such as one cast from the integer 10.
    return "?";
}

}  // namespace TB::TBVideoPlayer
