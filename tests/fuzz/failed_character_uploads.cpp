// A child's list of failed uploads (any text as its file): it either loads in place, legal ids
// without repeats, or is kept aside byte for byte and the list starts empty. Whatever loaded takes
// one more id and reads back with it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "app/data/FailedCharacterUploads.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace {

namespace fs = std::filesystem;
using TB::QL::DataManagement::FailedCharacterUploads;

using quillora::fuzz::FileText;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const std::string text(quillora::fuzz::Text(data, size));
    // In memory: every write of the list syncs it.
    const auto folder = quillora::fuzz::InMemoryFolder() / "uploads";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    engine::StaticState::ResetAll();
    engine::Application::SetPersistentDataPath(folder.string());
    const fs::path file = FailedCharacterUploads::GetDataPath("1001");
    std::ofstream(file, std::ios::binary) << text;

    const auto ids = FailedCharacterUploads::Get("1001");
    const fs::path kept = file.string() + ".corrupt";
    const bool keptAside = fs::exists(kept);
    Require(keptAside != fs::exists(file), "the file is either read in place or kept aside");
    if (keptAside) {
        Require(ids.empty(), "a list kept aside loads nothing");
        Require(FileText(kept) == text, "a list kept aside is kept byte for byte");
    }
    Require(std::all_of(ids.begin(), ids.end(), [](int id) { return id > 0; }), "only legal ids load");
    Require(std::set<int>(ids.begin(), ids.end()).size() == ids.size(), "no id loads twice");

    const int extra = ids.empty() ? 1 : *std::max_element(ids.begin(), ids.end()) % 1000000 + 1;
    FailedCharacterUploads::Remember("1001", {extra});
    auto expected = ids;
    if (std::find(expected.begin(), expected.end(), extra) == expected.end()) expected.push_back(extra);
    Require(FailedCharacterUploads::Get("1001") == expected, "a stored list reads back with the id it took");
    if (keptAside) Require(FileText(kept) == text, "and the copy kept aside is never written over");
    return 0;
}
