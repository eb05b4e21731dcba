#pragma once

#include <vector>

#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson::Challenge {

class ReviewTapObject;
class ReviewTimeBoard;

// Review time's page of cards and its start button. The cards lie in lines of five (two lines
// below eleven characters, else three, the third holding the rest), centred on `middleCenter`,
// one spacing (its height above `BottomCenter`) apart. A line of more than five cards goes on
// in the row below it, so a chapter of twenty keeps every card on the board. Main thread only.
class ReviewTimeMainPage : public engine::Behaviour {
public:
    static constexpr int LineLength = 5;

    engine::Ref<engine::Transform> characterGroup;
    std::vector<engine::Ref<ReviewTapObject>> tapObjects;
    engine::Ref<engine::GameObject> characterInstance;
    float offSet = 2.0f;
    engine::Ref<Core::TapChecker> buttonGotoSelectQuestion;
    // The board it lies on; the board sets it.
    engine::Ref<ReviewTimeBoard> board;
    engine::Ref<engine::Transform> topCenter;
    engine::Ref<engine::Transform> middleCenter;
    engine::Ref<engine::Transform> BottomCenter;

    // Turns the cards' taps and the start button on or off.
    void HandleInteract(bool enable);

    static int TotalLines(int characters) { return characters < 11 ? 2 : 3; }
    // How many cards line `k` (from 1) holds: five, five, and the rest on the third.
    static int LineCount(int characters, int k);
    // The rows the cards take: a line of more than five cards wraps onto the rows below it.
    static int Rows(int characters);
    // Where the card of character `index` goes: column index mod 5, row index div 5 (from 1) of
    // `rows`, centred on the middle anchor's x and, mirrored, its height.
    static engine::Vector3 CardPosition(float middleX, float midY, float spacing, int index, int rows, float offSet, float z);

private:
    ENGINE_FIELDS(characterGroup, characterInstance, offSet, buttonGotoSelectQuestion, topCenter, middleCenter, BottomCenter)
};

}  // namespace TB::QL::Lesson::Challenge
