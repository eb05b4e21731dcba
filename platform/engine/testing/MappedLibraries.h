#pragma once

#include <link.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// The shared libraries mapped into this process, by path, for tests of what a run maps.
inline std::vector<std::string> MappedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &names);
    return names;
}

// Whether a mapped library's path holds `name` ("libcurl").
inline bool IsMapped(std::string_view name) {
    const auto names = MappedLibraries();
    return std::any_of(names.begin(), names.end(),
                       [name](const std::string& path) { return path.find(name) != std::string::npos; });
}

}  // namespace engine::testing
