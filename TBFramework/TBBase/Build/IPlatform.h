#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "TBFramework/TBBase/Build/MarkerFamily.h"

namespace TB::Base::Runtime::Platforms {

// A distribution channel of the build. Each channel is a marker class named exactly as the
// channel; markers carry nothing but their class name, which the channel tests compare.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // The marker's simple class name ("TBPad").
    virtual std::string_view Name() const = 0;

    // A new marker of the class with exactly this (case-sensitive) name; null when there is none.
    static std::shared_ptr<const IPlatform> Create(std::string_view className);
    // Every marker class name, in declaration order.
    static std::span<const std::string_view> ClassNames();
};

// The channel list; the factory table in IPlatform.cpp is built from the same list.
#define TB_BASE_PLATFORM_MARKERS(X)                                                                           \
    X(Amazon) X(B2BWebsite) X(BaiduSEM) X(BuBuGao) X(TBPad) X(Dushulang) X(Google) X(Hachi) X(Huawei)          \
    X(HuaweiKe) X(IOS) X(Jingdongfang) X(KDDI) X(Lenovo) X(Oppo) X(SamsungKids) X(TencentAndroid)             \
    X(TencentIOS) X(Unknown) X(Vivo) X(Xiaobawang) X(Xiaomi)

#define TB_BASE_DECLARE_PLATFORM_MARKER(name) TB_DECLARE_MARKER_CLASS(IPlatform, name)
TB_BASE_PLATFORM_MARKERS(TB_BASE_DECLARE_PLATFORM_MARKER)
#undef TB_BASE_DECLARE_PLATFORM_MARKER

}  // namespace TB::Base::Runtime::Platforms
