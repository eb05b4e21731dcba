#pragma once

namespace TB::QL::QA {

// Fills the QA panel's links to the testers' tools of this area (QLQAPanelLinks).
struct QAToolsRegistry {
    static void FillLinks();
};

}  // namespace TB::QL::QA
