#pragma once

namespace TB::QL::Lesson::Modularized {

// The content types of modularized lessons: sectors, flows, modules, the board and the loading
// screen.
class ModularizedRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Lesson::Modularized
