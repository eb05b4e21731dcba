#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace TB::QL::LearningReport {

// One character on the learning-report poster: its text and, on the handwriting cards, the
// picture the child wrote of it. The picture is registered under a name of the card's own while
// the card lives. Main thread only.
class LearningReportCharacterCard : public engine::Behaviour {
public:
    // Set on the template; the plain cards have no writing image.
    engine::Ref<engine::ui::RawImage> _characterWritingImage;
    engine::Ref<engine::ui::Text> _characterText;

    void SetCharacter(const std::string& character);
    // Shows the picture in the writing image; none hides it.
    void SetWritingImage(std::shared_ptr<engine::Texture2D> texture);
    // Hides the writing image.
    void HideMask();

    // The name the picture is registered under; empty while none is shown.
    const std::string& PictureName() const { return _pictureName; }

protected:
    void OnDestroy() override;

private:
    void ReleasePicture();

    std::string _pictureName;
};

}  // namespace TB::QL::LearningReport
