#pragma once

#include "app/lesson/activities/ConnectWordsCard.h"

namespace TB::QL::Lesson::Challenge {

// The connect-words question's card: the connect card as it is, a type of its own for content.
class ChallengeConnectWordCard : public ConnectWordsCard {
private:
    ENGINE_DERIVED_FIELDS(ConnectWordsCard)
};

}  // namespace TB::QL::Lesson::Challenge
