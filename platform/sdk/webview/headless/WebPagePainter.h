#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace sdk::webview {

// Lays out a page's HTML and CSS and draws it into pixels, as a platform's web view shows a
// page: text in the engine's fonts (CJK text wraps between any two characters), boxes,
// backgrounds, borders, list marks and pictures. Lengths are CSS pixels; the page is drawn at
// `scale` device pixels per CSS pixel and scrolled vertically. Pictures are the caller's to
// fetch (WantedImages, then SetImage); the page lays out anew when one arrives. Stylesheets are
// the page's own <style> elements. Main thread only.
class WebPagePainter {
public:
    WebPagePainter();
    ~WebPagePainter();
    WebPagePainter(const WebPagePainter&) = delete;
    WebPagePainter& operator=(const WebPagePainter&) = delete;

    // Replaces the page. Malformed HTML is read as a browser reads it; nothing is refused.
    void Load(std::string_view html, std::string baseUrl);
    bool HasPage() const;
    // The viewport in device pixels; lays the page out again when it changes.
    void SetViewport(int width, int height, float scale);
    int viewportWidth() const { return _width; }
    int viewportHeight() const { return _height; }
    float scale() const { return _scale; }

    // The page's height in CSS pixels (at least the viewport's).
    int ContentHeight() const;
    float scrollY() const { return _scrollY; }
    // Clamped to the page.
    void ScrollTo(float cssY);
    void ScrollBy(float cssDy) { ScrollTo(_scrollY + cssDy); }
    float MaxScroll() const;

    // Draws the visible part into `pixels` (premultiplied RGBA packed R, G, B, A from the lowest
    // byte, row 0 at the bottom, viewport-sized), over `background` (premultiplied).
    void Paint(std::vector<std::uint32_t>& pixels, std::uint32_t background);
    // The same into a texture, resized to the viewport.
    void Paint(engine::Texture2D& texture, std::uint32_t background);

    // The link under a tap at device pixel (x, y) from the viewport's top-left, as written in the
    // page (unresolved); none off a link.
    std::optional<std::string> LinkAt(int x, int y);

    // Where the first link whose text (trimmed) or address is this stands: its box in device pixels
    // from the viewport's top-left, scrolled (it may lie outside the viewport); none without one.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Box> LinkBox(const std::string& textOrAddress);

    // Pictures the page names that have not been given yet (as written, with the base they are
    // written against).
    struct WantedImage {
        std::string src;
        std::string baseUrl;
    };
    std::vector<WantedImage> TakeWantedImages();
    // Encoded PNG or JPEG bytes for a picture the page names; a picture that does not decode is
    // left out (its box stays empty).
    void SetImage(const std::string& src, const std::vector<std::uint8_t>& bytes);

    // The page's title (its <title>).
    const std::string& title() const;

    struct Container;

private:
    void Relayout();

    std::unique_ptr<Container> _container;
    int _width = 0;
    int _height = 0;
    float _scale = 1.0f;
    float _scrollY = 0;
    bool _laidOut = false;
    // Kept between paints: a page painted each frame of a scroll would otherwise map and clear
    // its two screens of memory afresh every time.
    std::vector<std::uint32_t> _painted;
    std::vector<std::uint8_t> _straight;
};

}  // namespace sdk::webview
