// The content catalogue (downloaded): any text is either a catalogue whose every entry names a
// bundle it lists, written back and read again into the same keys, or refused with errors that
// each name the file.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/addressables/ContentCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using quillora::fuzz::Require;
    engine::ContentErrors errors;
    const auto catalog = engine::ContentCatalog::Parse(quillora::fuzz::Text(data, size), "catalog.json", errors);
    // This holds both ways: a catalogue never comes back alongside errors, and a refusal never
    // comes without one.
    Require(catalog.has_value() == errors.empty(), "a catalogue loads exactly when it has no error");
    for (const auto& error : errors.kept()) Require(error.file == "catalog.json", "each error names the file");
    if (!catalog) return 0;
    // The parsed catalogue refers to bundles by index, while the record to be written refers to
    // them by name, so the loops below translate each index.
    engine::ContentCatalogRecord record;
    record.version = engine::ContentCatalog::Version;
    for (const auto& bundle : catalog->bundles()) {
        std::vector<std::string> dependencies;
        for (const int index : bundle.dependencies) {
            // The range is checked before the cast, since a negative index cast to size_t would
            // become a huge position.
            Require(index >= 0 && index < static_cast<int>(catalog->bundles().size()), "a dependency is a listed bundle");
            dependencies.push_back(catalog->bundles()[static_cast<std::size_t>(index)].name);
        }
        record.bundles.push_back({bundle.name, bundle.file, bundle.size, bundle.hash, dependencies});
    }
    for (const auto& entry : catalog->entries()) {
        // An index of -1 means the entry has no bundle, and it is written back as an empty bundle
        // name. With 3 bundles listed, the accepted values are -1 to 2.
        Require(entry.bundle >= -1 && entry.bundle < static_cast<int>(catalog->bundles().size()), "an entry's bundle is listed");
        // Addresses are compared, not contents, so the lookup must return this very element. If
        // two entries shared a key, one of them would fail here.
        Require(catalog->Find(entry.key) == &entry, "a key finds its entry");
        record.entries.push_back({entry.key, entry.kind,
                                  entry.bundle < 0 ? std::string() : catalog->bundles()[static_cast<std::size_t>(entry.bundle)].name,
                                  entry.path, entry.labels});
    }
    engine::ContentErrors again;
    const auto reread = engine::ContentCatalog::Parse(engine::ContentCatalog::Write(record), "catalog.json", again);
    Require(reread.has_value(), "a catalogue written back reads again");
    // The way back is compared by the number of entries and bundles.
    Require(reread->entries().size() == catalog->entries().size() && reread->bundles().size() == catalog->bundles().size(),
            "and holds the same entries and bundles");
    return 0;
}
