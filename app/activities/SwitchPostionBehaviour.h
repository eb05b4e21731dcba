#pragma once

#include <vector>

#include "app/activities/TapInteractListener.h"
#include "app/utils/CommonUtils.h"
#include "engine/core/Transform.h"

namespace TB::QL::Core {

// Shuffles the listed objects' places (and parents, with resetParent); passes control on at once.
class SwitchPostionBehaviour : public TapInteractListener {
public:
    std::vector<engine::Ref<engine::Transform>> targetList;
    bool resetParent = false;

protected:
    void DoTapBehaviour() override {
        std::vector<engine::Component*> list;
        for (const auto& entry : targetList)
            if (entry) list.push_back(entry.get());
        Utils::CommonUtils::SwitchPosition(list, resetParent);
        DoMyInteractFinish();
    }

private:
    ENGINE_DERIVED_FIELDS(TapInteractListener, targetList, resetParent)
};

}  // namespace TB::QL::Core
