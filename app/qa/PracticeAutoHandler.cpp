#include "app/qa/PracticeAutoHandler.h"

#include "app/activities/Activity.h"

namespace TB::QL::ContentTester {

std::string PracticeAutoHandler::HandlerName(Core::Activity*) { return {}; }

engine::Routine PracticeAutoHandler::Dispatch(Core::Activity*, HandlerFlags&) { return {}; }

}  // namespace TB::QL::ContentTester
