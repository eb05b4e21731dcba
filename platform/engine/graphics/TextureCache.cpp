#include "engine/graphics/TextureCache.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/file/FileReader.h"
#include "engine/text/Utf.h"
#include "engine/threading/WorkerPool.h"

namespace engine {
namespace {

// A missing picture is kept as none, so it is looked for once.
std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& Textures() {
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    return textures;
}

// Pictures registered to be drawn, until they are first asked for.
std::map<std::string, std::function<std::shared_ptr<Texture2D>()>, std::less<>>& Drawings() {
    static std::map<std::string, std::function<std::shared_ptr<Texture2D>()>, std::less<>> drawings;
    return drawings;
}

// A picture decoding ahead on a worker. Whoever changes `state` first decides: a worker that
// finds it claimed leaves it, and Find waits only for one that is running.
struct Ahead {
    enum class State { Queued, Running, Claimed, Done };
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    std::shared_ptr<Texture2D> texture;  // none when the read or the decode failed
};

std::map<std::string, std::shared_ptr<Ahead>, std::less<>>& Aheads() {
    static std::map<std::string, std::shared_ptr<Ahead>, std::less<>> aheads;
    return aheads;
}

// Nothing here logs: a failure is left for Find's own load to report as it always has.
void DecodeOnWorker(const std::shared_ptr<Ahead>& ahead, const std::string& name, const std::filesystem::path& file) {
    {
        std::lock_guard lock(ahead->mutex);
        if (ahead->state != Ahead::State::Queued) return;
        ahead->state = Ahead::State::Running;
    }
    std::shared_ptr<Texture2D> texture;
    std::string bytes;
    if (FileReader::Read(file, bytes)) {
        // As the resource read does, so both ways decode the same bytes.
        if (bytes.starts_with(Utf::ByteOrderMark)) bytes.erase(0, Utf::ByteOrderMark.size());
        auto decoded = std::make_shared<Texture2D>();
        decoded->SetName(name);
        if (decoded->DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, nullptr)) {
            decoded->premultiplied();  // the renderer's copy, made here rather than in the first draw
            texture = std::move(decoded);
        }
    }
    std::lock_guard lock(ahead->mutex);
    ahead->texture = std::move(texture);
    ahead->state = Ahead::State::Done;
    ahead->done.notify_all();
}

// The picture decoded ahead, or none when it was not (still queued, or failed), which the
// caller then loads itself.
std::shared_ptr<Texture2D> TakeAhead(std::string_view name) {
    auto& aheads = Aheads();
    const auto it = aheads.find(name);
    if (it == aheads.end()) return nullptr;
    const std::shared_ptr<Ahead> ahead = it->second;
    aheads.erase(it);
    std::unique_lock lock(ahead->mutex);
    if (ahead->state == Ahead::State::Queued) {
        ahead->state = Ahead::State::Claimed;
        return nullptr;
    }
    ahead->done.wait(lock, [&] { return ahead->state == Ahead::State::Done; });
    return ahead->texture;
}

// A name registered, removed or reset no longer wants what its worker brings.
void DropAhead(std::string_view name) {
    auto& aheads = Aheads();
    const auto it = aheads.find(name);
    if (it == aheads.end()) return;
    {
        std::lock_guard lock(it->second->mutex);
        if (it->second->state == Ahead::State::Queued) it->second->state = Ahead::State::Claimed;
    }
    aheads.erase(it);
}

const StaticStateReset reset("engine::TextureCache", [] { TextureCache::Reset(); });

std::shared_ptr<Texture2D> Load(const std::string& name) {
    std::string error;
    const auto asset = Resources::LoadText(name, &error);
    if (!asset) return nullptr;  // unreadable files are logged by the read; the renderer names missing ones
    auto texture = std::make_shared<Texture2D>();
    texture->SetName(name);
    const std::string& bytes = asset->bytes();
    if (!texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) return nullptr;
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> TextureCache::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& textures = Textures();
    if (const auto it = textures.find(name); it != textures.end()) return it->second;
    auto& drawings = Drawings();
    if (const auto it = drawings.find(name); it != drawings.end()) {
        const auto draw = std::move(it->second);
        std::string key = it->first;
        drawings.erase(it);
        Register(key, draw());
        return textures.find(key)->second;
    }
    std::string key(name);
    auto texture = TakeAhead(key);
    if (!texture) texture = Load(key);
    textures.emplace(std::move(key), texture);
    return texture;
}

void TextureCache::Register(std::string name, std::shared_ptr<Texture2D> texture) {
    DropAhead(name);
    if (const auto it = Drawings().find(name); it != Drawings().end()) Drawings().erase(it);
    if (texture) texture->SetName(name);
    Textures()[std::move(name)] = std::move(texture);
}

void TextureCache::RegisterDrawn(std::string name, std::function<std::shared_ptr<Texture2D>()> draw) {
    Remove(name);
    Drawings()[std::move(name)] = std::move(draw);
}

void TextureCache::Remove(std::string_view name) {
    DropAhead(name);
    if (const auto it = Drawings().find(name); it != Drawings().end()) Drawings().erase(it);
    auto& textures = Textures();
    if (const auto it = textures.find(name); it != textures.end()) textures.erase(it);
}

void TextureCache::DecodeAhead(const std::vector<std::string>& names) {
    auto& aheads = Aheads();
    for (const auto& name : names) {
        if (name.empty() || Textures().contains(name) || Drawings().contains(name) || aheads.contains(name)) continue;
        // A path that is refused, or names no file, is left to Find, which says so as before.
        if (!Resources::IsSafePath(name)) continue;
        std::filesystem::path file = Resources::FindFile(name);
        if (file.empty()) continue;
        auto ahead = std::make_shared<Ahead>();
        aheads.emplace(name, ahead);
        WorkerPool::Shared().Post([ahead, name, file = std::move(file)] { DecodeOnWorker(ahead, name, file); });
    }
}

int TextureCache::decodingAhead() { return static_cast<int>(Aheads().size()); }

void TextureCache::Reset() {
    for (auto& [name, ahead] : Aheads()) {
        std::lock_guard lock(ahead->mutex);
        if (ahead->state == Ahead::State::Queued) ahead->state = Ahead::State::Claimed;
    }
    Aheads().clear();
    Textures().clear();
    Drawings().clear();
}

}  // namespace engine
