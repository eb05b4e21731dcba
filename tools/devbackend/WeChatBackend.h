#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace devbackend {

// The WeChat user backend the configuration's wechatData names:
//   GET  /wechat/campaign/                      the backend configuration (Backend/config.json) with a
//                                               follow campaign in its wechatData (wechat-campaign.json):
//                                               a configuration URL for runs that want the follow popup
//   GET  /wechat/popup.png                      the follow popup's picture (content/Backend)
//   GET  /wechat/user?openId=…&bundleId=…       the follow record: {"openID","isFollowing","initialFollowDate"}
//   POST /wechat/subscribe/oneTimeMessage       a one-time subscription ({"bundleId","openId","templateId",
//                                               "url","platform"}); the open id follows from then on;
//                                               answers {"data":true,"code":0,"message":"ok"}
// An unknown open id does not follow. Open ids are never printed. Threads: the handlers share the
// follow records under a mutex.
class WeChatBackend {
public:
    static constexpr const char* Prefix = "/wechat";

    explicit WeChatBackend(std::filesystem::path backendFolder) : _folder(std::move(backendFolder)) {}

    void Mount(httplib::Server& server);

    // The answer bodies, for tests. `self` is the backend's own address.
    std::string CampaignConfiguration(const std::string& self) const;
    std::string FollowRecord(const std::string& openId);
    // Empty when the body is not a subscription with an open id.
    std::string Subscribe(const std::string& body);

private:
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::string, std::string> _followedSince;  // open id -> UTC date
};

}  // namespace devbackend
