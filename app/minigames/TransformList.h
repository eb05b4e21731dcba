#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/Json.h"

namespace TB::QL::Minigame {

// Columns (x) and rows (y) of a slot grid.
struct GridCount {
    int x = 1;
    int y = 1;
};
ENGINE_JSON_RECORD(GridCount, x, y)

// An ordered list of slot transforms laid out in the template (toys, baskets, scoops); games
// only read it during play. The grid fields drive the authoring operation that builds the slots.
class TransformList : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> TheList;
    GridCount childNum;
    engine::Vector2 childSize{1.0f, 1.0f};
    engine::Vector2 childGap{0.0f, 0.0f};
    engine::Color gizmosColor{1.0f, 0.0f, 1.0f, 1.0f};
    bool showRectGizmos = true;

    int Count() const { return static_cast<int>(TheList.size()); }
    engine::Transform* At(int index) const;
    // Where index stands along count slots, 0 to 1; 0 for a single slot.
    static float getLerp(int index, int count);

    // Authoring: replaces the children by a grid of empty slots, rows from the top.
    void createChildrenByRect();
    // Authoring: the slots become the object's direct children, in order.
    void CollectChildren();

private:
    ENGINE_FIELDS(TheList, childNum, childSize, childGap, gizmosColor, showRectGizmos)
};

// Several slot layouts; a game asks for the one with the number of slots it needs.
class TransformManager : public engine::Behaviour {
public:
    static constexpr const char* NoMatchWarning = "Cant find a child num matched TransfromList, return a max child num one";

    std::vector<engine::Ref<TransformList>> AllTransformList;

    TransformList* GetTransformList(int index) const;
    // The first list with exactly count slots; else (with a warning) the one with the most,
    // the earlier on a tie, none when there is no list.
    TransformList* GetTransformListByChildNum(int count) const;

    // Authoring: collects every active list below the manager and each list's children.
    void initData();

private:
    ENGINE_FIELDS(AllTransformList)
};

}  // namespace TB::QL::Minigame
