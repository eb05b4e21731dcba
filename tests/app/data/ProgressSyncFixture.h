#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameDataBackend.h"
#include "ProgressFixture.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/Task.h"
#include "engine/testing/LoopbackServer.h"

namespace TB::QL {

// The progress fixture with the account module, its facade proxy and the development
// backend's game-data answers on a real loopback server (the test account below, children
// 1001 and 1002). Nobody is signed in until SignIn.
class ProgressSyncFixture : public ProgressFixture {
protected:
    static constexpr const char* UserId = "test-account";
    static constexpr const char* Token = "test-token-secret";

    void SetUp() override {
        ProgressFixture::SetUp();
        Account::TBAccount::CreateInstance().Initialize();
        // The account module goes online once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Account::TBAccount::IsUIReady(); }));
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, Account::TBBaseAccountProxy>("TBBaseAccountProxy");
        Base::TBBaseAccountProxyManager::Instance().Initialize();
        backend = std::make_unique<devbackend::GameDataBackend>(
            devbackend::TestAccount{UserId, Token, {1001, 1002}}, dataPath() / "backend-store");
        backend->Mount(server.server());
        // The account service's refresh answers with the test account's record.
        server.server().Post("/account/refresh", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Account::testing::AnswerText(Account::testing::ProfileOf({UserId, Token, {1001, 1002}})),
                                 "application/json");
        });
        server.Start();
        PointAccountBackendAt(server.Url("/"));
    }

    void TearDown() override {
        server.Stop();
        ProgressFixture::TearDown();
    }

    void PointAccountBackendAt(const std::string& base) {
        coreData.gameInformationData.regionsEndpoints = {{"Global", base}, {"China", base}};
        Base::TBBaseUIS::SetCoreDataSource([this] { return &coreData; });
    }

    void SignIn(int64_t activeKid = 1001) {
        Account::testing::SignIn({UserId, Token, {1001, 1002}, activeKid});
    }

    // Runs frames (with real time for the loopback server) until the task has completed.
    template <class T>
    T Await(const engine::Task<T>& task, double seconds = 10.0) {
        EXPECT_TRUE(StepUntilRealTime([&] { return task.IsCompleted(); }, seconds));
        return task.Result();
    }

    engine::testing::LoopbackServer server;
    std::unique_ptr<devbackend::GameDataBackend> backend;
    Base::TBBaseRuntimeCoreData coreData;
};

}  // namespace TB::QL
