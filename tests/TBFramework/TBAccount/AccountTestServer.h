#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace TB::Account::testing {

// A loopback account service for the request and manager tests: every GET and POST under
// /cn/ (the China endpoint) and /g/ (the Global one) is recorded and answered with the reply
// set for its path (or "{}" with code 0), with an "Authorization" header when the reply has one.
class AccountTestServer {
public:
    struct Seen {
        std::string method;
        std::string target;
        httplib::Headers headers;
        std::string body;
    };
    struct Reply {
        std::string body = R"({"code":0,"message":"ok"})";
        std::optional<std::string> authorization;
    };

    AccountTestServer() {
        const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Reply reply;
            {
                std::lock_guard lock(_mutex);
                _seen.push_back({req.method, req.target, req.headers, req.body});
                if (auto it = _replies.find(req.path); it != _replies.end()) reply = it->second;
            }
            if (reply.authorization) res.set_header("Authorization", *reply.authorization);
            res.set_content(reply.body, "application/json");
        };
        _http.server().Get(R"(/(cn|g)/.*)", handle);
        _http.server().Post(R"(/(cn|g)/.*)", handle);
        _http.Start();
        _coreData.gameInformationData.regionsEndpoints = {{"Global", _http.Url("/g/")}, {"China", _http.Url("/cn/")}};
        Base::TBBaseUIS::SetCoreDataSource([this] { return &_coreData; });
    }
    ~AccountTestServer() { _http.Stop(); }
    // Points the account requests at this server again, after a fixture set a core data of its own.
    void Use() {
        Base::TBBaseUIS::SetCoreDataSource([this] { return &_coreData; });
    }

    // `path` as the server sees it, for example "/cn/account/login".
    void Answer(const std::string& path, Reply reply) {
        std::lock_guard lock(_mutex);
        _replies[path] = std::move(reply);
    }
    std::vector<Seen> Requests() {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    std::string Url(const std::string& path) const { return _http.Url(path); }

private:
    engine::testing::LoopbackServer _http;
    Base::TBBaseRuntimeCoreData _coreData;
    std::mutex _mutex;  // guards the two below
    std::vector<Seen> _seen;
    std::map<std::string, Reply> _replies;
};

}  // namespace TB::Account::testing
