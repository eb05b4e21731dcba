#pragma once

#include <vector>

#include "app/lesson/CharacterGridItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// A row of character cells between two borders, an eighth of their distance apart and centred
// between them; the cells up to the current one are on, the current one turning on with its
// sound. Main thread only.
class ProgressUI : public engine::Behaviour {
public:
    std::vector<int> CharIDList;
    engine::Ref<CharacterGridItem> progressItemPrefab;
    engine::Ref<engine::Transform> leftBoarder;
    engine::Ref<engine::Transform> rightBoarder;
    bool InitOnStart = true;
    engine::Rect UIPosition;

    // Once; later calls do nothing.
    void Init();
    void SetIndex(int index);
    void MoveNext() { SetIndex(curIndex + 1); }
    int CurIndex() const { return curIndex; }
    const std::vector<engine::Ref<CharacterGridItem>>& Items() const { return itemList; }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<CharacterGridItem>> itemList;
    bool isInit = false;
    int curIndex = -1;

    ENGINE_FIELDS(CharIDList, progressItemPrefab, leftBoarder, rightBoarder, InitOnStart, UIPosition)
};

}  // namespace TB::QL::Lesson
