#include "app/qa/PracticeAutoHandler.h"

#include <algorithm>

#include "app/activities/Activity.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/CandyArea.h"
#include "app/lesson/practice/CandyDecoratingActivity.h"
#include "app/lesson/practice/CandyFeedingActivity.h"
#include "app/lesson/practice/CandyInjectActivity.h"
#include "app/lesson/practice/CandyPipingCollision.h"
#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/DecoratingActivity.h"
#include "app/lesson/practice/Decoration.h"
#include "app/lesson/practice/FeedingActivity.h"
#include "app/lesson/practice/FeedingCake.h"
#include "app/lesson/practice/Guest.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/JamPipingCollision.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PipingActivity.h"
#include "app/lesson/practice/PipingCollision.h"
#include "app/qa/AutoHandlerGestures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::ContentTester {

namespace {

using namespace Lesson::Practise;
using engine::Ref;
using namespace Gestures;

// A try at a target whose piece was let go without filling it: the finger then stays longer, for
// a piece that trails behind it.
constexpr int Attempts = 3;
constexpr float LaterEndHold = 1.0f;

using PieceMove = PracticeAutoHandler::PieceMove;

// The zone a jam cake or a candy pot fills in: its area's collider, else its own.
template <class Area>
engine::Collider2D* Zone(engine::Component* target) {
    if (!target) return nullptr;
    if (auto* area = target->GetComponent<Area>(); area && area->areaCollider) return area->areaCollider.get();
    return target->GetComponent<engine::Collider2D>();
}

// A piping's move onto a target: its nozzle (the child of kind Nozzle) lands on the zone.
template <class Nozzle>
PieceMove PipingMove(Piping* piping, engine::Collider2D* zone, float endHold) {
    PieceMove move;
    if (!piping || !zone) return move;
    auto* drag = piping->tBDrag2D ? static_cast<engine::Component*>(piping->tBDrag2D.get()) : piping;
    move.grab = ColliderUnder(drag);
    auto* nozzle = piping->GetComponentInChildren<Nozzle>(true);
    move.lands = nozzle ? nozzle->transform() : drag->transform();
    move.dragged = drag->transform();
    move.onto = zone;
    move.endHold = endHold;
    return move;
}

// A dragged piece whose own object is what its target tests.
PieceMove PieceOnto(engine::Collider2D* grab, engine::Transform* dragged, engine::Collider2D* onto, float move, float endHold) {
    PieceMove result;
    result.grab = grab;
    result.lands = result.dragged = dragged;
    result.onto = onto;
    result.move = move;
    result.endHold = endHold;
    return result;
}

// The dragged object takes the finger's point as its origin: the finger goes where that origin
// must stand for `lands` to be on the target's centre.
engine::Routine Carry(PieceMove move, float endHold) {
    if (!move.grab || !move.lands || !move.dragged || !move.onto) co_return;
    const engine::Vector3 from = move.grab->bounds().center;
    const engine::Vector3 to = move.onto->bounds().center + (move.dragged->position() - move.lands->position());
    Touch().TriggerTBInputDrag(Screen(from), Screen(to), 0, move.move, endHold);
    co_await GestureDone();
}

bool Ready(const PipingActivity& game) { return game.CanInteract(); }
bool Ready(const JamActivity& game) { return game.CanInteract(); }
bool Ready(const CandyInjectActivity& game) { return game.CanInteract(); }
bool Ready(const FeedingActivity& game) { return game.CanInteract(); }
bool Ready(const DecoratingActivity& game) { return game.IsEnabled(); }

template <class Game>
engine::Routine WaitReady(Ref<Game> game) {
    while (game && !Finished(Ref<Core::Activity>(game.get())) && !Ready(*game)) co_await engine::NextFrame();
}

// Each target in order gets its piece, once the game takes input, until it is full; a target no
// piece fills is passed over.
template <class Game, class Target>
engine::Routine FillEach(Ref<Game> game, std::vector<Ref<Target>> targets) {
    for (Ref<Target> target : targets) {
        for (int attempt = 0; attempt < Attempts && target && !target->isFull; ++attempt) {
            co_await WaitReady(game);
            if (!game || Finished(Ref<Core::Activity>(game.get()))) co_return;
            if (!target) break;
            const PieceMove move = PracticeAutoHandler::MoveFor(*game, *target);
            if (!move.grab) break;
            co_await Carry(move, attempt == 0 ? move.endHold : std::max(move.endHold, LaterEndHold));
            // A guest eats for a moment before it is full.
            if (target && !target->isFull) co_await engine::WaitForSeconds(Seconds::One);
        }
    }
}

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}

// Every decoration of another character onto the cake, then the cake's own, each once.
template <class Game>
engine::Routine DecorateEach(Ref<Game> game, std::vector<Ref<DecoratedCake>> cakes, float move, float endHold) {
    for (Ref<DecoratedCake> cake : cakes) {
        if (!cake) continue;
        for (Ref<Decoration> decoration : Refs(PracticeAutoHandler::DecorationOrder(*game, *cake))) {
            for (int attempt = 0; attempt < Attempts && decoration && cake && !cake->isFull; ++attempt) {
                co_await WaitReady(game);
                if (!game || Finished(Ref<Core::Activity>(game.get()))) co_return;
                if (!decoration || !cake) break;
                const bool own = decoration->charID == cake->charID;
                auto* drag = decoration->tBDrag ? static_cast<engine::Component*>(decoration->tBDrag.get()) : decoration.get();
                const PieceMove piece = PieceOnto(ColliderUnder(drag), drag->transform(), cake->GetComponent<engine::Collider2D>(), move, endHold);
                co_await Carry(piece, attempt == 0 ? endHold : std::max(endHold, LaterEndHold));
                // A wrong one counts once and flies back; only the cake's own is tried again.
                if (!own) break;
            }
        }
    }
}

}  // namespace

PieceMove PracticeAutoHandler::MoveFor(const PipingActivity& game, const Bakeware& bakeware) {
    return PipingMove<PipingCollision>(game.GetPiping(bakeware), const_cast<Bakeware&>(bakeware).GetComponent<engine::Collider2D>(), 2);
}

PieceMove PracticeAutoHandler::MoveFor(const JamActivity& game, const Cake& cake) {
    return PipingMove<JamPipingCollision>(game.GetPiping(cake), Zone<JamArea>(const_cast<Cake*>(&cake)), 2);
}

PieceMove PracticeAutoHandler::MoveFor(const CandyInjectActivity& game, const CandyPot& pot) {
    return PipingMove<CandyPipingCollision>(game.GetPiping(pot), Zone<CandyArea>(const_cast<CandyPot*>(&pot)), 2);
}

// The cake by its tap checker's collider, else (a candy, or a cake without one) the collider of
// its drag.
PieceMove PracticeAutoHandler::MoveFor(const FeedingActivity& game, const Guest& guest) {
    FeedingCake* cake = game.GetCorrectCake(guest);
    if (!cake) return {};
    auto* drag = cake->tBDrag2D ? static_cast<engine::Component*>(cake->tBDrag2D.get()) : cake;
    engine::Collider2D* grab = nullptr;
    if (auto* checker = cake->TapChecker()) grab = dynamic_cast<engine::Collider2D*>(checker->GetCollider());
    if (!grab) grab = ColliderUnder(drag);
    PieceMove move = PieceOnto(grab, drag->transform(), const_cast<Guest&>(guest).GetComponent<engine::Collider2D>(), 0.5f, 1);
    // The guest tests where the cake's draggable part is.
    if (cake->draggableCake) move.lands = cake->draggableCake->transform();
    return move;
}

std::vector<Decoration*> PracticeAutoHandler::DecorationOrder(const DecoratingActivity& game, const DecoratedCake& cake) {
    std::vector<Decoration*> order = game.GetWrongDecoration(cake);
    if (auto* own = game.GetCorrectDecoration(cake)) order.push_back(own);
    return order;
}

std::string PracticeAutoHandler::HandlerName(Core::Activity* activity) {
    if (dynamic_cast<PipingActivity*>(activity)) return "AutoFinishPiping";
    if (dynamic_cast<JamActivity*>(activity)) return "AutoFinishJam";
    // The candy games derive from the cake games: tested first.
    if (dynamic_cast<CandyDecoratingActivity*>(activity)) return "AutoFinishCandyDecorating";
    if (dynamic_cast<DecoratingActivity*>(activity)) return "AutoFinishDecorating";
    if (dynamic_cast<CandyFeedingActivity*>(activity)) return "AutoFinishFeedingCandy";
    if (dynamic_cast<FeedingActivity*>(activity)) return "AutoFinishFeeding";
    if (dynamic_cast<CandyInjectActivity*>(activity)) return "AutoFinishInject";
    return {};
}

engine::Routine PracticeAutoHandler::Dispatch(Core::Activity* activity, HandlerFlags&) {
    if (auto piping = As<PipingActivity>(activity)) return FillEach(piping, Refs(piping->Bakewares()));
    if (auto jam = As<JamActivity>(activity)) return FillEach(jam, Refs(jam->Cakes()));
    if (auto candy = As<CandyDecoratingActivity>(activity)) {
        std::vector<Ref<DecoratedCake>> candies;
        for (auto* c : candy->DecoratedCandys()) candies.emplace_back(c);
        return DecorateEach(Ref<DecoratingActivity>(candy.get()), candies, 1, 1);
    }
    if (auto decorating = As<DecoratingActivity>(activity)) return DecorateEach(decorating, Refs(decorating->DecoratedCakes()), 0.5f, 0);
    if (auto candy = As<CandyFeedingActivity>(activity)) {
        std::vector<Ref<Guest>> guests;
        for (auto* g : candy->CandyGuests()) guests.emplace_back(g);
        return FillEach(Ref<FeedingActivity>(candy.get()), guests);
    }
    if (auto feeding = As<FeedingActivity>(activity)) return FillEach(feeding, Refs(feeding->Guests()));
    if (auto inject = As<CandyInjectActivity>(activity)) return FillEach(inject, Refs(inject->CandyPots()));
    return {};
}

}  // namespace TB::QL::ContentTester
