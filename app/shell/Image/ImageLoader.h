#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/Image/ImageDownloader.h"

namespace TB::QL::Core {

// The downloaded pictures of one screen. Each texture it hands out is shown by its name (a
// RawImage's texture) until Clear, which takes them all away: a screen still showing one then
// shows nothing. Main thread only.
class ImageLoader {
public:
    ImageLoader() = default;
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;
    ~ImageLoader();

    void LoadTexture(const std::string& url, ImageDownloader::TextureCallback callback);
    void Clear();
    void ClearLoadedTextures();

private:
    // Seen weakly by the loads still under way: one that ends after the loader is gone hands
    // nothing out, as nobody would take its texture away again.
    struct State {
        std::vector<std::shared_ptr<engine::Texture2D>> loadedTextures;
    };

    ImageDownloader _imageDownloader;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace TB::QL::Core
