#pragma once

#include <string>
#include <vector>

namespace TB::QL::QA {

// The demo scenes the product never loads, each showing one framework feature, and the console
// line that opens one in test mode: "QL.Demo NAME" (no name lists them).
struct DemoScenes {
    static constexpr const char* ScenePrefix = "Demo_";
    static void Register();
    static std::vector<std::string> Names();
};

}  // namespace TB::QL::QA
