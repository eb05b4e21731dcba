#pragma once

namespace TB::QL::Common {

// What the shell hands the app when it registers its areas: the links through which the learning
// data has the study-time limit and rest periods take up a child's settings, and asks whether a
// lesson's task chain is done.
class ShellRegistry {
public:
    static void FillLinks();
};

}  // namespace TB::QL::Common
