#include "TBFramework/TBBase/Build/IPlan.h"

#include <array>
#include <utility>

namespace TB::Deploy::Plans {
namespace {

using Factory = std::shared_ptr<const IPlan> (*)();

#define TB_DEPLOY_PLAN_FACTORY(name) \
    std::pair<std::string_view, Factory>{name::ClassName, []() -> std::shared_ptr<const IPlan> { return std::make_shared<const name>(); }},
constexpr std::array Factories = {TB_DEPLOY_PLAN_MARKERS(TB_DEPLOY_PLAN_FACTORY)};
#undef TB_DEPLOY_PLAN_FACTORY

#define TB_DEPLOY_PLAN_NAME(name) name::ClassName,
constexpr std::array Names = {TB_DEPLOY_PLAN_MARKERS(TB_DEPLOY_PLAN_NAME)};
#undef TB_DEPLOY_PLAN_NAME

}  // namespace

std::shared_ptr<const IPlan> IPlan::Create(std::string_view className) {
    for (const auto& [name, factory] : Factories) {
        if (name == className) return factory();
    }
    return nullptr;
}

std::span<const std::string_view> IPlan::ClassNames() { return Names; }

}  // namespace TB::Deploy::Plans
