/*
 * Gathers the class definitions of many source texts in one map keyed by qualified name, then
 * picks out the names that occur in more than one file. AddFolders lists and sorts the files first
 * and only then reads them, handing each text to AddSource, which fills the map and both counters.
 * Duplicates reads that map without changing it, and Report turns its result into text.
 */
#include "DuplicateClassFinder.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "ClassDefinitionScanner.h"
#include "engine/file/FileReader.h"

namespace QuilloraClassDefs {
namespace {

// The match is case-sensitive, so a.cpp is taken while a.CPP is not.
bool IsSourceFile(const std::filesystem::path& path) {
    static const std::set<std::string> extensions = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".cpp", ".cc", ".cxx"};
    return extensions.contains(path.extension().string());
}

}  // namespace

void DuplicateClassFinder::AddSource(const std::string& file, std::string_view text) {
    ++_files;
    for (const auto& definition : ScanClassDefinitions(text)) {
        ++_definitions;
        _sites[definition.name].push_back({file, definition.line});
    }
}

bool DuplicateClassFinder::AddFolders(const std::filesystem::path& root, const std::vector<std::string>& folders,
                                      const std::vector<std::string>& excluded, std::string& error) {
    namespace fs = std::filesystem;
    std::set<fs::path> skipped;
    // Normalised like the paths met in the walk below, so an excluded "./gen" still matches the
    // folder "gen".
    for (const auto& folder : excluded) skipped.insert((root / folder).lexically_normal());
    std::vector<fs::path> files;
    for (const auto& folder : folders) {
        const fs::path start = (root / folder).lexically_normal();
        std::error_code failure;
        if (!fs::is_directory(start, failure)) {
            error = "'" + start.string() + "' is not a folder";
            return false;
        }
        for (fs::recursive_directory_iterator it(start, failure), end; !failure && it != end; it.increment(failure)) {
            if (it->is_directory() && skipped.contains(it->path().lexically_normal())) {
                it.disable_recursion_pending();
            } else if (it->is_regular_file() && IsSourceFile(it->path())) {
                files.push_back(it->path());
            }
        }
        if (failure) {
            error = "cannot list '" + start.string() + "': " + failure.message();
            return false;
        }
    }
    // Sorted, so the report reads the same on every machine.
    std::sort(files.begin(), files.end());
    // Overlapping folders list a file twice, as tools and tools/content do for
    // tools/content/a.cpp; without this its definitions would be counted twice.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const auto& path : files) {
        std::string text;
        // A failed read leaves the files before this one already added, whereas a failed listing
        // adds none.
        if (!engine::FileReader::Read(path, text, &error)) return false;
        AddSource(path.lexically_relative(root).generic_string(), text);
    }
    return true;
}

std::vector<DuplicateClass> DuplicateClassFinder::Duplicates() const {
    std::vector<DuplicateClass> duplicates;
    for (const auto& [name, sites] : _sites) {
        // Distinct files are counted, not sites: two sites in a.h alone give 1 and are passed
        // over, while two in a.h and one in b.cpp give 2 and keep all three.
        std::set<std::string> files;
        for (const auto& site : sites) files.insert(site.file);
        if (files.size() > 1) duplicates.push_back({name, sites});
    }
    return duplicates;
}

std::string DuplicateClassFinder::Report(const std::vector<DuplicateClass>& duplicates) {
    std::string report;
    for (const auto& duplicate : duplicates) {
        report += duplicate.name + " is defined in more than one file:\n";
        for (const auto& site : duplicate.sites) report += "  " + site.file + ":" + std::to_string(site.line) + "\n";
    }
    return report;
}

}  // namespace QuilloraClassDefs
