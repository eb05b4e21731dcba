#pragma once

#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/activities/ConnectWordsCard.h"
#include "app/lesson/activities/ConnectWordsEnvelope.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson::testing {

// A connect board's templates under `board`: a card whose word half (`half`, a drag) is its only
// item, and an envelope on the row below.
template <class Card>
Card* AddConnectTemplates(engine::GameObject* board, TBCommon::TBDrag2D* half, std::vector<engine::Ref<ConnectWordsEnvelope>>& envelopes) {
    auto* cardObject = engine::GameObject::Create("Card", board->transform());
    cardObject->AddComponent<engine::BoxCollider2D>()->SetSize({3, 2});
    auto* card = cardObject->AddComponent<Card>();
    card->attachPoint = cardObject->transform();
    half->transform()->SetParent(cardObject->transform(), false);
    card->cardToDrag = half;
    card->SetAllowItems({half->gameObject()->AddComponent<LessonDragItem>()}, 1);
    auto* envelope = engine::GameObject::Create("Envelope", board->transform());
    envelope->transform()->SetLocalPosition({0, -3.5f, 0});
    envelopes.push_back(envelope->AddComponent<ConnectWordsEnvelope>());
    return card;
}

}  // namespace TB::QL::Lesson::testing
