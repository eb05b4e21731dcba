/*
 * Holds the stateless board steps that a connect activity calls in order: Build during set-up,
 * MeetingPoint before the cards are broken, ScatterHalves after it and SendAway at the exit. Cards
 * and envelopes come in as lists matched by index, and these functions keep nothing between calls.
 */
#include "app/lesson/activities/ConnectWordsBoard.h"

#include "TBFramework/common/RandomList.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Instantiate.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

// Needs a first envelope, n of at least 1 and n entries in layout.envelopeX. Copies go under the
// template's parent, so the local positions and scales set below share one frame.
std::vector<LessonAttachArea*> ConnectWordsBoard::Build(LessonAttachArea* first, Envelopes& envelopes, int n,
                                                        const ConnectCardsActivity::Layout& layout) {
    std::vector<LessonAttachArea*> made{first};
    ConnectWordsEnvelope* envelope = envelopes.front().get();
    envelopes.resize(1);
    for (int i = 1; i < n; ++i) {
        made.push_back(engine::Instantiate(first, first->transform()->parent()));
        envelopes.push_back(engine::Instantiate(envelope, envelope->transform()->parent()));
    }
    const float y = envelope->transform()->localPosition().y;
    const float card = layout.cardScale, letter = layout.envelopeScale;
    for (std::size_t i = 0; i < made.size(); ++i) {
        envelopes[i]->transform()->SetLocalPosition({layout.envelopeX[i], y, 0});
        envelopes[i]->transform()->SetLocalScale({letter, letter, letter});
        made[i]->transform()->SetLocalScale({card, card, card});
    }
    return made;
}

void ConnectWordsBoard::MeetingPoint(const Envelopes& envelopes, engine::Vector3& position, engine::Quaternion& rotation) {
    position = envelopes.front()->transform()->position();
    rotation = envelopes.front()->transform()->rotation();
    if (envelopes.size() < 2) return;
    // Four envelopes give indexes 1 and 2; three give 1 twice, which is the middle one itself.
    const auto* a = envelopes[(envelopes.size() - 1) / 2]->transform();
    const auto* b = envelopes[envelopes.size() / 2]->transform();
    position = (a->position() + b->position()) * 0.5f;
    rotation = engine::Quaternion::Slerp(a->rotation(), b->rotation(), 0.5f);
}

void ConnectWordsBoard::ScatterHalves(const std::vector<ConnectWordsCard*>& cards, const Envelopes& envelopes, bool showHorn) {
    std::vector<engine::Transform*> places;
    for (const auto& envelope : envelopes) places.push_back(envelope->transform());
    // Draws do not repeat, so there should be at least as many envelopes as cards.
    TBCommon::RandomList<engine::Transform*> picks(places);
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (showHorn) (*card)->ShowHorn();
        (*card)->FlyToStayPosition(picks.GetAny());
    }
}

void ConnectWordsBoard::SendAway(engine::Transform* board, engine::GameObject* object, HideTeachingBoard hide, bool immediately,
                                 std::function<void()> done) {
    engine::Ref<engine::GameObject> owner(object);
    if (immediately) {
        if (done) done();
        // Here `done` has already run and may have destroyed the object, hence the Ref check.
        DelayInvoker::Invoke(nullptr, [owner, hide] {
            if (hide) hide({});
            if (owner) owner->SetActive(false);
        }, hide ? 0.4f : 0.0f);
        return;
    }
    // The order is strict: slide, deactivate the object, hide the teaching board, and only then
    // call `done`.
    tween::LocalMoveY(board, -11.0f, 0.3f).OnComplete([owner, hide, done = std::move(done)] {
        if (owner) owner->SetActive(false);
        if (hide) {
            hide([done] {
                if (done) done();
            });
        } else if (done) {
            done();
        }
    });
}

}  // namespace TB::QL::Lesson
