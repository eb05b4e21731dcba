#pragma once

#include "engine/ui/GridLayoutGroup.h"

namespace TBCommon {

// The UI toolkit's grid whose last, incomplete line is aligned by itself: with a centred
// alignment, a last row of one cell sits centred under the full rows.
class TBCustomGridLayoutGroup : public engine::ui::GridLayoutGroup {
public:
    void SetLayoutVertical() override;
};

}  // namespace TBCommon
