#pragma once

namespace TB::QL::QA {

// Fills the QA panel's links to the testers' tools of this area (QLQAPanelLinks).
struct QAToolsRegistry {
    static void FillLinks();
    // The tools' component types that templates name.
    static void RegisterTypes();
};

}  // namespace TB::QL::QA
