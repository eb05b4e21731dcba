#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QuilloraClassDefs {

// Where one class is defined.
struct DefinitionSite {
    std::string file;  // as it was added (relative to the scanned root)
    int line = 0;
};

// A class defined in more than one file, with every place it is defined, in file order.
struct DuplicateClass {
    std::string name;
    std::vector<DefinitionSite> sites;
};

// Collects the class definitions of many files and names every class that more than one file
// defines. One file may define a class twice (the branches of an #if); the compiler judges that.
class DuplicateClassFinder {
public:
    void AddSource(const std::string& file, std::string_view text);
    // Every C++ source and header under each folder (relative to `root`, which the reported files
    // are relative to too), skipping any folder in `excluded` (relative to `root` as well).
    // False, with the reason in `error`, when a folder or file cannot be read.
    bool AddFolders(const std::filesystem::path& root, const std::vector<std::string>& folders,
                    const std::vector<std::string>& excluded, std::string& error);

    std::vector<DuplicateClass> Duplicates() const;
    // Every class seen, by name, with where it is defined.
    const std::map<std::string, std::vector<DefinitionSite>>& Definitions() const { return _sites; }
    int FileCount() const { return _files; }
    int DefinitionCount() const { return _definitions; }

    // "<name> is defined in more than one file:" and a "  <file>:<line>" line per site.
    static std::string Report(const std::vector<DuplicateClass>& duplicates);

private:
    std::map<std::string, std::vector<DefinitionSite>> _sites;  // by qualified name, in name order
    int _files = 0;
    int _definitions = 0;
};

}  // namespace QuilloraClassDefs
