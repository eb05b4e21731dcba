#pragma once

namespace TB::TBVideoPlayer {

// The state both playback stacks report to their controls.
enum class VideoPlayerState { None = 0, Preparing = 1, Ready = 2, MetaDataReady = 3, Playing = 4, Paused = 5, Buffering = 6, Finished = 7, Cancelled = 8, Error = 9 };

// What a control button does.
enum class VideoButtonType { Unassigned = 0, Play = 1, Pause = 2, Rewind = 3, Forward = 4, Cancel = 5, VideoArea = 6 };

const char* ToString(VideoPlayerState state);

}  // namespace TB::TBVideoPlayer
