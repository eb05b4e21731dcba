#pragma once

#include <vector>

#include "app/activities/ShowUIBehaviour.h"
#include "app/activities/TapInteractListener.h"
#include "engine/core/Fields.h"

namespace TB::QL::Core {

// Walks through its panels on successive starts: shows panel 0, hides it, shows panel 1, hides
// it, and so on, wrapping after the last. It never reports finish.
class ShowUIGroupBehaviour : public TapInteractListener {
public:
    std::vector<ShowUIBehaviour*> uiList;
    int uiIndex = 0;
    bool hasShow = false;

    void DoInitialize() override;
    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    void DoTapBehaviour() override { Step(); }

private:
    void Step();

    ENGINE_DERIVED_FIELDS(TapInteractListener, uiList, uiIndex, hasShow)
};

}  // namespace TB::QL::Core
