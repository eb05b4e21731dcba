/*
 * The parts of loading a JSON record that don't depend on its type: fetching the text and logging
 * errors. LoadContentRecord parses between the two.
 */
#include "app/utils/ContentRecord.h"

#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

// `text` is written only on Read; on Missing it keeps its old content, so the result must be
// tested first.
ContentRecordResult ReadContentRecordText(std::string_view owner, const std::string& path, std::string* text,
                                          bool logMissing) {
    auto asset = engine::Resources::LoadText(path);
    if (!asset) {
        if (logMissing) engine::Debug::LogError(std::string(owner) + ": the resource " + path + " is missing");
        return ContentRecordResult::Missing;
    }
    *text = asset->text();
    return ContentRecordResult::Read;
}

void LogUnreadableContentRecord(std::string_view owner, const std::string& path, const std::string& error) {
    engine::Debug::LogError(std::string(owner) + ": " + path + " is not readable: " + error);
}

}  // namespace TB::QL
