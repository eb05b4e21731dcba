/*
 * Gives the parental lock tests two ways to reach a panel. One helper answers the year-of-birth
 * gate that the running manager has on screen; the fixture instead builds a single panel from its
 * template, without the manager, and records what it reports. Recording hooks go in before the
 * panel is shown, so its first events are caught, and simulated time has to pass before the panel
 * accepts input.
 */
#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockController.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockYearOfBirth.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockOrientationSelector.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockTemplates.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"

namespace parents_lock_test {

// Passes the year-of-birth gate on screen as a parent would: waits out its opening, types a
// grown-up's year and waits out its close. False when no such gate is up.
inline bool PassGateOnScreen(engine::Runtime& runtime) {
    // The year is fixed so that the typed 1985 gives an age of 41 on whatever date the tests run.
    TB::Base::TBParentsLockYearOfBirthNumInput::SetCurrentYearForTesting(2026);
    runtime.RunFor(0.5f);
    auto* manager = TB::Base::TBParentsLockManager::Instance();
    // The cast gives null when another kind of lock is up, or none, so both cases return false
    // like a missing manager.
    auto* panel = manager ? dynamic_cast<TB::Base::TBParentsLockYearOfBirthParentsLock*>(manager->Controller()->CurrentParentsLock())
                          : nullptr;
    if (!panel) return false;
    for (int digit : {1, 9, 8, 5}) panel->AddNumber(digit);
    runtime.RunFor(1.5f);
    return true;
}

// One panel of a lock template, shown on its own with its analytics recorded.
class PanelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
    }
    // Showing comes last: the panel logs its opening event while being shown, so the analytics
    // callbacks have to be replaced first. Panel must match the class in the template, as the cast
    // result is used without a check.
    template <class Panel>
    Panel* Open(const char* templateName, TB::Base::TBParentsLockDataManager::ShowData showData = {}) {
        auto* root = engine::Resources::LoadPrefab(templateName)->Instantiate();
        auto* panel = dynamic_cast<Panel*>(root->GetComponent<TB::Base::TBParentsLockOrientationSelector>()->GetParentsLock());
        panel->Initialize();
        auto* analytics = panel->AnalyticsHelper();
        analytics->LogEvent = [this](const std::string& name) { events.push_back(name); };
        analytics->LogEventWithParams = [this](const std::string& name, const TB::Base::TBParentsLockAnalyticsBase::Parameters& p) {
            std::string line = name;
            for (const auto& [key, value] : p) {
                // Only string parameters are added to the line, as in "ParentLockE_Access
                // ParentsLockE_OpenAccessPoint=Store"; values of other types leave no trace in it.
                if (const auto* text = std::get_if<std::string>(&value.value())) line += " " + key + "=" + *text;
            }
            events.push_back(line);
        };
        // A caller can pass only the fields it cares about, since a missing lock type is filled in
        // from the template name.
        if (showData.ParentLockType.empty()) showData.ParentLockType = templateName;
        panel->Show([this](const TB::Base::TBParentsLockStatus& status) { outcomes.push_back(status); },
                    [this, root] {
                        // Closing destroys the whole template, so the pointer returned by Open
                        // must not be used once this flag is set.
                        closed = true;
                        engine::Destroy(root);
                    },
                    showData);
        return panel;
    }
    // Steps past the opening scale.
    void Opened() { RunFor(0.5f); }

    // Each entry is one analytics call in the order made, so tests can compare the full sequence.
    std::vector<std::string> events;
    std::vector<TB::Base::TBParentsLockStatus> outcomes;
    bool closed = false;
};

}  // namespace parents_lock_test
