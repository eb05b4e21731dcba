#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Button;
class Graphic;
class InputField;
class RawImage;
class UINode;
}  // namespace engine::ui

namespace TB::QL {
class Character;
}

namespace TB::QL::Cards {

class QRCodeScannerForImage;

// Testers' stand-in for a printed card: a typed character (or its id) is handled as if its
// card had been scanned. Shown in test mode only.
class QATool : public engine::Behaviour {
public:
    engine::ui::Button* button = nullptr;
    engine::ui::InputField* input = nullptr;

    void Setup(std::function<void(const Character&)> callback);
    // The first run of Chinese characters names the character; without one, the first number
    // is its id. Anything else is logged and dropped.
    void CheckInput();

private:
    std::function<void(const Character&)> _buttonCallback;
};

// The scanning screen's camera part: the preview the scanner draws on, the clip area over it
// (the only part of the frame that is decoded) and the testers' QA tool.
class QRCodeUI : public engine::Behaviour {
public:
    struct ClipPercent {
        float xMin = 0.0f, yMin = 0.0f, xMax = 1.0f, yMax = 1.0f;
    };

    engine::ui::RawImage* previewImage = nullptr;
    // A sibling of the preview: both positions are taken in their parent's space.
    engine::ui::Graphic* _clipArea = nullptr;
    QATool* qaTool = nullptr;

    // The preview, the clip area and the hidden QA tool under `parent`.
    static QRCodeUI* Place(const engine::ui::UINode& parent, float previewWidth, float previewHeight, float clipSize);

    void SetupQATool(std::function<void(const Character&)> callback);
    // Both sides of the preview times `factor`.
    void ScalePreviewImage(float factor);
    // The clip area as fractions of the preview, from its bottom-left corner.
    ClipPercent GetCameraClipPercent() const;
};

}  // namespace TB::QL::Cards
