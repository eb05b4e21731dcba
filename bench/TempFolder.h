#pragma once
// A folder of one benchmark run's own, so runs side by side never share files: made fresh
// (mkdtemp) under $QUILLORA_BENCH_DIR, or the system's temporary folder when that is not set,
// and removed with everything in it when the object goes. The disk under it is what file
// writes and syncs are measured on.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class TempFolder {
public:
    // `name` starts the folder's name, for example "quillora-bench-save-file".
    explicit TempFolder(const std::string& name) {
        const char* chosen = std::getenv("QUILLORA_BENCH_DIR");
        const std::filesystem::path parent = chosen && *chosen ? chosen : std::filesystem::temp_directory_path();
        std::string pattern = (parent / (name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            std::perror(("cannot make a folder like " + pattern).c_str());
            std::exit(1);
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace bench
