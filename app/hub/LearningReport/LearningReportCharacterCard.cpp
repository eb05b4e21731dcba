/*
 * A shown picture lives in the shared texture cache under a name built from the card's instance
 * id, so cards do not overwrite one another's. SetWritingImage registers it, and ReleasePicture,
 * reached from HideMask and OnDestroy, gives it back.
 */
#include "app/hub/LearningReport/LearningReportCharacterCard.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningReport {

void LearningReportCharacterCard::SetCharacter(const std::string& character) {
    if (_characterText) _characterText->SetText(character);
}

void LearningReportCharacterCard::SetWritingImage(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) {
        HideMask();
        return;
    }
    if (!_characterWritingImage) return;
    if (_pictureName.empty()) _pictureName = "LearningReportCharacterCard/" + std::to_string(GetInstanceID());
    engine::TextureCache::Register(_pictureName, std::move(texture));
    _characterWritingImage->SetTexture(_pictureName);
    _characterWritingImage->gameObject()->SetActive(true);
}

void LearningReportCharacterCard::HideMask() {
    if (!_characterWritingImage) return;
    _characterWritingImage->gameObject()->SetActive(false);
    ReleasePicture();
}

void LearningReportCharacterCard::OnDestroy() { ReleasePicture(); }

void LearningReportCharacterCard::ReleasePicture() {
    if (_pictureName.empty()) return;
    // The image lets go of the name before the cache entry is removed; the exchange below empties
    // the name, so a second release does nothing.
    if (_characterWritingImage) _characterWritingImage->SetTexture({});
    engine::TextureCache::Remove(std::exchange(_pictureName, {}));
}

}  // namespace TB::QL::LearningReport
