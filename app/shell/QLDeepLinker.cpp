#include "app/shell/QLDeepLinker.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

std::vector<QLDeepLinker::Handler>& List() {
    static std::vector<QLDeepLinker::Handler> handlers;
    static const engine::StaticStateReset reset("TB::QL::QLDeepLinker", [] { List().clear(); });
    return handlers;
}

}  // namespace

void QLDeepLinker::AddHandler(const Handler& handler) {
    if (handler) List().push_back(handler);
}

void QLDeepLinker::RemoveHandler(const Handler& handler) {
    auto& list = List();
    if (auto it = std::find(list.begin(), list.end(), handler); it != list.end()) list.erase(it);
}

const std::vector<QLDeepLinker::Handler>& QLDeepLinker::Handlers() { return List(); }

}  // namespace TB::QL
