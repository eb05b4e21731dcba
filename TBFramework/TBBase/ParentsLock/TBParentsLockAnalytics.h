#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Base {

// What a parental lock panel reports to analytics: its show, pass, fail and close events, to the
// service of its variant (the engine's analytics for the year-of-birth panel, SensorsData for the
// two China panels). Fire and forget: a callback that is not bound sends nothing.
class TBParentsLockAnalyticsBase {
public:
    static constexpr const char* ParentsLockFailedParameterName = "ParentsLockE_FailedTime";
    using Parameters = Analytics::TBAnalyticsParameters;

    std::function<void(const std::string&)> LogEvent;
    std::function<void(const std::string&, const Parameters&)> LogEventWithParams;

    virtual ~TBParentsLockAnalyticsBase() = default;

    virtual std::string ParentsLockShow() const = 0;
    virtual std::string ParentsLockSuccess() const = 0;
    virtual std::string ParentsLockFail() const = 0;
    virtual std::string ParentsLockClose() const = 0;
    // Binds the callbacks to the engine analytics manager of the analytics module.
    virtual void Init();

    void TriggerAnalyticsShowEvent() { Send(ParentsLockShow()); }
    void TriggerAnalyticsPassEvent() { Send(ParentsLockSuccess()); }
    void TriggerAnalyticsCloseEvent() { Send(ParentsLockClose()); }
    void TriggerAnalyticsFailedEvent() { Send(ParentsLockFail()); }
    virtual void TriggerAnalyticsFailedEvent(const Analytics::TBAnalyticsValue& data);

protected:
    // Panels construct their analytics through Make, so Init runs once the object is whole.
    TBParentsLockAnalyticsBase() = default;
    void Send(const std::string& eventName);
    void Send(const std::string& eventName, const Parameters& parameters);
    void BindToSensorsData();

public:
    template <class T>
    static std::unique_ptr<TBParentsLockAnalyticsBase> Make() {
        auto analytics = std::unique_ptr<TBParentsLockAnalyticsBase>(new T());
        analytics->Init();
        return analytics;
    }
};

class TBParentsLockAnalyticsCnEasy : public TBParentsLockAnalyticsBase {
public:
    static constexpr std::array<unsigned, 4> _failedLevel{0, 3, 6, 9};
    static constexpr std::array<const char*, 5> _failedLevelData{"0", "1-3", "4-6", "7-9", "10+"};
    static constexpr const char* ParentsLockAccessPointParameterName = "ParentsLockE_OpenAccessPoint";
    static constexpr const char* ParentsLockAccessPoint = "ParentLockE_Access";

    std::string ParentsLockShow() const override { return "ParentLockE_Open"; }
    std::string ParentsLockSuccess() const override { return "ParentLockE_Pass"; }
    std::string ParentsLockFail() const override { return "ParentLockE_Failed"; }
    std::string ParentsLockClose() const override { return "ParentLockE_Close"; }
    void Init() override { BindToSensorsData(); }

    // The count of wrong releases goes out as its band: 0, 1-3, 4-6, 7-9 or 10+.
    void TriggerAnalyticsFailedEvent(const Analytics::TBAnalyticsValue& data) override;
    using TBParentsLockAnalyticsBase::TriggerAnalyticsFailedEvent;
    void TriggerAnalyticsAccessEvent(const std::string& accessPoint);
    static const char* Band(unsigned wrongReleases);
};

class TBParentsLockAnalyticsCnHard : public TBParentsLockAnalyticsBase {
public:
    std::string ParentsLockShow() const override { return "ParentLockH_Open"; }
    std::string ParentsLockSuccess() const override { return "ParentLockH_Pass"; }
    std::string ParentsLockFail() const override { return "ParentLockH_Failed"; }
    std::string ParentsLockClose() const override { return "ParentLockH_Close"; }
    void Init() override { BindToSensorsData(); }
};

class TBParentsLockAnalyticsGlobal : public TBParentsLockAnalyticsBase {
public:
    std::string ParentsLockShow() const override { return "Lock_Show"; }
    std::string ParentsLockSuccess() const override { return "Lock_Success"; }
    std::string ParentsLockFail() const override { return "Lock_Fail"; }
    std::string ParentsLockClose() const override { return "Lock_Close"; }
};

}  // namespace TB::Base
