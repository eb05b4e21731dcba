// The preferences loader: any file either loads in place, every entry it could read and none it
// could not, or is kept aside whole and loads nothing. A file that names a key twice loads in
// place with a copy of it kept beside it byte for byte. What loaded saves to a file that loads
// back to the same values.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace {

struct Seen {
    bool any = false;
    std::string a;
    int b = 0;
    float c = 0;

    static Seen Now() {
        using engine::PlayerPrefs;
        return {PlayerPrefs::HasKey("a") || PlayerPrefs::HasKey("b") || PlayerPrefs::HasKey("c"),
                PlayerPrefs::GetString("a"), PlayerPrefs::GetInt("b"), PlayerPrefs::GetFloat("c")};
    }
    bool operator==(const Seen& other) const {
        return any == other.any && a == other.a && b == other.b &&
               (c == other.c || (std::isnan(c) && std::isnan(other.c)));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    // In memory: the round trip below saves with syncs.
    const auto folder = quillora::fuzz::InMemoryFolder() / "prefs";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const auto file = folder / "PlayerPrefs.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Application::SetPersistentDataPath(folder.string());
    engine::PlayerPrefs::Reset();
    const Seen loaded = Seen::Now();
    const auto aside = folder / "PlayerPrefs.json.corrupt";
    const bool inPlace = std::filesystem::exists(file);
    const bool keptAside = !inPlace && std::filesystem::exists(aside);
    Require(!(loaded.any && keptAside), "a file kept aside loads nothing");
    Require(keptAside != inPlace, "the file is either loaded in place or kept aside");
    const bool copied = inPlace && std::filesystem::exists(aside);
    if (copied) {
        Require(quillora::fuzz::FileText(aside) == std::string(reinterpret_cast<const char*>(data), size),
                "a copy kept beside the file is the file as it was");
    }

    if (!keptAside) {
        engine::PlayerPrefs::SetInt("fuzz-marker", 1);  // something changed, so the save writes
        Require(engine::PlayerPrefs::TrySave(), "what loaded can be saved");
        engine::PlayerPrefs::Reset();
        Require(Seen::Now() == loaded, "a saved file loads back to the same values");
        Require(std::filesystem::exists(aside) == copied && !std::filesystem::exists(folder / "PlayerPrefs.json.corrupt.1"),
                "a saved file is never kept aside");
    }
    engine::PlayerPrefs::Reset();
    return 0;
}
