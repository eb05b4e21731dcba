/*
 * Loads pictures through the downloader, publishes each texture in the engine's cache under its
 * name, and withdraws those entries when cleared or destroyed.
 */
#include "app/shell/Image/ImageLoader.h"

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace TB::QL::Core {

ImageLoader::~ImageLoader() { Clear(); }

void ImageLoader::LoadTexture(const std::string& url, ImageDownloader::TextureCallback callback) {
    std::weak_ptr<State> state = _state;
    _imageDownloader.DoFetch(url, true, true,
                             [state, callback = std::move(callback)](std::shared_ptr<engine::Texture2D> texture) {
                                 auto owner = state.lock();
                                 if (!owner) return;
                                 // A null texture, the sign of a failed download, skips
                                 // registration but is still recorded and passed on, so the
                                 // requester hears of the failure; this is why ClearLoadedTextures
                                 // tests each entry before using its name.
                                 if (texture) engine::TextureCache::Register(texture->name(), texture);
                                 owner->loadedTextures.push_back(texture);
                                 if (callback) callback(std::move(texture));
                             });
}

void ImageLoader::Clear() { ClearLoadedTextures(); }

void ImageLoader::ClearLoadedTextures() {
    for (const auto& texture : _state->loadedTextures) {
        if (texture) engine::TextureCache::Remove(texture->name());
    }
    _state->loadedTextures.clear();
}

}  // namespace TB::QL::Core
