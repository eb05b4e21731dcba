#pragma once

#include <filesystem>

namespace TB::QL {

// `quillora --validate-content`: loads every prefab, scene and catalogue entry of the content
// folder in a world of its own (the app's component types registered, nothing started), holds
// every animator state the content plays against its animator (ContentCheckAnimatorStates),
// prints every error on stderr and a summary on stdout, and answers the exit code: 0 when all
// loads and every played state exists, 1 otherwise.
class ContentCheck {
public:
    ContentCheck() = delete;
    static int Run(const std::filesystem::path& contentPath);
};

}  // namespace TB::QL
