#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::video {

struct FFmpegLibrary;
}  // namespace engine::video
struct AVPacket;
namespace engine::video {

// What a video file or stream holds, as its container and first decode tell.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0.0;   // frames per second
    double length = 0.0;      // seconds
    int64_t frameCount = 0;   // length × frame rate, rounded
    bool hasAudio = false;
};

// One decoded picture: RGBA bytes, bottom row first (as engine textures hold them).
struct VideoFrame {
    int64_t index = 0;  // frame number from the start, by its presentation time
    double time = 0.0;  // presentation time in seconds from the start
    std::vector<uint8_t> rgba;
};

struct VideoDecoderOptions {
    std::function<bool()> interrupted;
    double networkTimeoutSeconds = 10.0;
};

// Decodes one video file or URL (a file path, http(s) or an HLS playlist) with the system's
// video libraries: pictures one after another as RGBA, and the sound track as 48 kHz stereo float
// as its packets come along with the pictures' (TakeAudio). One thread at a time; blocking calls
// (network reads) end early when `interrupted` answers true.
class VideoDecoder {
public:
    static constexpr int AudioRate = 48000;
    static constexpr int AudioChannels = 2;

    using Options = VideoDecoderOptions;

    // Null, with the reason in `error`, when the libraries are missing, the source cannot be
    // opened or holds no video stream.
    static std::unique_ptr<VideoDecoder> Open(const std::string& url, std::string& error, Options options = {});
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const VideoInfo& info() const { return _info; }

    // The next picture (skipping those before a seek's target). False at the end, with `error`
    // empty, or on a decoding error with the reason.
    bool NextFrame(VideoFrame& frame, std::string& error);
    // Moves to the picture shown at `seconds` (clamped to the video): the next NextFrame answers it.
    bool Seek(double seconds, std::string& error);
    // Reads on for the sound alone (the pictures' packets are kept for NextFrame): one packet.
    // False on a reading error, with the reason.
    bool ReadAhead(std::string& error);
    // Moves the sound decoded since the last call (interleaved stereo at AudioRate) to the end of
    // `samples`. After Open it begins at the track's start, after a Seek at the time sought.
    void TakeAudio(std::vector<float>& samples);
    // Media seconds up to which sound has been decoded (what TakeAudio hands over ends there).
    double audioReach() const;
    // No more sound comes until the next Seek: the track ended, there is none, or it cannot be
    // decoded (audioError says why; the pictures go on).
    bool audioEnded() const;
    const std::string& audioError() const;
    // Decodes the sound track from the start into `samples` (interleaved stereo at AudioRate),
    // then goes back to the first picture. No sound track: true and no samples.
    bool DecodeAudio(std::vector<float>& samples, std::string& error);

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    // Reads one packet: sound is decoded at once, a picture's goes to the video decoder or, when
    // `keepPictures`, waits for NextFrame.
    bool ReadPacket(bool keepPictures, std::string& error);
    void DecodeAudioPacket(const AVPacket* packet);
    void EmitAudio(const float* samples, int frames);
    void FailAudio(std::string reason);
    bool ConvertFrame(VideoFrame& frame, std::string& error);
    int64_t FrameIndexOf(int64_t pts) const;

    std::unique_ptr<State> _state;
    VideoInfo _info;
};

}  // namespace engine::video
