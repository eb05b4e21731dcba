#pragma once

#include <sndfile.h>

#include <string>

namespace engine {

// The sound file library's functions the audio module calls, from libsndfile mapped on first
// use (engine::SharedLibrary): a run that decodes and writes no sound never maps it, nor the
// codec libraries it pulls in.
struct SndFileLibrary {
    decltype(&::sf_open) open = nullptr;
    decltype(&::sf_close) close = nullptr;
    decltype(&::sf_readf_float) readf_float = nullptr;
    decltype(&::sf_writef_float) writef_float = nullptr;
    decltype(&::sf_command) command = nullptr;
    decltype(&::sf_error) error = nullptr;
    decltype(&::sf_strerror) strerror = nullptr;
    decltype(&::sf_error_number) error_number = nullptr;

    // The functions, mapped once per process; null, with the reason in `error`, when the library
    // cannot be loaded.
    static const SndFileLibrary* Get(std::string& error);
};

}  // namespace engine
