/*
 * Fills a table of libsndfile function pointers at run time, opening the shared library and
 * looking up each function by its exported name.
 */
#include "engine/audio/SndFileLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

// The chain stops at the first step that fails, so `e` describes that step when the prefix is put
// before it.
bool Load(SndFileLibrary& f, std::string& e) {
    SharedLibrary library;
    bool ok = SharedLibrary::TryOpen("libsndfile.so.1", library, e) && library.Bind(f.open, "sf_open", e) &&
              library.Bind(f.close, "sf_close", e) && library.Bind(f.readf_float, "sf_readf_float", e) &&
              library.Bind(f.writef_float, "sf_writef_float", e) && library.Bind(f.command, "sf_command", e) &&
              library.Bind(f.error, "sf_error", e) && library.Bind(f.strerror, "sf_strerror", e) &&
              library.Bind(f.error_number, "sf_error_number", e);
    if (!ok) e = "sound files need libsndfile: " + e;
    return ok;
}

}  // namespace

const SndFileLibrary* SndFileLibrary::Get(std::string& error) {
    return SharedLibrary::LoadOnce(&Load, error);
}

}  // namespace engine
