/*
 * Answers experiment questions by asking a shared list of tests in the order they were registered.
 * Initialize fills the list; until then it is empty and GetGroup gives the default group for every
 * key.
 */
#include "app/shell/QLABTest.h"

#include <algorithm>

#include "app/analytics/QLAnalytics.h"
#include "app/shell/QLABTestWithBucket.h"
#include "engine/core/StaticState.h"

namespace TB::QL::GameManagement {

std::vector<std::unique_ptr<IABTest>>& QLABTest::Tests() {
    static std::vector<std::unique_ptr<IABTest>> tests;
    // Registered once, on the first call; the reset destroys the tests, since the list owns them.
    static const engine::StaticStateReset reset("TB::QL::GameManagement::QLABTest", [] { tests.clear(); });
    return tests;
}

void QLABTest::Initialize() {
    Tests().push_back(std::make_unique<QLABTestWithBucket>());
    for (auto& test : Tests()) test->Initialize();
    // The event the bucket test logs from its own Initialize comes before this, and so carries its
    // groups as parameters.
    QLAnalytics::SetABTestGroupsSource(&QLABTest::GetAllGroups);
}

std::string QLABTest::GetGroup(const std::string& key) {
    for (const auto& test : Tests()) {
        std::string group = test->GetGroup(key);
        // "B" counts as no answer: if one test says "B" and a later one "A", the result is "A".
        if (group != DefaultGroup) return group;
    }
    return DefaultGroup;
}

bool QLABTest::IsExamGroup(const std::string& key) {
    return std::any_of(Tests().begin(), Tests().end(), [&](const auto& test) { return test->IsExamGroup(key); });
}

void QLABTest::OverrideGroup(const std::string& key, const std::string& group) {
    for (auto& test : Tests()) test->OverrideGroup(key, group);
}

std::vector<std::pair<std::string, std::string>> QLABTest::GetAllGroups() {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& test : Tests()) {
        for (auto& entry : test->GetAllGroups()) {
            const bool known = std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.first == entry.first; });
            if (!known) all.push_back(std::move(entry));
        }
    }
    return all;
}

}  // namespace TB::QL::GameManagement
