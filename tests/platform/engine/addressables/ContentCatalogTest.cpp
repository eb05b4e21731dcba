/*
 * Parses catalogue JSON and checks both what a good catalogue answers and the exact messages a
 * broken one gives. Entries name their bundle by name in the text, while the parsed catalogue
 * refers to bundles by their index in the list. Parse collects its complaints in a ContentErrors
 * that the caller owns, each with the file name it was given and the place in the JSON.
 */
#include "engine/addressables/ContentCatalog.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using engine::ContentCatalog;

// Passes the format check of 64 lowercase hex digits; these tests compare it with no bundle's
// bytes.
const std::string Hash(64, 'a');

std::string Catalog(const std::string& bundles, const std::string& entries) {
    return R"({"version": 1, "bundles": [)" + bundles + R"(], "entries": [)" + entries + "]}";
}

TEST(ContentCatalogTest, KeysAndLabelsNameEntriesAndTheirBundlesWithDependencies) {
    // The raw strings stop right after the opening quote of each hash value and resume with its
    // closing quote, so Hash lands inside a JSON string.
    const std::string text = Catalog(
        R"({"name": "common", "file": "common.bundle", "size": 10, "hash": ")" + Hash + R"(", "dependencies": []},
           {"name": "pack", "file": "pack.bundle", "size": 20, "hash": ")" + Hash + R"(", "dependencies": ["common"]})",
        R"({"key": "A", "kind": "Prefab", "bundle": "pack", "path": "A.prefab.json", "labels": ["Pack"]},
           {"key": "B", "kind": "Text", "bundle": "common", "path": "B.svg", "labels": ["Pack"]},
           {"key": "C", "kind": "Scene", "bundle": "", "path": "Garden", "labels": []})");
    engine::ContentErrors errors;
    auto catalog = ContentCatalog::Parse(text, "catalog.json", errors);
    ASSERT_TRUE(catalog) << errors.ToString();
    // The bundle is an index: pack is second in the list, so 1. An entry with an empty bundle
    // name, such as C, gets -1.
    EXPECT_EQ(catalog->Find("A")->bundle, 1);
    EXPECT_EQ(catalog->Find("C")->bundle, -1);
    EXPECT_EQ(catalog->Find("C")->kind, engine::ContentKind::Scene);
    // Resolve takes a label as well as a key: both A and B carry "Pack". An unknown name gives an
    // empty result, not an error.
    EXPECT_EQ(catalog->Resolve("Pack").size(), 2u);
    EXPECT_TRUE(catalog->Resolve("Nothing").empty());
    // A lies in pack (1), which depends on common (0), so both are needed. C has no bundle and
    // adds none.
    EXPECT_EQ(catalog->BundlesOf(catalog->Resolve("A")), (std::vector<int>{0, 1}));
    EXPECT_TRUE(catalog->BundlesOf(catalog->Resolve("C")).empty());

    // What the content tool writes reads back the same.
    engine::ContentCatalogRecord record;
    record.version = 1;
    record.bundles.push_back({"pack", "pack.bundle", 5, Hash, {}});
    // The record refers to the bundle by name, so "pack" must match the name of a bundle in the
    // same record for the text to parse.
    record.entries.push_back({"K", engine::ContentKind::Text, "pack", "K.txt", {"L"}});
    auto written = ContentCatalog::Parse(ContentCatalog::Write(record), "written.json", errors);
    ASSERT_TRUE(written) << errors.ToString();
    EXPECT_EQ(written->Find("K")->path, "K.txt");
    EXPECT_EQ(written->bundles()[0].size, 5);
}

TEST(ContentCatalogTest, ABrokenCatalogueIsRefusedNamingTheFileAndEveryPlace) {
    const std::string text = Catalog(
        R"({"name": "pack", "file": "../pack.bundle", "size": -1, "hash": "ABC", "dependencies": ["gone"]},
           {"name": "pack", "file": "x.bundle", "size": 1, "hash": ")" + Hash + R"("})",
        R"({"key": "A", "kind": "Model", "bundle": "pack", "path": "A"},
           {"key": "B", "kind": "Text", "bundle": "elsewhere", "path": "../B"},
           {"key": "B", "kind": "Text", "bundle": "", "path": "B", "colour": 1})");
    engine::ContentErrors errors;
    EXPECT_FALSE(ContentCatalog::Parse(text, "Remote/catalog.json", errors));
    // These two are faults of form, a value outside the allowed kinds and a field that isn't
    // known. Substrings are enough here, as the text holds other faults too.
    const std::string all = errors.ToString();
    EXPECT_THAT(all, ::testing::HasSubstr("Remote/catalog.json: .entries[0].kind: expected one of: Prefab, Scene, Text"));
    EXPECT_THAT(all, ::testing::HasSubstr("Remote/catalog.json: .entries[2].colour: unknown field"));

    // The same bundles without the faults of form, so the whole list of messages can be compared.
    // The second bundle leaves out its dependencies and the entries their labels, and neither is
    // reported.
    const std::string semantic = Catalog(
        R"({"name": "pack", "file": "../pack.bundle", "size": -1, "hash": "ABC", "dependencies": ["gone"]},
           {"name": "pack", "file": "x.bundle", "size": 1, "hash": ")" + Hash + R"("})",
        R"({"key": "B", "kind": "Text", "bundle": "elsewhere", "path": "../B"},
           {"key": "B", "kind": "Text", "bundle": "", "path": "B"})");
    // Parse gets an empty list again, so the exact comparison below sees this text's errors alone.
    errors = {};
    EXPECT_FALSE(ContentCatalog::Parse(semantic, "Remote/catalog.json", errors));
    // The order is part of the check. The unknown dependency of bundle 0 comes after the repeated
    // name of bundle 1, and the entries follow the bundles. Within entry 0 the path is reported
    // before the bundle.
    EXPECT_EQ(errors.ToString(),
              "Remote/catalog.json: .bundles[0].file: expected a file name of letters, digits, '-', '_' and '.'\n"
              "Remote/catalog.json: .bundles[0].size: expected a size of 0 bytes or more\n"
              "Remote/catalog.json: .bundles[0].hash: expected a SHA-256 in 64 lowercase hex digits\n"
              "Remote/catalog.json: .bundles[1].name: the bundle 'pack' is named twice\n"
              "Remote/catalog.json: .bundles[0].dependencies[0]: no bundle is named 'gone'\n"
              "Remote/catalog.json: .entries[0].path: expected a relative path that stays inside its bundle\n"
              "Remote/catalog.json: .entries[0].bundle: no bundle is named 'elsewhere'\n"
              "Remote/catalog.json: .entries[1].key: the key 'B' is named twice");

    errors = {};
    // Empty lists are accepted, so the version is the single complaint.
    EXPECT_FALSE(ContentCatalog::Parse(R"({"version": 2, "bundles": [], "entries": []})", "c.json", errors));
    EXPECT_EQ(errors.ToString(), "c.json: .version: expected the version 1");
}

}  // namespace
