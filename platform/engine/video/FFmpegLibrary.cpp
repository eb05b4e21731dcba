/*
 * Binds the FFmpeg functions the video module calls to the system's shared libraries at run time
 * and turns their error codes into text. Get runs Load through SharedLibrary::LoadOnce, and
 * callers then work through the function pointers of the struct it returns. A null result means
 * video cannot be played, with the reason in the error string.
 */
#include "engine/video/FFmpegLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine::video {
namespace {

// One chain of && that stops at the first library or symbol that fails, leaving its reason in `e`.
// The number in a library's name is its ABI version: the decoder reads fields of the FFmpeg
// structs directly, so the headers compiled against must have the same major versions as the names
// here.
bool Load(FFmpegLibrary& f, std::string& e) {
    SharedLibrary util, format, codec, scale, resample;
    bool ok = SharedLibrary::TryOpen("libavutil.so.57", util, e) && util.Bind(f.frame_alloc, "av_frame_alloc", e) &&
              util.Bind(f.frame_free, "av_frame_free", e) && util.Bind(f.frame_unref, "av_frame_unref", e) &&
              util.Bind(f.strerror, "av_strerror", e) && util.Bind(f.dict_set, "av_dict_set", e) &&
              util.Bind(f.dict_free, "av_dict_free", e) && util.Bind(f.log_set_level, "av_log_set_level", e) &&
              util.Bind(f.channel_layout_default, "av_channel_layout_default", e) &&
              util.Bind(f.channel_layout_uninit, "av_channel_layout_uninit", e) &&
              SharedLibrary::TryOpen("libavcodec.so.59", codec, e) &&
              codec.Bind(f.find_decoder, "avcodec_find_decoder", e) &&
              codec.Bind(f.codec_alloc, "avcodec_alloc_context3", e) &&
              codec.Bind(f.parameters_to_context, "avcodec_parameters_to_context", e) &&
              codec.Bind(f.codec_open, "avcodec_open2", e) && codec.Bind(f.send_packet, "avcodec_send_packet", e) &&
              codec.Bind(f.receive_frame, "avcodec_receive_frame", e) &&
              codec.Bind(f.flush_buffers, "avcodec_flush_buffers", e) &&
              codec.Bind(f.codec_free, "avcodec_free_context", e) && codec.Bind(f.packet_alloc, "av_packet_alloc", e) &&
              codec.Bind(f.packet_free, "av_packet_free", e) && codec.Bind(f.packet_unref, "av_packet_unref", e) &&
              codec.Bind(f.packet_move_ref, "av_packet_move_ref", e) &&
              SharedLibrary::TryOpen("libavformat.so.59", format, e) &&
              format.Bind(f.network_init, "avformat_network_init", e) &&
              format.Bind(f.alloc_context, "avformat_alloc_context", e) &&
              format.Bind(f.open_input, "avformat_open_input", e) &&
              format.Bind(f.find_stream_info, "avformat_find_stream_info", e) &&
              format.Bind(f.find_best_stream, "av_find_best_stream", e) && format.Bind(f.read_frame, "av_read_frame", e) &&
              format.Bind(f.seek_frame, "av_seek_frame", e) && format.Bind(f.close_input, "avformat_close_input", e) &&
              SharedLibrary::TryOpen("libswscale.so.6", scale, e) && scale.Bind(f.sws_get, "sws_getContext", e) &&
              scale.Bind(f.sws_scale, "sws_scale", e) && scale.Bind(f.sws_free, "sws_freeContext", e) &&
              SharedLibrary::TryOpen("libswresample.so.4", resample, e) &&
              resample.Bind(f.swr_alloc_set, "swr_alloc_set_opts2", e) && resample.Bind(f.swr_init, "swr_init", e) &&
              resample.Bind(f.swr_convert, "swr_convert", e) &&
              resample.Bind(f.swr_out_samples, "swr_get_out_samples", e) && resample.Bind(f.swr_free, "swr_free", e);
    // Pointers bound before the failure stay set in `f`, so the result and not a single pointer
    // tells whether the table can be used.
    if (!ok) {
        e = "video playback needs the libavformat, libavcodec, libswscale and libswresample libraries: " + e;
        return false;
    }
    // Errors come back to the caller as text; the libraries' own lines would only repeat them.
    f.log_set_level(AV_LOG_QUIET);
    // Runs after the chain has succeeded, since it is itself one of the bound functions.
    f.network_init();
    return true;
}

}  // namespace

const FFmpegLibrary* FFmpegLibrary::Get(std::string& error) { return SharedLibrary::LoadOnce(&Load, error); }

std::string FFmpegLibrary::ErrorText(int code) const {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // `strerror` is the bound av_strerror member here, not the C function. It returns a negative
    // value for a code it has no text for, and the number is then shown instead, as in "error
    // -99999".
    if (strerror(code, text, sizeof text) < 0) return "error " + std::to_string(code);
    return text;
}

}  // namespace engine::video
