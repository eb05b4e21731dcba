#include "TBFramework/TBBase/Build/IBuildEnvironment.h"

#include <array>
#include <utility>

namespace TB::Deploy::BuildEnvironment {
namespace {

using Factory = std::shared_ptr<const IBuildEnvironment> (*)();

#define TB_DEPLOY_BUILD_ENVIRONMENT_FACTORY(name)                                                  \
    std::pair<std::string_view, Factory>{name::ClassName, []() -> std::shared_ptr<const IBuildEnvironment> { \
                                             return std::make_shared<const name>();                 \
                                         }},
constexpr std::array Factories = {TB_DEPLOY_BUILD_ENVIRONMENT_MARKERS(TB_DEPLOY_BUILD_ENVIRONMENT_FACTORY)};
#undef TB_DEPLOY_BUILD_ENVIRONMENT_FACTORY

#define TB_DEPLOY_BUILD_ENVIRONMENT_NAME(name) name::ClassName,
constexpr std::array Names = {TB_DEPLOY_BUILD_ENVIRONMENT_MARKERS(TB_DEPLOY_BUILD_ENVIRONMENT_NAME)};
#undef TB_DEPLOY_BUILD_ENVIRONMENT_NAME

}  // namespace

std::shared_ptr<const IBuildEnvironment> IBuildEnvironment::Create(std::string_view className) {
    for (const auto& [name, factory] : Factories) {
        if (name == className) return factory();
    }
    return nullptr;
}

std::span<const std::string_view> IBuildEnvironment::ClassNames() { return Names; }

}  // namespace TB::Deploy::BuildEnvironment
