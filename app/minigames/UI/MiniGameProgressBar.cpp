/*
 * Fills and places a column of star items from a full count and a share for the next star,
 * applying the whole state again on each call.
 */
#include "app/minigames/UI/MiniGameProgressBar.h"

#include <string>

#include "app/utils/CommonUtils.h"

namespace TB::QL::Minigame {

void MiniGameProgressBar::Awake() {
    if (_energyStar) _energyStar->SetActive(false);
}

void MiniGameProgressBar::SetProgress(int fullStars, int totalStars, float nextShare) {
    ProgressItem* templateItem = itemPrefab.get();
    Utils::CommonUtils::RefreshRendererList<ProgressItem>(totalStars, templateItem, itemList, {}, true, false);
    engine::Transform* column = templateItem ? templateItem->transform()->parent() : nullptr;
    const int count = static_cast<int>(itemList.size());
    // A visible energy star ends the column, so the last item then goes without the bottom piece.
    const bool energyStarShown = _energyStar && _energyStar->activeSelf();
    for (int i = 0; i < count; ++i) {
        ProgressItem* item = itemList[static_cast<size_t>(i)];
        if (!item) continue;
        // With 2 full stars of 5 and a share of 0.4, the items get 1, 1, 0.4, 0 and 0.
        item->SetPercent(i < fullStars ? 1.0f : i == fullStars ? nextShare : 0.0f);
        item->gameObject()->SetName("ProgressItem_" + std::to_string(i));
        item->gameObject()->SetActive(true);
        item->transform()->SetParent(column, false);
        item->transform()->SetLocalPosition({0.0f, -itemHeight * static_cast<float>(i), 0.0f});
        item->SetSortingOrder(i);
        item->SetBackground(i == 0, i == count - 1 && !energyStarShown);
    }
    if (_energyStar && count > 0) {
        _energyStar->transform()->SetParent(column, false);
        // Placed even while hidden, one step below the last item: 5 items of height 1.08 put it at
        // -5.4.
        _energyStar->transform()->SetLocalPosition({0.0f, -itemHeight * static_cast<float>(count), 0.0f});
    }
}

}  // namespace TB::QL::Minigame
