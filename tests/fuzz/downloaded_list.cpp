// The door's stored downloaded list (any text under "RemoteContentsPlayerPrefsMark"): it reads
// as non-empty entries without ";" and without repeats, in order, and the list stored again reads
// back as the same entries, also after an address holding ";" joins it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/downloads/RemoteContentsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::QL::RemoteContentsManager;
    const std::string text(quillora::fuzz::Text(data, size));
    const auto entries = RemoteContentsManager::FromStoredText(text);
    for (const auto& entry : entries) {
        Require(!entry.empty(), "no empty entry");
        Require(entry.find(';') == std::string::npos, "no entry holds the separator");
    }
    Require(std::set<std::string>(entries.begin(), entries.end()).size() == entries.size(), "no entry twice");
    const std::string stored = RemoteContentsManager::ToStoredText(entries);
    Require(RemoteContentsManager::FromStoredText(stored) == entries, "the stored list reads back as it was");

    auto withSemicolon = entries;
    withSemicolon.push_back(text.empty() ? std::string("a;b") : text + ";x");
    Require(RemoteContentsManager::FromStoredText(RemoteContentsManager::ToStoredText(withSemicolon)) == entries,
            "an address holding ';' never enters the stored text");
    return 0;
}
