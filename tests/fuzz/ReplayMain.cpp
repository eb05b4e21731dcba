// Replays fuzz inputs through one target without libFuzzer, so the ordinary test build (any
// compiler, the sanitizers of the suite) checks every saved input on each run.
//   fuzz_replay TARGET PATH...   each PATH a file or a folder of files (not recursive)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/FileReader.h"
#include "FuzzReplayTargets.h"

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        inputs.push_back(path);
        return inputs;
    }
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) inputs.push_back(it->path());
    }
    if (error) inputs.push_back(path);  // read below, where it fails with the system's words
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET PATH...\n");
        return 2;
    }
    const std::string_view name = argv[1];
    const auto target = std::find_if(std::begin(quillora::fuzz::ReplayTargets), std::end(quillora::fuzz::ReplayTargets),
                                     [&](const quillora::fuzz::ReplayTarget& t) { return t.name == name; });
    if (target == std::end(quillora::fuzz::ReplayTargets)) {
        std::fprintf(stderr, "fuzz_replay: no target named '%.*s'\n", static_cast<int>(name.size()), name.data());
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        for (const auto& input : InputsOf(argv[i])) {
            std::string bytes;
            std::string error;
            if (!engine::FileReader::Read(input, bytes, &error)) {
                std::fprintf(stderr, "fuzz_replay: cannot read %s: %s\n", input.c_str(), error.c_str());
                return 1;
            }
            // A crash or a broken promise stops the process here, naming the input first.
            std::fprintf(stderr, "fuzz_replay: %s\n", input.c_str());
            target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("fuzz_replay: %zu inputs of %s replayed\n", replayed, target->name);
    return replayed > 0 ? 0 : 1;
}
