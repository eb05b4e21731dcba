#include "app/qa/ChallengeAutoHandler.h"

#include "app/activities/Activity.h"

namespace TB::QL::ContentTester {

std::string ChallengeAutoHandler::HandlerName(Core::Activity*) { return {}; }

engine::Routine ChallengeAutoHandler::Dispatch(Core::Activity*, HandlerFlags&) { return {}; }

}  // namespace TB::QL::ContentTester
