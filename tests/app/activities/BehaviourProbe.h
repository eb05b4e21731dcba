#pragma once

#include <string>
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core::testing {

// A behaviour that writes its object's name into a journal on each run and passes control on at
// once, or when the test calls Finish.
class BehaviourProbe : public TapInteractListener {
public:
    std::vector<std::string>* journal = nullptr;
    bool finishAtOnce = true;
    int runs = 0;

    static BehaviourProbe* Make(const std::string& name, std::vector<std::string>& journal, bool finishAtOnce = true) {
        auto* probe = engine::GameObject::Create(name)->AddComponent<BehaviourProbe>();
        probe->journal = &journal;
        probe->finishAtOnce = finishAtOnce;
        return probe;
    }
    void Finish() { DoMyInteractFinish(); }

protected:
    void DoTapBehaviour() override {
        ++runs;
        if (journal) journal->push_back(gameObject()->name());
        if (finishAtOnce) DoMyInteractFinish();
    }
};

// Counts the reports a starter hears.
struct Reports {
    int count = 0;
    FinishListener::FinishCallback Callback() {
        return [this](FinishListener*) { ++count; };
    }
};

}  // namespace TB::QL::Core::testing
