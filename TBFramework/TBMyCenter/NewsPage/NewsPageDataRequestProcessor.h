#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBMyCenter/TBMyCenterData.h"
#include "engine/core/Event.h"

namespace TB::Base {
class TBWebRequest;
}

namespace TB::MyCenter::NewsPage {

// The news button's pictures: each fetched once and kept in the file cache (key "TBMyCenter",
// the address's last part as file name). OnNewsPageIconAndPromptIconRequestComplete (icon bytes,
// sticker bytes) follows every picture that arrives once the icon is there, so it may come twice
// for one entry and never without the icon. A new request for a picture stops the one still
// running for it. Main thread only.
class NewsPageDataRequestProcessor {
public:
    static constexpr const char* ModuleKey = "TBMyCenter";

    engine::Event<std::string, std::string> OnNewsPageIconAndPromptIconRequestComplete;

    ~NewsPageDataRequestProcessor();

    void HandleRequestNewsPageIconAndStickerIcon(const TBMyCenterNewsPageSingleData& entry);
    const std::string& IconBytes() const { return _newsPageIconBytes; }
    const std::string& StickerBytes() const { return _stickerIconBytes; }
    bool HasIcon() const { return _hasIcon; }

private:
    enum class Slot { Icon, Sticker };
    void RequestIcon(Slot slot, const std::string& url);
    void HandleBytes(Slot slot, std::string bytes);
    void CheckCompletion();
    std::shared_ptr<Base::TBWebRequest>& Request(Slot slot) { return slot == Slot::Icon ? _newsPageIconRequest : _stickerIconRequest; }

    std::shared_ptr<Base::TBWebRequest> _newsPageIconRequest;
    std::shared_ptr<Base::TBWebRequest> _stickerIconRequest;
    std::string _newsPageIconBytes;
    std::string _stickerIconBytes;
    bool _hasIcon = false;
    // Cache reads still to answer; they are dropped with the processor.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::MyCenter::NewsPage
