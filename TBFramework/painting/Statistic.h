#pragma once

#include "TBFramework/painting/IModifyTextureStatistic.h"

namespace TB::Painting {

// The one observer a painting's updater reports to (not owned).
class Statistic {
public:
    IModifyTextureStatistic* ModifyTextureStatistic = nullptr;

    // Kept only when it observes pixel changes; replaces any earlier one.
    void Register(IStatistic* statistic) {
        if (auto* modify = dynamic_cast<IModifyTextureStatistic*>(statistic)) ModifyTextureStatistic = modify;
    }
    void Unregister(IStatistic* statistic) {
        if (statistic && dynamic_cast<IModifyTextureStatistic*>(statistic) == ModifyTextureStatistic)
            ModifyTextureStatistic = nullptr;
    }
};

}  // namespace TB::Painting
