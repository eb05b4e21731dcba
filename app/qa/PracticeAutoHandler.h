#pragma once

#include <string>
#include <vector>

#include "app/qa/LessonActivityAutoHandler.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine
namespace TB::QL::Lesson::Practise {
class Bakeware;
class Cake;
class CandyInjectActivity;
class CandyPot;
class DecoratedCake;
class DecoratingActivity;
class Decoration;
class FeedingActivity;
class Guest;
class JamActivity;
class PipingActivity;
}  // namespace TB::QL::Lesson::Practise

namespace TB::QL::ContentTester {

// The auto-handlers of the practice activities, chosen by LessonActivityAutoHandler after the
// lesson families: each target of a game in turn gets the piece of its character dragged onto
// it (a decorated cake first every other character's decoration), once the game takes input.
// Main thread only.
class PracticeAutoHandler {
public:
    // Empty when no practice handler plays the activity.
    static engine::Routine Dispatch(Core::Activity* activity, HandlerFlags& flags);
    static std::string HandlerName(Core::Activity* activity);

    // One piece onto its target: pressed on `grab`, the `dragged` object carried (it takes the
    // finger's point as its origin) so that `lands`, the point the target tests (a piping's
    // nozzle, a cake's draggable part), ends on the centre of `onto`; the drag's move and end
    // hold in seconds. No `grab`: no piece fits the target.
    struct PieceMove {
        engine::Ref<engine::Collider2D> grab;
        engine::Ref<engine::Transform> dragged;
        engine::Ref<engine::Transform> lands;
        engine::Ref<engine::Collider2D> onto;
        float move = 0.5f;
        float endHold = 0;
    };
    static PieceMove MoveFor(const Lesson::Practise::PipingActivity& game, const Lesson::Practise::Bakeware& bakeware);
    static PieceMove MoveFor(const Lesson::Practise::JamActivity& game, const Lesson::Practise::Cake& cake);
    static PieceMove MoveFor(const Lesson::Practise::CandyInjectActivity& game, const Lesson::Practise::CandyPot& pot);
    static PieceMove MoveFor(const Lesson::Practise::FeedingActivity& game, const Lesson::Practise::Guest& guest);
    // Every decoration of another character, in the game's order, then the cake's own.
    static std::vector<Lesson::Practise::Decoration*> DecorationOrder(const Lesson::Practise::DecoratingActivity& game,
                                                                     const Lesson::Practise::DecoratedCake& cake);
};

}  // namespace TB::QL::ContentTester
