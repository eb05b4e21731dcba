/*
 * Turns scene text into a shared, read-only SceneFile by parsing it and then reading the object
 * tree, and answers null as soon as either step yields nothing.
 */
#include "engine/serialization/SceneFile.h"

#include "engine/serialization/ObjectTreeReader.h"

namespace engine {

std::shared_ptr<const SceneFile> SceneFile::Read(std::string_view text, const std::string& file, ContentSource& source,
                                                 const std::vector<std::string>& loading, ContentErrors& errors) {
    auto document = ObjectTreeReader::Parse(text, file, errors);
    if (!document) return nullptr;
    // The document is given away here.
    auto tree = ObjectTreeReader::Read(std::move(document), file, ObjectTreeReader::Kind::Scene, source, loading, errors);
    return tree ? std::make_shared<const SceneFile>(std::move(tree)) : nullptr;
}

}  // namespace engine
