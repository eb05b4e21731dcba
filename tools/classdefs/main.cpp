// The one-definition check: fails when a class, struct or union of the project's own sources is
// defined in more than one file. Two definitions of one name link without a word when each sits
// in a static library and the linker takes the first it meets, and the other's callers then run
// against members that are not there.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "DuplicateClassFinder.h"

int main(int argc, char** argv) {
    CLI::App cli{"Fails when a class is defined in more than one source file", "classdefs"};
    std::string root = ".";
    std::vector<std::string> folders;
    std::vector<std::string> excluded;
    bool list = false;
    cli.add_option("--root", root, "the folder the other folders and the reported files are relative to");
    cli.add_option("--exclude", excluded, "a folder not to scan (repeatable, one folder each)")->allow_extra_args(false);
    cli.add_flag("--list", list, "also print every class found, with where it is defined");
    cli.add_option("folders", folders, "the folders to scan")->required();
    CLI11_PARSE(cli, argc, argv);

    QuilloraClassDefs::DuplicateClassFinder finder;
    std::string error;
    if (!finder.AddFolders(root, folders, excluded, error)) {
        std::fprintf(stderr, "classdefs: %s\n", error.c_str());
        return 2;
    }
    if (list) {
        for (const auto& [name, sites] : finder.Definitions())
            for (const auto& site : sites) std::printf("%s:%d: %s\n", site.file.c_str(), site.line, name.c_str());
    }
    const auto duplicates = finder.Duplicates();
    if (!duplicates.empty()) {
        std::fputs(QuilloraClassDefs::DuplicateClassFinder::Report(duplicates).c_str(), stdout);
        std::printf("classdefs: classes defined in more than one file: %zu; keep one definition of each, or make a "
                    "file's own helper file-local (an unnamed namespace)\n",
                    duplicates.size());
        return 1;
    }
    std::printf("classdefs: %d class definitions in %d files, each in one file\n", finder.DefinitionCount(),
                finder.FileCount());
    return 0;
}
