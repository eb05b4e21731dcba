#pragma once

namespace TB::QL::QA {

// What the QA panel does, callable from code and from the console ("QL.QA.ClearAllPreferences"),
// only while test mode is on.
class QLQAPanelActions {
public:
    // Deletes every key of the preference store but the parents' analytics opt-out: a tester's
    // clean slate never sends a family's events again. False (logged) outside test mode.
    static bool ClearAllPreferences();
    static void RegisterConsoleCommands();
};

}  // namespace TB::QL::QA
