#pragma once

#include <functional>

#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

class ConnectWordsCard;

// The envelope a connect card waits in: a lid shut or open, a tap that opens it, a wave as its
// hint. Once the cards are out it only marks a place on the row. Main thread only.
class ConnectWordsEnvelope : public engine::Behaviour {
public:
    using TapCallback = std::function<void(ConnectWordsEnvelope*)>;

    engine::Ref<engine::GameObject> closedLid;
    engine::Ref<engine::GameObject> openLid;
    // The wave; among the envelope's children in content.
    engine::Ref<engine::GameObject> waveAnimation;

    Core::TapChecker* GetTapChecker() const { return tapChecker.get(); }
    ConnectWordsCard* Card() const { return card.get(); }
    bool Tapped() const { return tapped; }
    bool CanTap() const { return canTap; }

    void Setup(ConnectWordsCard* heldCard, TapCallback callback);
    void ToggleLid(bool open);
    void ToggleTap(bool on);
    void ToggleHint(bool on);
    void ToggleVisual(bool show, bool withTween, float endScale, float delay, std::function<void()> callback);

protected:
    void OnDestroy() override;

private:
    void HandleTap(const Core::TapInfo& info);

    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<ConnectWordsCard> card;
    TapCallback onTap;
    bool tapped = false;
    bool canTap = false;
    bool subscribed = false;

    ENGINE_FIELDS(closedLid, openLid, waveAnimation)
};

}  // namespace TB::QL::Lesson
