#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/ContentError.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"

namespace engine {

// What an address stands for.
enum class ContentKind { Prefab, Scene, Text };
ENGINE_ENUM_NAMES(ContentKind, Prefab, Scene, Text)

// A catalogue as written (see ContentCatalog).
struct ContentBundleRecord {
    std::string name;  // also the name of its cache folder
    std::string file;  // the file's name where the catalogue lies (on the content server)
    std::int64_t size = 0;
    std::string hash;  // SHA-256 of the file, lowercase hex
    std::vector<std::string> dependencies;  // bundles it needs beside it, by name
};
ENGINE_JSON_RECORD(ContentBundleRecord, name, file, size, hash, dependencies)

struct ContentEntryRecord {
    std::string key;
    ContentKind kind = ContentKind::Prefab;
    std::string bundle;  // empty: built into the app (a resource path, or a scene name)
    std::string path;    // the file in its bundle ("Lesson/X.prefab.json"), or the resource path or scene name
    std::vector<std::string> labels;  // keys that name a group of entries ("Lesson Pack 02")
};
ENGINE_JSON_RECORD(ContentEntryRecord, key, kind, bundle, path, labels)

struct ContentCatalogRecord {
    int version = 0;
    std::vector<ContentBundleRecord> bundles;
    std::vector<ContentEntryRecord> entries;
};
ENGINE_JSON_RECORD(ContentCatalogRecord, version, bundles, entries)

// The keys of addressable content and what stands behind them: each key names one entry (an
// asset, a prefab or a scene) in a bundle or built into the app; a label names every entry that
// carries it. A catalogue file is JSON:
//
//   {"version": 1,
//    "bundles": [{"name": "lesson-pack-02", "file": "lesson-pack-02.bundle", "size": 5120,
//                 "hash": "<sha-256>", "dependencies": ["common"]}],
//    "entries": [{"key": "Assets/.../Lesson_5-2.prefab", "kind": "Prefab", "bundle": "lesson-pack-02",
//                 "path": "Lesson/Lesson_5-2.prefab.json", "labels": ["Lesson Pack 02"]}]}
//
// Reading refuses what cannot be honoured (unknown fields, wrong kinds, a key or bundle named
// twice, an entry of a bundle the catalogue lacks, unsafe paths, a broken hash), each error
// naming the file and the place.
class ContentCatalog {
public:
    static constexpr int Version = 1;

    struct Bundle {
        std::string name;
        std::string file;
        std::int64_t size = 0;
        std::string hash;
        std::vector<int> dependencies;
    };
    struct Entry {
        std::string key;
        ContentKind kind = ContentKind::Prefab;
        int bundle = -1;  // -1: built in
        std::string path;
        std::vector<std::string> labels;
    };

    static std::optional<ContentCatalog> Parse(std::string_view text, const std::string& file, ContentErrors& errors);
    // The catalogue's text (pretty, as the content tool writes it).
    static std::string Write(const ContentCatalogRecord& record);

    // Adds `other`'s bundles and entries; a key or bundle this one has already keeps this one's.
    void Merge(const ContentCatalog& other);

    const std::vector<Bundle>& bundles() const { return _bundles; }
    const std::vector<Entry>& entries() const { return _entries; }
    const Entry* Find(std::string_view key) const;
    // The entries a key stands for: its own entry, or every entry with that label.
    std::vector<const Entry*> Resolve(std::string_view key) const;
    // The bundles these entries need, their dependencies included, each once, in catalogue order.
    std::vector<int> BundlesOf(const std::vector<const Entry*>& entries) const;

private:
    std::vector<Bundle> _bundles;
    std::vector<Entry> _entries;
    std::map<std::string, int, std::less<>> _byKey;
    std::map<std::string, int, std::less<>> _bundleByName;
};

}  // namespace engine
