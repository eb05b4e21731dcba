/*
 * Publishes account configuration texts through the framework's event aggregator and checks the
 * status, login type and profile limit that TBAccountDataManager takes from them. Both tests
 * initialize the manager before they publish, so that it is listening when the text comes. The
 * second test covers the way back: a refetch returns the status to Pending and raises the
 * framework's request event.
 */
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/testing/EngineTest.h"

namespace TB::Account::Core::Data {
namespace {

using Base::EventAggregator::OnAccountReceiveDataEvent;
using Base::EventAggregator::OnDataReFetchRequestedEvent;
using Base::EventAggregator::TBBaseEventAggregator;
using Status = TBAccountDataManager::DataStatusType;

class TBAccountDataManagerTest : public engine::testing::EngineTest {};

TEST_F(TBAccountDataManagerTest, TheBackendSectionDecidesTheStatusAndTheJourney) {
    struct Case {
        std::string text;
        Status status;
        TBAccountData::LoginTypes flow;
        int profileLimit;
    };
    // Text that parses can still be Corrupted: a blank terms address is refused, yet its loginType
    // 1 is read as Email. An absent profileLimit reads as 0.
    const std::vector<Case> cases = {
        {R"({"loginType":2,"urlTermsOfService":"https://tos","profileLimit":3})", Status::Received,
         TBAccountData::LoginTypes::PhoneNumber, 3},
        {R"({"loginType":0,"urlTermsOfService":"https://tos"})", Status::Received, TBAccountData::LoginTypes::None, 0},
        {R"({"loginType":1,"urlTermsOfService":" "})", Status::Corrupted, TBAccountData::LoginTypes::Email, 0},
        {"   ", Status::Corrupted, TBAccountData::LoginTypes::None, 0},
        {"<html>", Status::Corrupted, TBAccountData::LoginTypes::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TBAccountDataManager manager;
        std::vector<Status> statuses;
        // Added before Initialize, so the comparison with a one-element list also rules out any
        // status raised during initialization.
        manager.OnDataStatusChanged.Add([&](Status status) { statuses.push_back(status); });
        manager.Initialize();
        TBBaseEventAggregator::GetEvent<OnAccountReceiveDataEvent>().Publish(c.text);
        EXPECT_EQ(statuses, std::vector<Status>{c.status});
        EXPECT_EQ(manager.DataStatus(), c.status);
        EXPECT_EQ(manager.AccountFlowType(), c.flow);
        EXPECT_EQ(manager.Data().profileLimit, c.profileLimit);
    }
}

TEST_F(TBAccountDataManagerTest, AReFetchGoesBackToPendingAndAsksTheFramework) {
    TBAccountDataManager manager;
    manager.Initialize();
    int asked = 0;
    TBBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Subscribe([&] { ++asked; });
    // An empty text makes the status Corrupted first, so the Pending checked below can only come
    // from the refetch.
    TBBaseEventAggregator::GetEvent<OnAccountReceiveDataEvent>().Publish("");
    ASSERT_EQ(manager.DataStatus(), Status::Corrupted);
    manager.TryToReFetchData();
    EXPECT_EQ(manager.DataStatus(), Status::Pending);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace TB::Account::Core::Data
