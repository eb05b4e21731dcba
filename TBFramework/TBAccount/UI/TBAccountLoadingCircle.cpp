#include "TBFramework/TBAccount/UI/TBAccountLoadingCircle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace TB::Account {

void TBAccountLoadingCircle::OnEnable() {
    if (_autoPlay) Play();
}

void TBAccountLoadingCircle::OnDestroy() { StopAllCoroutines(); }

void TBAccountLoadingCircle::Play() {
    if (_playing) return;
    _playing = true;  // first: activating the object enables it, and OnEnable plays
    gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Spin());
}

void TBAccountLoadingCircle::Stop() {
    if (!_playing) return;
    _playing = false;
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

engine::Routine TBAccountLoadingCircle::Spin() {
    while (true) {
        for (auto& image : _images)
            if (auto* graphic = image.get()) {
                auto color = graphic->color();
                color.r = Color.r;
                color.g = Color.g;
                color.b = Color.b;
                graphic->SetColor(color);
            }
        if (_images.size() > 1) {
            const auto last = _images.back() ? _images.back()->color() : Color;
            for (size_t i = _images.size() - 1; i > 0; --i)
                if (_images[i] && _images[i - 1]) _images[i]->SetColor(_images[i - 1]->color());
            if (_images.front()) _images.front()->SetColor(last);
        }
        co_await engine::WaitForSeconds(Framerate);
    }
}

}  // namespace TB::Account
