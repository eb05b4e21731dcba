/*
 * Turns the text of a content catalogue into indexed tables and answers which entry a key means
 * and which bundles it needs. Parse goes from text to a JSON document, to a plain record, to the
 * tables, where names become positions: _byKey and _bundleByName map to indices into _entries and
 * _bundles, and bundles refer to each other by index. Both vectors only grow, so an index stays
 * good for the catalogue's life. Merge has to translate the other catalogue's indices into this
 * one's. Resolve and then BundlesOf lead from a key or label to the bundles to load.
 */
#include "engine/addressables/ContentCatalog.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/FieldReader.h"
#include "engine/serialization/FieldWriter.h"
#include "engine/text/JsonWriter.h"

namespace engine {
namespace {

// A SHA-256 is 32 bytes, hence 64 hex digits. Uppercase is refused so that hashes can be compared
// as plain text.
bool IsHash(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A bundle's name and file name stand alone in a folder: no separators, no dots at the start.
bool IsPlainName(const std::string& text) {
    return !text.empty() && text.front() != '.' && text.size() <= 200 &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.';
           });
}

}  // namespace

// Gathers errors in `found` and goes on past a bad version, name or reference, so one run reports
// them together. Just two failures end it early: text that is not JSON, and a document that does
// not fit the record. Any error at all means no catalogue is returned.
std::optional<ContentCatalog> ContentCatalog::Parse(std::string_view text, const std::string& file, ContentErrors& errors) {
    JsonDocument document;
    std::string parseError;
    if (!Json::TryParseDocument(text, document, &parseError)) {
        errors.Add(file, "", "not a JSON text: " + parseError);
        return std::nullopt;
    }
    ContentErrors found;
    NoReferences none;
    FieldReader reader(file, found, none);
    const std::string top;
    reader.SetBase(&top);
    ContentCatalogRecord record;
    if (!detail::ReadFieldValue(document, record, reader)) {
        errors.Append(found);
        return std::nullopt;
    }
    if (record.version != Version) {
        found.Add(file, ".version", "expected the version " + std::to_string(Version));
    }
    ContentCatalog catalog;
    for (std::size_t i = 0; i < record.bundles.size(); ++i) {
        const auto& bundle = record.bundles[i];
        const std::string place = ".bundles[" + std::to_string(i) + "]";
        if (!IsPlainName(bundle.name)) found.Add(file, place + ".name", "expected a name of letters, digits, '-', '_' and '.'");
        if (!IsPlainName(bundle.file)) found.Add(file, place + ".file", "expected a file name of letters, digits, '-', '_' and '.'");
        if (bundle.size < 0) found.Add(file, place + ".size", "expected a size of 0 bytes or more");
        if (!IsHash(bundle.hash)) found.Add(file, place + ".hash", "expected a SHA-256 in 64 lowercase hex digits");
        // The size before the push is the index this bundle is about to get. emplace keeps the
        // first bundle of a name and reports the second.
        if (!catalog._bundleByName.emplace(bundle.name, static_cast<int>(catalog._bundles.size())).second) {
            found.Add(file, place + ".name", "the bundle '" + bundle.name + "' is named twice");
        }
        // Pushed even when it has errors or a name already taken, so that _bundles[i] goes on
        // matching record.bundles[i], which the dependency pass below relies on.
        catalog._bundles.push_back({bundle.name, bundle.file, bundle.size, bundle.hash, {}});
    }
    // A second pass, because a bundle may depend on one listed after it; by now each name has its
    // index.
    for (std::size_t i = 0; i < record.bundles.size(); ++i) {
        for (std::size_t d = 0; d < record.bundles[i].dependencies.size(); ++d) {
            const auto& name = record.bundles[i].dependencies[d];
            const auto it = catalog._bundleByName.find(name);
            if (it == catalog._bundleByName.end()) {
                found.Add(file, ".bundles[" + std::to_string(i) + "].dependencies[" + std::to_string(d) + "]",
                          "no bundle is named '" + name + "'");
            } else {
                catalog._bundles[i].dependencies.push_back(it->second);
            }
        }
    }
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        const auto& entry = record.entries[i];
        const std::string place = ".entries[" + std::to_string(i) + "]";
        // Starts as built in (-1). An empty bundle name leaves it so, and a known one replaces it
        // with the bundle's index.
        Entry made{entry.key, entry.kind, -1, entry.path, entry.labels};
        if (entry.key.empty()) found.Add(file, place + ".key", "expected a key");
        if (!Resources::IsSafePath(entry.path)) found.Add(file, place + ".path", "expected a relative path that stays inside its bundle");
        if (!entry.bundle.empty()) {
            const auto it = catalog._bundleByName.find(entry.bundle);
            if (it == catalog._bundleByName.end()) {
                found.Add(file, place + ".bundle", "no bundle is named '" + entry.bundle + "'");
            } else {
                made.bundle = it->second;
            }
        }
        if (!catalog._byKey.emplace(entry.key, static_cast<int>(catalog._entries.size())).second) {
            found.Add(file, place + ".key", "the key '" + entry.key + "' is named twice");
        }
        catalog._entries.push_back(std::move(made));
    }
    if (!found.empty()) {
        errors.Append(found);
        return std::nullopt;
    }
    return catalog;
}

// Takes the record rather than a loaded catalogue: there bundles are still referred to by name, so
// no index reaches the text.
std::string ContentCatalog::Write(const ContentCatalogRecord& record) {
    JsonWriter json(true);
    ContentErrors errors;
    const std::string file = "catalogue";
    FieldWriter writer(json, file, errors);
    detail::WriteFieldValue(record, writer);
    return json.TakeText();
}

// bundleMap translates the other's bundle indices into this one's. If this one holds [common, a]
// and the other [b, common], the map becomes [2, 0]: b is appended as 2, and common is the one
// already here. A dependency of b on the other's index 1 then becomes 0.
void ContentCatalog::Merge(const ContentCatalog& other) {
    std::vector<int> bundleMap(other._bundles.size(), -1);
    std::vector<bool> added(other._bundles.size(), false);
    for (std::size_t i = 0; i < other._bundles.size(); ++i) {
        const auto [it, isNew] = _bundleByName.emplace(other._bundles[i].name, static_cast<int>(_bundles.size()));
        bundleMap[i] = it->second;
        added[i] = isNew;
        if (isNew) _bundles.push_back(other._bundles[i]);
    }
    // Waits until the map is complete, since a dependency may point to a later bundle. Bundles
    // that were here before are skipped: their dependencies already count in this catalogue's
    // indices, and mapping them would point them elsewhere.
    for (std::size_t i = 0; i < other._bundles.size(); ++i) {
        if (!added[i]) continue;
        for (int& dependency : _bundles[static_cast<std::size_t>(bundleMap[i])].dependencies) {
            dependency = bundleMap[static_cast<std::size_t>(dependency)];
        }
    }
    for (const auto& entry : other._entries) {
        // An entry whose key is taken is dropped whole, its labels with it.
        if (!_byKey.emplace(entry.key, static_cast<int>(_entries.size())).second) continue;
        Entry copy = entry;
        if (copy.bundle >= 0) copy.bundle = bundleMap[static_cast<std::size_t>(copy.bundle)];
        _entries.push_back(std::move(copy));
    }
}

// Null when no entry has the key. The pointer leads into _entries, so a Merge that adds entries
// can leave it dangling.
const ContentCatalog::Entry* ContentCatalog::Find(std::string_view key) const {
    const auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : &_entries[static_cast<std::size_t>(it->second)];
}

// A key wins over a label of the same text: the labels are searched only when no entry has that
// key. The labelled entries come in catalogue order, and the result is empty when nothing matches.
std::vector<const ContentCatalog::Entry*> ContentCatalog::Resolve(std::string_view key) const {
    if (const Entry* entry = Find(key)) return {entry};
    std::vector<const Entry*> labelled;
    for (const auto& entry : _entries) {
        if (std::find(entry.labels.begin(), entry.labels.end(), key) != entry.labels.end()) labelled.push_back(&entry);
    }
    return labelled;
}

// Walks the dependencies with a stack instead of recursion. The entries must come from this
// catalogue, as their bundle indices are used unchecked; built-in entries add nothing.
std::vector<int> ContentCatalog::BundlesOf(const std::vector<const Entry*>& entries) const {
    std::set<int> needed;
    std::vector<int> open;
    for (const Entry* entry : entries) {
        if (entry->bundle >= 0) open.push_back(entry->bundle);
    }
    while (!open.empty()) {
        const int bundle = open.back();
        open.pop_back();
        // A bundle already seen is not opened again, which also ends the walk when bundles depend
        // on each other in a circle.
        if (!needed.insert(bundle).second) continue;
        for (const int dependency : _bundles[static_cast<std::size_t>(bundle)].dependencies) open.push_back(dependency);
    }
    // The set is sorted by index, which gives catalogue order, not an order with dependencies
    // first.
    return {needed.begin(), needed.end()};
}

}  // namespace engine
