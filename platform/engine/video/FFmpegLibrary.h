#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine::video {

// The functions of the system's video libraries (libavformat, libavcodec, libswscale,
// libswresample, libavutil) that the video module calls, mapped on first use
// (engine::SharedLibrary): a run that plays no video never maps them.
struct FFmpegLibrary {
    // libavutil
    decltype(&::av_frame_alloc) frame_alloc = nullptr;
    decltype(&::av_frame_free) frame_free = nullptr;
    decltype(&::av_frame_unref) frame_unref = nullptr;
    decltype(&::av_strerror) strerror = nullptr;
    decltype(&::av_dict_set) dict_set = nullptr;
    decltype(&::av_dict_free) dict_free = nullptr;
    decltype(&::av_log_set_level) log_set_level = nullptr;
    decltype(&::av_channel_layout_default) channel_layout_default = nullptr;
    decltype(&::av_channel_layout_uninit) channel_layout_uninit = nullptr;
    // libavformat
    decltype(&::avformat_network_init) network_init = nullptr;
    decltype(&::avformat_alloc_context) alloc_context = nullptr;
    decltype(&::avformat_open_input) open_input = nullptr;
    decltype(&::avformat_find_stream_info) find_stream_info = nullptr;
    decltype(&::av_find_best_stream) find_best_stream = nullptr;
    decltype(&::av_read_frame) read_frame = nullptr;
    decltype(&::av_seek_frame) seek_frame = nullptr;
    decltype(&::avformat_close_input) close_input = nullptr;
    // libavcodec
    decltype(&::avcodec_find_decoder) find_decoder = nullptr;
    decltype(&::avcodec_alloc_context3) codec_alloc = nullptr;
    decltype(&::avcodec_parameters_to_context) parameters_to_context = nullptr;
    decltype(&::avcodec_open2) codec_open = nullptr;
    decltype(&::avcodec_send_packet) send_packet = nullptr;
    decltype(&::avcodec_receive_frame) receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) flush_buffers = nullptr;
    decltype(&::avcodec_free_context) codec_free = nullptr;
    decltype(&::av_packet_alloc) packet_alloc = nullptr;
    decltype(&::av_packet_free) packet_free = nullptr;
    decltype(&::av_packet_unref) packet_unref = nullptr;
    decltype(&::av_packet_move_ref) packet_move_ref = nullptr;
    // libswscale
    decltype(&::sws_getContext) sws_get = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_freeContext) sws_free = nullptr;
    // libswresample
    decltype(&::swr_alloc_set_opts2) swr_alloc_set = nullptr;
    decltype(&::swr_init) swr_init = nullptr;
    decltype(&::swr_convert) swr_convert = nullptr;
    decltype(&::swr_get_out_samples) swr_out_samples = nullptr;
    decltype(&::swr_free) swr_free = nullptr;

    // The functions, mapped once per process; null, with the reason in `error`, when a library
    // cannot be loaded.
    static const FFmpegLibrary* Get(std::string& error);
    // The text of a library error code.
    std::string ErrorText(int code) const;
};

}  // namespace engine::video
