/*
 * Fetches the news button's icon and sticker, from the file cache where possible and otherwise
 * from the network. Both ways end in HandleBytes, which stores the picture and lets
 * CheckCompletion decide whether listeners are told. The two pictures load independently, so
 * either may arrive first.
 */
#include "TBFramework/TBMyCenter/NewsPage/NewsPageDataRequestProcessor.h"

#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"

namespace TB::MyCenter::NewsPage {
namespace {

constexpr const char* LogName = "NewsPageDataRequestProcessor";

std::string FileNameOf(const std::string& url) {
    // "icons/news/a.png" gives "a.png"; an address without a slash is used whole.
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

// Callbacks hold their own share of the flag, so one that answers after destruction reads false
// and returns before touching a member. It is cleared before the requests are stopped, so it
// already holds while they stop.
NewsPageDataRequestProcessor::~NewsPageDataRequestProcessor() {
    *_alive = false;
    for (auto* request : {&_newsPageIconRequest, &_stickerIconRequest}) {
        if (*request) (*request)->StopRequest();
    }
}

void NewsPageDataRequestProcessor::HandleRequestNewsPageIconAndStickerIcon(const TBMyCenterNewsPageSingleData& entry) {
    // A missing icon does not keep the sticker from being fetched, but the sticker alone raises no
    // event.
    if (entry.iconUrl.empty()) {
        TBMyCenterLogger::LogError(LogName, "News Page Icon URL is null, please check backend-data!");
    } else {
        RequestIcon(Slot::Icon, entry.iconUrl);
    }
    if (!entry.stickerEnable) return;
    if (entry.stickerImageUrl.empty()) {
        TBMyCenterLogger::LogError(LogName, "News Page Sticker Icon URL is null, please check backend-data!");
    } else {
        RequestIcon(Slot::Sticker, entry.stickerImageUrl);
    }
}

void NewsPageDataRequestProcessor::RequestIcon(Slot slot, const std::string& url) {
    // This is a reference to the slot's member, so the assignment further down stores the new
    // request where the next call or the destructor can stop it.
    auto& running = Request(slot);
    if (running) running->StopRequest();
    running.reset();
    const std::string fileName = FileNameOf(url);
    auto* cacher = Base::TBBaseCacher::Instance();
    if (cacher->IsCached(ModuleKey, fileName)) {
        TBMyCenterLogger::Log(LogName, "Reading from cache for " + fileName + " Icon image.");
        const bool reading = cacher->ReadFromCache(ModuleKey, fileName, [this, alive = _alive, slot](std::optional<std::string> bytes) {
            if (*alive && bytes) HandleBytes(slot, std::move(*bytes));
        });
        // When the read could not be started, control falls through to the download.
        if (reading) return;
    }
    running = Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(url),
                                         [this, alive = _alive, slot, fileName](Base::TBWebRequest& request) {
                                             request.OnRequestDone.Add(engine::Event<const Base::TBWebRequestResponseData&>::Handler([this, alive, slot, fileName](const Base::TBWebRequestResponseData& response) {
                                                 if (!*alive) return;
                                                 // An empty body counts as a failure, so it is
                                                 // neither cached nor passed on, and the slot keeps
                                                 // what it had.
                                                 if (response.HasError || response.TextData().empty()) {
                                                     TBMyCenterLogger::Log(LogName, fileName + " Icon Request failed with code: " +
                                                                                        std::to_string(response.ResponseCode));
                                                     return;
                                                 }
                                                 TBMyCenterLogger::Log(LogName, fileName + " Icon has been downloaded");
                                                 Base::TBBaseCacher::Instance()->WriteToCache(ModuleKey, fileName, response.TextData());
                                                 HandleBytes(slot, response.TextData());
                                             }));
                                         });
}

void NewsPageDataRequestProcessor::HandleBytes(Slot slot, std::string bytes) {
    if (slot == Slot::Icon) {
        _newsPageIconBytes = std::move(bytes);
        _hasIcon = true;
    } else {
        _stickerIconBytes = std::move(bytes);
    }
    CheckCompletion();
}

void NewsPageDataRequestProcessor::CheckCompletion() {
    // If the sticker comes first, it is stored silently and the icon then raises one event with
    // both. If the icon comes first, it raises an event with the sticker bytes held so far, and
    // the sticker raises a second.
    if (_hasIcon) OnNewsPageIconAndPromptIconRequestComplete.Invoke(_newsPageIconBytes, _stickerIconBytes);
}

}  // namespace TB::MyCenter::NewsPage
