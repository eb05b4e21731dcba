#include "engine/audio/SndFileLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
    SndFileLibrary functions;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded loaded;
    SharedLibrary library;
    auto& f = loaded.functions;
    std::string& e = loaded.error;
    loaded.ok = SharedLibrary::TryOpen("libsndfile.so.1", library, e) && library.Bind(f.open, "sf_open", e) &&
                library.Bind(f.close, "sf_close", e) && library.Bind(f.readf_float, "sf_readf_float", e) &&
                library.Bind(f.writef_float, "sf_writef_float", e) && library.Bind(f.command, "sf_command", e) &&
                library.Bind(f.error, "sf_error", e) && library.Bind(f.strerror, "sf_strerror", e) &&
                library.Bind(f.error_number, "sf_error_number", e);
    if (!loaded.ok) e = "sound files need libsndfile: " + e;
    return loaded;
}

}  // namespace

const SndFileLibrary* SndFileLibrary::Get(std::string& error) {
    // Never destroyed: a static destructor may still close a sound file.
    static const Loaded& loaded = *new Loaded(Load());
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace engine
