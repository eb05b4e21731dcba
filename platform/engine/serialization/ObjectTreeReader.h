#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/serialization/ContentError.h"

namespace engine {

class ObjectTree;
class PrefabFile;
struct AssetRef;

// Where the files being read find their nested prefabs, and how their asset names are judged:
// the built-in resources (ContentFiles), or a content bundle (Addressables).
class ContentSource {
public:
    virtual ~ContentSource() = default;
    // The nested prefab a file names by `path`, loaded (and checked) through this source. None,
    // with the reason in `error`, when it cannot be had; the nested file's own errors go to
    // `errors`. `loading` names the files being read, outermost first, so a prefab that would
    // hold itself is refused as a cycle.
    virtual std::shared_ptr<const PrefabFile> FindPrefab(const std::string& path, const std::vector<std::string>& loading,
                                                         ContentErrors& errors, std::string& error) = 0;
    virtual bool CheckAsset(const AssetRef& asset, std::string& error) = 0;
};

// The reader of prefab and scene files. Both are JSON objects of the same object trees:
//
//   prefab   {"root": OBJECT}
//   scene    {"roots": [OBJECT or INSTANCE, ...]}
//   OBJECT   {"id": 1, "name": "Board", "active": true, "layer": 0, "tag": "Untagged",
//             "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]}
//             or "rectTransform": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//                                  "anchoredPosition": [x, y], "sizeDelta": [x, y], "rotation": ..., "scale": ...},
//             "components": [{"type": "TapChecker", "id": 2, "enabled": true, "fields": {"checkTapTime": 0.5}}],
//             "children": [OBJECT or INSTANCE, ...]}
//   INSTANCE {"id": 3, "prefab": "Lesson/Boards/TapBoard", "name": ..., "active": ..., "layer": ...,
//             "tag": ..., "transform" or "rectTransform": ... (each in place of the nested root's own),
//             "overrides": [{"path": "Board/TapChecker.checkTapTime", "value": 0.4}]}
//
// Only "name" is required of an object ("prefab" of an instance). Ids are whole numbers of 1 or
// more, unique in their file; reference fields name them (see FieldCodec.h). An override's
// path runs from the nested prefab's root through child names to a component type (the second
// of a type on one object is "TapChecker[1]") and one of its fields; "GameObject.active",
// "GameObject.name", "GameObject.layer", "GameObject.tag" and "Transform.position" (rotation,
// scale; or any rectTransform key under "RectTransform") change the object itself. Its value is
// read in the outer file, so its references name the outer file's ids.
//
// Everything is judged when the file is read: an unknown key, type or field, a value of the
// wrong kind, a reference to an id the file lacks or of the wrong kind, a missing asset or
// nested prefab, a cycle of nested prefabs, and the limits of ContentLimits. Each is an error
// naming the file and the place in it, and a file with any error gives no tree.
class ObjectTreeReader {
public:
    enum class Kind { Prefab, Scene };

    // The parsed text of a content file; none (and the errors) when it is too large or not JSON.
    static std::shared_ptr<const nlohmann::ordered_json> Parse(std::string_view text, const std::string& file,
                                                               ContentErrors& errors);
    // The text of a content file on disk, read within ContentLimits::MaxFileBytes; false (and the
    // errors, naming `file`) when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, const std::string& file, std::string& text,
                         ContentErrors& errors);

    // The tree of a parsed prefab or scene; none when the file holds any error (all in
    // `errors`). `loading` names this file and the ones whose reading asked for it.
    static std::shared_ptr<const ObjectTree> Read(std::shared_ptr<const nlohmann::ordered_json> document,
                                                  const std::string& file, Kind kind, ContentSource& source,
                                                  const std::vector<std::string>& loading, ContentErrors& errors);
};

}  // namespace engine
