#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "TBFramework/TBBase/Build/MarkerFamily.h"

#include "TBFramework/TBBase/Build/IPlatform.h"

namespace TB::Deploy::Plans {

// A deployment plan: one marker class per channel plus AmazonFreeTime, each named as its plan.
class IPlan {
public:
    virtual ~IPlan() = default;
    virtual std::string_view Name() const = 0;

    // A new marker of the class with exactly this (case-sensitive) name; null when there is none.
    static std::shared_ptr<const IPlan> Create(std::string_view className);
    // Every marker class name, in declaration order.
    static std::span<const std::string_view> ClassNames();
};

#define TB_DEPLOY_PLAN_MARKERS(X) TB_BASE_PLATFORM_MARKERS(X) X(AmazonFreeTime)

#define TB_DEPLOY_DECLARE_PLAN_MARKER(name) TB_DECLARE_MARKER_CLASS(IPlan, name)
TB_DEPLOY_PLAN_MARKERS(TB_DEPLOY_DECLARE_PLAN_MARKER)
#undef TB_DEPLOY_DECLARE_PLAN_MARKER

}  // namespace TB::Deploy::Plans
