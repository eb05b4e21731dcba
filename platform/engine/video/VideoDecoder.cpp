/*
 * Reads a video through FFmpeg and hands out its pictures as RGBA and its sound as interleaved
 * float samples. Open builds the State; NextFrame, ReadAhead and DecodeAudio then pull packets
 * from one input through ReadPacket, which decodes sound at once and queues picture packets or
 * sends them to the video decoder. NextFrame empties that queue before it reads further, so
 * reading ahead for sound loses no pictures. Sound gathers in `audioOut` until TakeAudio collects
 * it. Seek resets decoders, queue and counters together. The methods share one packet, one frame
 * and one input position with no locking here, so calls must not overlap.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "engine/video/FFmpegLibrary.h"

namespace engine::video {

namespace {
// The scaler's widest vector block, in bytes.
constexpr size_t ScratchAlignment = 64;
}  // namespace

// Owns the FFmpeg objects behind a decoder. Open fills it step by step and may give up between
// steps, so a null pointer stands for an object not made yet, and the destructor frees what is
// there.
struct VideoDecoder::State {
    const FFmpegLibrary* f = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    // What the scaler was made for: a picture of another size or format needs a scaler of its own.
    int scalerWidth = 0;
    int scalerHeight = 0;
    int scalerFormat = -1;
    std::vector<uint8_t> scratch;  // the scaler's rows, before they are copied out bottom first
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    double timeBase = 0.0;     // seconds per video timestamp unit
    double startTime = 0.0;    // seconds of the first picture's timestamp
    int64_t discardBefore = 0; // pictures before this index are a seek's run-up
    int64_t decoded = 0;       // pictures decoded since the last seek, for ones without a timestamp
    bool flushed = false;      // the end of the input was handed to the video decoder
    bool started = false;      // a packet was read: the input is no longer at its start
    bool inputEnded = false;   // the last packet was read
    std::deque<AVPacket*> pictures;  // pictures' packets read ahead for the sound, not yet decoded
    // The sound, in frames of AudioRate from the track's start: `audioNext` is where the
    // resampler's next output lies (-1 until a decoded block after a seek tells), `audioWritten`
    // where the sound handed over ends; output before a seek's target is dropped.
    SwrContext* resampler = nullptr;
    // Converted sound waiting for TakeAudio; `audioBlock` is the buffer one resampler call writes
    // to, kept to reuse its memory.
    std::vector<float> audioOut;
    std::vector<float> audioBlock;
    int64_t audioNext = -1;
    int64_t audioWritten = 0;
    // False from a start or seek until EmitAudio has fitted the first block it keeps to
    // `audioWritten`.
    bool audioAligned = false;
    // Also true when there is no sound to wait for: no usable track, or one that failed.
    bool audioEnded = false;
    // Once set it stays set, and Seek then leaves the track ended.
    std::string audioError;
    double audioTimeBase = 0.0;
    // The track's first timestamp, in units of `audioTimeBase`; taken off so that sound is counted
    // from zero.
    int64_t audioStart = 0;
    std::function<bool()> interrupted;

    // The queue holds bare pointers that it owns, so packets are freed before the queue is
    // cleared.
    void DropPictures() {
        for (AVPacket*& packet : pictures) f->packet_free(&packet);
        pictures.clear();
    }

    // Without `f` there are no functions to free with, and Open sets it before it makes anything
    // else.
    ~State() {
        if (!f) return;
        DropPictures();
        if (resampler) f->swr_free(&resampler);
        if (scaler) f->sws_free(scaler);
        if (frame) f->frame_free(&frame);
        if (packet) f->packet_free(&packet);
        if (video) f->codec_free(&video);
        if (audio) f->codec_free(&audio);
        if (format) f->close_input(&format);
    }
};

namespace {

// FFmpeg calls this while it waits on input, and a nonzero result makes it give up. An empty
// function counts as "go on".
int InterruptCallback(void* opaque) {
    const auto& interrupted = *static_cast<const std::function<bool()>*>(opaque);
    return interrupted && interrupted() ? 1 : 0;
}

// Returns an opened decoder that the caller owns, or null with the reason in `error`.
AVCodecContext* OpenCodec(const FFmpegLibrary& f, AVStream* stream, std::string& error) {
    const AVCodec* codec = f.find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for the stream's codec";
        return nullptr;
    }
    AVCodecContext* context = f.codec_alloc(codec);
    // A failed allocation is turned into an error code so that the one failure branch below
    // handles all three steps; codec_free accepts a pointer to null.
    int result = context ? f.parameters_to_context(context, stream->codecpar) : AVERROR(ENOMEM);
    if (result >= 0) result = f.codec_open(context, codec, nullptr);
    if (result < 0) {
        error = "cannot open the decoder: " + f.ErrorText(result);
        f.codec_free(&context);
        return nullptr;
    }
    return context;
}

// Turns a fraction into a number: a time base of 1/25 gives 0.04, a rate of 30000/1001 about
// 29.97. A zero denominator gives 0, which Open takes as an unknown frame rate.
double Seconds(AVRational r) { return r.den != 0 ? static_cast<double>(r.num) / r.den : 0.0; }

// Converts the track's samples to interleaved stereo float at AudioRate.
SwrContext* MakeResampler(const FFmpegLibrary& f, const AVCodecContext* audio, std::string& error) {
    AVChannelLayout outLayout{};
    f.channel_layout_default(&outLayout, VideoDecoder::AudioChannels);
    AVChannelLayout inLayout{};
    if (audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        // Some tracks give a channel count but no layout, which the resampler needs: two channels
        // become plain stereo, and a count of 0 is treated as one.
        f.channel_layout_default(&inLayout, std::max(1, audio->ch_layout.nb_channels));
    } else {
        // A plain struct copy that still belongs to the codec context, which is why `inLayout` is
        // not released below.
        inLayout = audio->ch_layout;
    }
    SwrContext* resampler = nullptr;
    int result = f.swr_alloc_set(&resampler, &outLayout, AV_SAMPLE_FMT_FLT, VideoDecoder::AudioRate, &inLayout,
                                 audio->sample_fmt, audio->sample_rate, 0, nullptr);
    if (result >= 0) result = f.swr_init(resampler);
    f.channel_layout_uninit(&outLayout);
    if (result < 0) {
        if (resampler) f.swr_free(&resampler);
        error = "cannot convert the sound track: " + f.ErrorText(result);
        return nullptr;
    }
    return resampler;
}

}  // namespace

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}
// Defaulted here, where State is complete, because deleting it through the unique_ptr needs its
// destructor.
VideoDecoder::~VideoDecoder() = default;

// Returns null with the reason in `error` when the video cannot be played. An early return
// destroys `state`, which frees whatever was made so far. Trouble with the sound track is no
// failure: the video then opens as one without sound.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& url, std::string& error, Options options) {
    const FFmpegLibrary* f = FFmpegLibrary::Get(error);
    if (!f) return nullptr;
    if (url.empty()) {
        error = "no video address";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->f = f;
    state->interrupted = std::move(options.interrupted);
    state->format = f->alloc_context();
    if (!state->format) {
        error = "out of memory";
        return nullptr;
    }
    // The callback reads the state's own copy, which lives as long as the format context.
    state->format->interrupt_callback.callback = &InterruptCallback;
    // The address stays good when ownership moves to the decoder, because the State itself stays
    // put on the heap.
    state->format->interrupt_callback.opaque = &state->interrupted;

    AVDictionary* settings = nullptr;
    // rw_timeout is in microseconds and is passed as text: 5 seconds become "5000000". Shorter
    // settings, zero and negative ones are raised to 0.1 seconds.
    const auto timeout = static_cast<int64_t>(std::max(0.1, options.networkTimeoutSeconds) * 1e6);
    f->dict_set(&settings, "rw_timeout", std::to_string(timeout).c_str(), 0);
    int result = f->open_input(&state->format, url.c_str(), nullptr, &settings);
    // open_input leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    f->dict_free(&settings);
    if (result < 0) {
        // A failed open frees the context.
        state->format = nullptr;
        error = "cannot open '" + url + "': " + f->ErrorText(result);
        return nullptr;
    }
    result = f->find_stream_info(state->format, nullptr);
    if (result < 0) {
        error = "cannot read the streams of '" + url + "': " + f->ErrorText(result);
        return nullptr;
    }
    state->videoIndex = f->find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (state->videoIndex < 0) {
        error = "'" + url + "' holds no video stream";
        return nullptr;
    }
    // Passing the video stream asks for a sound track that belongs to the same program.
    state->audioIndex = f->find_best_stream(state->format, AVMEDIA_TYPE_AUDIO, -1, state->videoIndex, nullptr, 0);
    // Streams nobody plays are not read (an HLS master playlist's other variants are not fetched).
    for (unsigned i = 0; i < state->format->nb_streams; ++i) {
        if (static_cast<int>(i) != state->videoIndex && static_cast<int>(i) != state->audioIndex)
            state->format->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = state->format->streams[state->videoIndex];
    state->video = OpenCodec(*f, stream, error);
    if (!state->video) {
        error = "'" + url + "': " + error;
        return nullptr;
    }
    if (state->audioIndex >= 0) {
        std::string audioError;
        state->audio = OpenCodec(*f, state->format->streams[state->audioIndex], audioError);
        if (!state->audio) state->audioIndex = -1;  // plays without its sound
    }
    if (state->audioIndex >= 0) {
        AVStream* sound = state->format->streams[state->audioIndex];
        state->audioTimeBase = Seconds(sound->time_base);
        state->audioStart = sound->start_time != AV_NOPTS_VALUE ? sound->start_time : 0;
        std::string audioError;
        state->resampler = MakeResampler(*f, state->audio, audioError);
        // From here on the index, not the codec context, says whether there is sound; the context
        // made above stays with the State until it is destroyed.
        if (!state->resampler) state->audioIndex = -1;
    }
    state->audioEnded = state->audioIndex < 0;
    state->packet = f->packet_alloc();
    state->frame = f->frame_alloc();
    if (!state->packet || !state->frame) {
        error = "out of memory";
        return nullptr;
    }

    VideoInfo info;
    info.width = state->video->width;
    info.height = state->video->height;
    info.frameRate = Seconds(stream->avg_frame_rate);
    // The average rate is preferred, then the stream's base rate. A rate that is still unknown or
    // above 1000 becomes 25, so later divisions by it are by a positive number.
    if (info.frameRate <= 0.0) info.frameRate = Seconds(stream->r_frame_rate);
    if (info.frameRate <= 0.0 || info.frameRate > 1000.0) info.frameRate = 25.0;
    state->timeBase = Seconds(stream->time_base);
    state->startTime = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * state->timeBase : 0.0;
    // The stream's own duration comes first, counted in its time base; the container's is the
    // fallback and is counted in AV_TIME_BASE units.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        info.length = stream->duration * state->timeBase;
    } else if (state->format->duration != AV_NOPTS_VALUE && state->format->duration > 0) {
        info.length = static_cast<double>(state->format->duration) / AV_TIME_BASE;
    }
    // Without a stored count the pictures are worked out from the length: 10 seconds at 25 a
    // second give 250. The next line goes the other way when only the count is known. With
    // neither, both stay at zero or below and Seek does not clamp to them.
    info.frameCount = stream->nb_frames > 0 ? stream->nb_frames : std::llround(info.length * info.frameRate);
    if (info.length <= 0.0 && info.frameCount > 0) info.length = info.frameCount / info.frameRate;
    info.hasAudio = state->audioIndex >= 0;
    if (info.width <= 0 || info.height <= 0) {
        error = "'" + url + "' has no picture size";
        return nullptr;
    }
    auto decoder = std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
    decoder->_info = info;
    return decoder;
}

// Turns a timestamp into a picture number: with a time base of 1/12800, a start of 0 and 25
// pictures a second, 1024 is 0.08 seconds, so picture 2. Rounding absorbs timestamps that lie
// slightly off the grid. Pictures without a timestamp are counted on from the last seek's target.
int64_t VideoDecoder::FrameIndexOf(int64_t pts) const {
    if (pts == AV_NOPTS_VALUE) return _state->discardBefore + _state->decoded;
    const double seconds = pts * _state->timeBase - _state->startTime;
    return std::llround(seconds * _info.frameRate);
}

// Reads one packet of either kind. With `keepPictures` a picture packet is queued instead of
// decoded. The end of the input is a success that sets `inputEnded`; false means a failure with
// its reason in `error`.
bool VideoDecoder::ReadPacket(bool keepPictures, std::string& error) {
    State& s = *_state;
    const FFmpegLibrary& f = *s.f;
    s.started = true;
    const int result = f.read_frame(s.format, s.packet);
    if (result == AVERROR_EOF) {
        s.inputEnded = true;
        if (!s.audioEnded) {
            // A null packet tells the sound decoder that no more follows, which brings out the
            // sound it and the resampler still hold.
            DecodeAudioPacket(nullptr);
            s.audioEnded = true;
        }
        return true;
    }
    if (result < 0) {
        // An aborted read comes back as an ordinary error code, so the callback is asked again to
        // tell a stop from a real failure.
        error = s.interrupted && s.interrupted() ? "stopped" : "cannot read the video: " + f.ErrorText(result);
        return false;
    }
    int sent = 0;
    if (s.packet->stream_index == s.audioIndex) {
        if (!s.audioEnded) DecodeAudioPacket(s.packet);
    } else if (s.packet->stream_index == s.videoIndex) {
        if (keepPictures) {
            AVPacket* kept = f.packet_alloc();
            if (!kept) {
                f.packet_unref(s.packet);
                error = "out of memory";
                return false;
            }
            // Moves the data over and leaves `s.packet` blank, ready for the next read; the unref
            // below then has nothing to release.
            f.packet_move_ref(kept, s.packet);
            s.pictures.push_back(kept);
        } else {
            sent = f.send_packet(s.video, s.packet);
        }
    }
    f.packet_unref(s.packet);
    // A damaged packet is passed over so that playback can go on with the next one.
    if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
        error = "cannot decode the video: " + f.ErrorText(sent);
        return false;
    }
    return true;
}

// Sends one packet, or null for the end, and takes out all the sound the decoder then has, so it
// can accept the next packet. Failures go to FailAudio and not to the caller, since pictures can
// go on without sound.
void VideoDecoder::DecodeAudioPacket(const AVPacket* packet) {
    State& s = *_state;
    const FFmpegLibrary& f = *s.f;
    const int sent = f.send_packet(s.audio, packet);
    if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA && sent != AVERROR_EOF) {
        FailAudio("cannot decode the sound track: " + f.ErrorText(sent));
        return;
    }
    auto convert = [&](const uint8_t** input, int count) {
        // The estimate may be a negative error code, hence the floor of 0; the 32 extra frames are
        // headroom.
        const int capacity = std::max(f.swr_out_samples(s.resampler, count), 0) + 32;
        s.audioBlock.resize(static_cast<size_t>(capacity) * AudioChannels);
        auto* output = reinterpret_cast<uint8_t*>(s.audioBlock.data());
        const int made = f.swr_convert(s.resampler, &output, capacity, input, count);
        if (made > 0) EmitAudio(s.audioBlock.data(), made);
    };
    for (;;) {
        // This is the same frame the pictures use. NextFrame reads packets only after the video
        // decoder had no picture to give, so no picture is overwritten here.
        const int result = f.receive_frame(s.audio, s.frame);
        if (result == 0) {
            // Only the first block after a start or seek takes its place from a timestamp. Later
            // blocks follow by counting output frames, so small timestamp errors make no gaps or
            // overlaps.
            if (s.audioNext < 0) {
                const int64_t pts = s.frame->best_effort_timestamp;
                s.audioNext = pts == AV_NOPTS_VALUE ? s.audioWritten
                                                    : std::llround((pts - s.audioStart) * s.audioTimeBase * AudioRate);
            }
            convert(const_cast<const uint8_t**>(s.frame->extended_data), s.frame->nb_samples);
            f.frame_unref(s.frame);
            continue;
        }
        if (result == AVERROR(EAGAIN)) return;
        if (result != AVERROR_EOF) {
            FailAudio("cannot decode the sound track: " + f.ErrorText(result));
            return;
        }
        // The end: what the resampler still holds.
        if (s.audioNext >= 0) convert(nullptr, 0);
        return;
    }
}

// Appends `frames` stereo frames to `audioOut`, first fitting them to the place where the sound
// handed over has to go on.
void VideoDecoder::EmitAudio(const float* samples, int frames) {
    State& s = *_state;
    if (!s.audioAligned) {
        // The first sound after a start or seek: sound before the time sought is dropped, a gap
        // before the first packet is silence.
        const int64_t skip = s.audioWritten - s.audioNext;
        // The block ends at or before the time sought: it is dropped whole and the next one is
        // tried.
        if (skip >= frames) {
            s.audioNext += frames;
            return;
        }
        // With `audioWritten` 0 and `audioNext` 480, `skip` is -480: 480 silent frames go in and
        // `audioWritten` becomes 480.
        if (skip < 0) {
            s.audioOut.insert(s.audioOut.end(), static_cast<size_t>(-skip) * AudioChannels, 0.0f);
            s.audioWritten -= skip;
        } else {
            // With `audioWritten` 1000, `audioNext` 900 and 300 frames, the first 100 are cut, the
            // other 200 are kept and both counters end at 1200.
            samples += skip * AudioChannels;
            frames -= static_cast<int>(skip);
            s.audioNext += skip;
        }
        s.audioAligned = true;
    }
    s.audioOut.insert(s.audioOut.end(), samples, samples + static_cast<ptrdiff_t>(frames) * AudioChannels);
    s.audioNext += frames;
    s.audioWritten += frames;
}

// Ends the sound for good while pictures play on; sound converted earlier can still be taken.
void VideoDecoder::FailAudio(std::string reason) {
    _state->audioError = std::move(reason);
    _state->audioEnded = true;
}

// Reads one packet to get at its sound and keeps a picture packet for NextFrame. At the end of the
// input it does nothing and returns true.
bool VideoDecoder::ReadAhead(std::string& error) {
    error.clear();
    if (_state->inputEnded) return true;
    return ReadPacket(true, error);
}

void VideoDecoder::TakeAudio(std::vector<float>& samples) {
    samples.insert(samples.end(), _state->audioOut.begin(), _state->audioOut.end());
    _state->audioOut.clear();
}

// The time the sound reaches, in seconds from the track's start. After a seek it starts from the
// time sought, not from zero.
double VideoDecoder::audioReach() const { return static_cast<double>(_state->audioWritten) / AudioRate; }
bool VideoDecoder::audioEnded() const { return _state->audioEnded; }
const std::string& VideoDecoder::audioError() const { return _state->audioError; }

// Gives the next picture at or after the last seek's target. False with an empty `error` is the
// end of the video; false with a text is a failure. The decoder is asked first and fed only when
// it wants more, from the queue, then from the input, then with the end mark.
bool VideoDecoder::NextFrame(VideoFrame& out, std::string& error) {
    State& s = *_state;
    const FFmpegLibrary& f = *s.f;
    error.clear();
    for (;;) {
        const int result = f.receive_frame(s.video, s.frame);
        if (result == 0) {
            const int64_t index = FrameIndexOf(s.frame->best_effort_timestamp);
            ++s.decoded;
            // A seek lands on an earlier key picture, and those in between must be decoded but not
            // shown: for target 130 and a key picture at 125, pictures 125 to 129 are dropped.
            if (index < s.discardBefore) {
                f.frame_unref(s.frame);
                continue;
            }
            out.index = index;
            out.time = index / _info.frameRate;
            const bool converted = ConvertFrame(out, error);
            f.frame_unref(s.frame);
            return converted;
        }
        if (result == AVERROR_EOF) return false;
        if (result != AVERROR(EAGAIN)) {
            error = "cannot decode the video: " + f.ErrorText(result);
            return false;
        }
        if (s.flushed) return false;
        if (!s.pictures.empty()) {
            // Queued packets were read before anything still in the input, so they go first: the
            // decoder needs them in stream order.
            AVPacket* packet = s.pictures.front();
            s.pictures.pop_front();
            const int sent = f.send_packet(s.video, packet);
            f.packet_free(&packet);
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                error = "cannot decode the video: " + f.ErrorText(sent);
                return false;
            }
            continue;
        }
        if (s.inputEnded) {
            // The null packet makes the decoder release pictures it held back for reordering.
            // `flushed` keeps it from being sent twice.
            f.send_packet(s.video, nullptr);
            s.flushed = true;
            continue;
        }
        // The packet may have been sound or have yielded no picture yet, so the loop goes round
        // again.
        if (!ReadPacket(false, error)) return false;
    }
}

// Scales the decoded frame to the size Open reported and writes it to `out` as tightly packed RGBA
// rows.
bool VideoDecoder::ConvertFrame(VideoFrame& out, std::string& error) {
    State& s = *_state;
    const FFmpegLibrary& f = *s.f;
    const AVFrame& frame = *s.frame;
    const int width = _info.width;
    const int height = _info.height;
    // A picture of another size or format (a variant switch) is scaled to the first's size, by a
    // scaler made for it: one made for the old pictures would read and write past their rows.
    if (s.scaler && (s.scalerWidth != frame.width || s.scalerHeight != frame.height || s.scalerFormat != frame.format)) {
        f.sws_free(s.scaler);
        s.scaler = nullptr;
    }
    if (!s.scaler) {
        s.scaler = f.sws_get(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                             SWS_BILINEAR, nullptr, nullptr, nullptr);
        s.scalerWidth = frame.width;
        s.scalerHeight = frame.height;
        s.scalerFormat = frame.format;
    }
    if (!s.scaler) {
        error = "cannot convert the video's pictures";
        return false;
    }
    // The scaler writes whole vector blocks, past a row's end when the width is no multiple of
    // them: it writes into rows of its own, aligned and padded, which are then copied out.
    const size_t row = static_cast<size_t>(width) * 4;
    // Rounds the row up to a multiple of 64: a width of 100 has rows of 400 bytes and a stride of
    // 448. The extra block in the resize leaves room after the last row.
    const size_t stride = (row + ScratchAlignment - 1) / ScratchAlignment * ScratchAlignment;
    s.scratch.resize(stride * static_cast<size_t>(height) + ScratchAlignment);
    uint8_t* rows[4] = {s.scratch.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(stride), 0, 0, 0};
    if (f.sws_scale(s.scaler, frame.data, frame.linesize, 0, frame.height, rows, strides) <= 0) {
        error = "cannot convert the video's pictures";
        return false;
    }
    // Engine textures hold their bottom row first.
    out.rgba.resize(row * static_cast<size_t>(height));
    // Row 0 of the scaler's output goes to the last row of `out`, and the padding is left behind.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(height - 1 - y) * row, s.scratch.data() + static_cast<size_t>(y) * stride, row);
    return true;
}

// Moves to the picture showing at `seconds`. If the input refuses, it returns before touching the
// decoders, queue or counters.
bool VideoDecoder::Seek(double seconds, std::string& error) {
    State& s = *_state;
    const FFmpegLibrary& f = *s.f;
    // Written as a negation so that NaN becomes 0 as well as negative times.
    if (!(seconds > 0.0)) seconds = 0.0;
    if (_info.length > 0.0) seconds = std::min(seconds, _info.length);
    // The small addition keeps a time that lies exactly on a picture from falling to the one
    // before: a product of 2.9999999999 still gives 3.
    int64_t target = static_cast<int64_t>(std::floor(seconds * _info.frameRate + 1e-6));
    // The very end belongs to the last picture: 10 seconds at 25 a second give 250, which becomes
    // 249 when there are 250 pictures.
    if (_info.frameCount > 0) target = std::min(target, _info.frameCount - 1);
    const double at = s.startTime + target / _info.frameRate;
    const auto timestamp = static_cast<int64_t>(std::floor(at / s.timeBase));
    // The flag asks for a key picture at or before the target, from which decoding can start;
    // NextFrame drops the run-up.
    const int result = f.seek_frame(s.format, s.videoIndex, timestamp, AVSEEK_FLAG_BACKWARD);
    if (result < 0) {
        error = "cannot seek the video: " + f.ErrorText(result);
        return false;
    }
    f.flush_buffers(s.video);
    s.flushed = false;
    s.inputEnded = false;
    // Packets queued from the old place must not reach the flushed decoder.
    s.DropPictures();
    s.decoded = 0;
    s.discardBefore = target;
    s.audioOut.clear();
    s.audioNext = -1;
    // Taken from the time asked for, not from the picture's start, so sound begins exactly at
    // `seconds`. EmitAudio cuts or pads to this point.
    s.audioWritten = std::llround(seconds * AudioRate);
    s.audioAligned = false;
    if (s.audioIndex >= 0 && s.audioError.empty()) {
        f.flush_buffers(s.audio);
        // Drops what the resampler held from before the seek.
        f.swr_init(s.resampler);
        s.audioEnded = false;
    }
    return true;
}

// Decodes the whole sound track into `samples` and goes back to the start. Without a sound track
// it succeeds with no samples.
bool VideoDecoder::DecodeAudio(std::vector<float>& samples, std::string& error) {
    samples.clear();
    if (_state->audioIndex < 0) return true;
    // An input still at its start is not sought: a stream may refuse seeks before its first read.
    if (_state->started && !Seek(0.0, error)) return false;
    while (!_state->audioEnded && !_state->inputEnded) {
        if (!ReadPacket(true, error)) return false;
        // Only sound is wanted here, so picture packets are freed as they come instead of piling
        // up for the whole video.
        _state->DropPictures();
    }
    if (!_state->audioError.empty()) {
        error = _state->audioError;
        return false;
    }
    // Must come before the seek, which clears `audioOut`.
    TakeAudio(samples);
    return Seek(0.0, error);
}

}  // namespace engine::video
