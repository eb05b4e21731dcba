// Content bundles (downloaded files): any bytes either open as a bundle whose every listed file
// reads within the bundle, or are refused with a reason; a bundle written from what was read
// opens again with the same files.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/addressables/ContentBundle.h"
#include "engine/io/AtomicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using quillora::fuzz::Require;
    const auto file = quillora::fuzz::InMemoryFolder() / "input.bundle";
    std::filesystem::create_directories(file.parent_path());
    Require(engine::AtomicFile::Write(file, std::string(quillora::fuzz::Text(data, size))), "the input can be written");
    std::string error;
    const auto bundle = engine::ContentBundle::Open(file, error);
    Require(bundle.has_value() || !error.empty(), "a refused bundle says why");
    if (!bundle) return 0;
    std::vector<engine::ContentBundle::File> files;
    for (const auto& path : bundle->Files()) {
        std::string bytes;
        Require(bundle->Read(path, bytes, error, size), "every listed file reads");
        Require(bytes.size() <= size, "within the bundle");
        files.push_back({path, bytes});
    }
    const auto copy = quillora::fuzz::InMemoryFolder() / "copy.bundle";
    Require(engine::AtomicFile::Write(copy, engine::ContentBundle::Write(files)), "the copy can be written");
    const auto reopened = engine::ContentBundle::Open(copy, error);
    Require(reopened.has_value(), "a bundle written from a bundle's files opens");
    Require(reopened->Files() == bundle->Files(), "with the same files");
    return 0;
}
