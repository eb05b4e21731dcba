/*
 * Checks a content folder inside a temporary runtime and turns the errors into an exit code. The
 * validator hands each tree it loads to the animator check, whose findings join the same report
 * before printing.
 */
#include "app/runner/ContentCheck.h"

#include <stdlib.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "app/runner/AppRegistry.h"
#include "app/runner/ContentCheckAnimatorStates.h"
#include "engine/addressables/ContentValidator.h"
#include "engine/core/Runtime.h"

namespace TB::QL {

int ContentCheck::Run(const std::filesystem::path& contentPath) {
    // The remote bundles are staged in a folder of this run's own, gone when it ends.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillora-validate-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "quillora: --validate-content cannot make a temporary folder\n");
        return 1;
    }
    const std::filesystem::path scratch = pattern;
    engine::ContentValidator::Report report;
    {
        engine::RuntimeOptions runtimeOptions;
        runtimeOptions.contentPath = contentPath;
        runtimeOptions.dataPath = scratch / "data";
        // The block ends the runtime before its data folder is deleted. `states` is declared after
        // it and so is destroyed first, while the runtime its object lives in still exists.
        engine::Runtime runtime(runtimeOptions);
        AppRegistry::RegisterContentTypes();
        ContentCheckAnimatorStates states;
        report = engine::ContentValidator::Check(contentPath, scratch, [&states](const std::string& name, const engine::ObjectTree& tree) {
            states.Visit(name, tree);
        });
        // Has to follow Check, because a played state may belong to an animal visited later.
        states.Report(report.errors);
    }
    // With an error code a failed removal neither throws nor changes the result.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    for (const auto& error : report.errors.kept()) std::fprintf(stderr, "%s\n", error.ToString().c_str());
    // `count` can exceed the errors kept: 250 counted and 200 kept print "... and 50 more".
    if (report.errors.count() > static_cast<int>(report.errors.kept().size())) {
        std::fprintf(stderr, "... and %d more\n", report.errors.count() - static_cast<int>(report.errors.kept().size()));
    }
    std::printf("quillora: content: %d prefabs, %d scenes, %d bundles and %d catalogue entries checked; %d error(s)\n",
                report.prefabs, report.scenes, report.bundles, report.entries, report.errors.count());
    std::fflush(stdout);
    return report.errors.empty() ? 0 : 1;
}

}  // namespace TB::QL
