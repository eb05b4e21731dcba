#pragma once

#include <functional>
#include <vector>

#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/ConnectWordsCard.h"
#include "app/lesson/activities/ConnectWordsEnvelope.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// What the connect activities do alike with their board: the cards and envelopes made from the
// first of each, the halves broken off and scattered onto the envelopes' places, the board sent away.
class ConnectWordsBoard {
public:
    using Envelopes = std::vector<engine::Ref<ConnectWordsEnvelope>>;
    using HideTeachingBoard = std::function<void(std::function<void()>)>;

    // n areas (the first and n - 1 copies under its parent) and as many envelopes, laid out.
    static std::vector<LessonAttachArea*> Build(LessonAttachArea* first, Envelopes& envelopes, int n,
                                                const ConnectCardsActivity::Layout& layout);
    // Envelope 0's place, or the mean of the two middle ones.
    static void MeetingPoint(const Envelopes& envelopes, engine::Vector3& position, engine::Quaternion& rotation);
    // From the last card down, each half to an envelope's place drawn without repeats.
    static void ScatterHalves(const std::vector<ConnectWordsCard*>& cards, const Envelopes& envelopes, bool showHorn);
    // Slides the board down and hides the object (and the teaching board) before `done`; at once
    // (the hiding 0.4 s later) when `immediately`.
    static void SendAway(engine::Transform* board, engine::GameObject* object, HideTeachingBoard hide, bool immediately,
                         std::function<void()> done);
};

}  // namespace TB::QL::Lesson
