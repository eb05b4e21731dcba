#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/serialization/ContentError.h"

namespace engine {

class ObjectTree;

// Checks a content folder the way the app would load it, and reports every error: each prefab
// file under Resources and scene file under Scenes, the remote catalogue of Remote/catalog.json
// with each bundle it lists (there, of its size and SHA-256, a whole bundle), and each
// catalogue entry, loaded by key through Addressables from a scratch cache that holds the
// remote bundles, so nested prefabs, overrides and addresses are judged as at run time.
// Needs a running world whose content path is the folder, with the component types registered.
// Main thread only; it configures Addressables, so it is for a run that does nothing else.
class ContentValidator {
public:
    ContentValidator() = delete;

    struct Report {
        int prefabs = 0;
        int scenes = 0;
        int bundles = 0;
        int entries = 0;
        ContentErrors errors;
    };

    // What loaded, for checks that span files: each prefab file by resource path, each scene by
    // name and each catalogue entry by key, with its tree, while it is loaded.
    using Visitor = std::function<void(const std::string& name, const ObjectTree& tree)>;

    // `scratch` is an empty folder the remote bundles are copied into.
    static Report Check(const std::filesystem::path& contentFolder, const std::filesystem::path& scratch,
                        const Visitor& visit = {});
};

}  // namespace engine
