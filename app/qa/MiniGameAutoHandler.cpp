#include "app/qa/MiniGameAutoHandler.h"

#include "app/activities/Activity.h"

namespace TB::QL::ContentTester {

std::string MiniGameAutoHandler::HandlerName(Core::Activity*) { return {}; }

engine::Routine MiniGameAutoHandler::Dispatch(Core::Activity*) { return {}; }

}  // namespace TB::QL::ContentTester
