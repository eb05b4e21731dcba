// The preferences loader: any file either loads or is kept aside whole, never half loaded.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const auto folder = quillora::fuzz::ScratchFolder() / "prefs";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const auto file = folder / "PlayerPrefs.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Application::SetPersistentDataPath(folder.string());
    engine::PlayerPrefs::Reset();
    const bool any = engine::PlayerPrefs::HasKey("a") || engine::PlayerPrefs::HasKey("b");
    (void)engine::PlayerPrefs::GetString("a");
    (void)engine::PlayerPrefs::GetInt("b");
    (void)engine::PlayerPrefs::GetFloat("c");
    const bool keptAside = std::filesystem::exists(folder / "PlayerPrefs.json.corrupt");
    Require(!(any && keptAside), "a file kept aside loads nothing");
    Require(keptAside != std::filesystem::exists(file), "the file is either loaded in place or kept aside");
    engine::PlayerPrefs::Reset();
    return 0;
}
