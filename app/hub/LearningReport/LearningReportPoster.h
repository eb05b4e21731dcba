#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/QLDateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
class Transform;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL::LearningReport {

// The learning-report poster's content: a plain card and a handwriting card per character, the
// date line, the description with the peer share and the QR code. Main thread only.
class LearningReportPoster : public engine::Behaviour {
public:
    static constexpr const char* _numberColor = "<color=#F9772E>";
    static constexpr const char* _numberpostfix = "</color>";

    // Set on the template: the card templates are registered prefab addresses of
    // LearningReportCharacterCard objects.
    std::string _normalCharacterPrefab;
    std::string _writeCharacterPrefab;
    engine::Ref<engine::Transform> _normalCardParent;
    engine::Ref<engine::Transform> _writeCharacterCardParent;
    engine::Ref<engine::ui::RawImage> _qrCode;
    engine::Ref<engine::ui::Text> _dateText;
    engine::Ref<engine::ui::Text> _descriptionText;

    // (learnt ÷ (2 × total) + 0.5) × 100 as "#0.00": 50.00 for none, 100.00 for all. A total of
    // none reads as the learnt count (at least 1).
    static std::string PeerShare(int learnedCount, int totalCount);
    // "2024.1.5\n学习记录".
    static std::string DateText(LocalDateTime date);
    static std::string Description(int studiedDays, int learnedCount, int totalCount);

    // `writingImages` holds the handwriting of the character at the same place; a null entry, or
    // none at all, hides that card's picture. No QR code leaves the QR image as it is.
    void Initialize(const std::vector<std::string>& characters, LocalDateTime date,
                    const std::vector<std::shared_ptr<engine::Texture2D>>& writingImages, int studiedDays,
                    int learnedCount, int totalCount, std::shared_ptr<engine::Texture2D> qrCode);

    // How many handwriting cards show a picture since the last Initialize.
    int ShownWritingImages() const { return _shownWritingImages; }
    // The name the QR code is registered under while the poster lives; empty without one.
    const std::string& QRCodePictureName() const { return _qrCodePictureName; }

protected:
    void OnDestroy() override;

private:
    // Returns how many cards show a picture.
    int LayoutCards(const std::string& prefab, engine::Transform* parent, const std::vector<std::string>& characters,
                    const std::vector<std::shared_ptr<engine::Texture2D>>* writingImages);

    int _shownWritingImages = 0;
    std::string _qrCodePictureName;
};

}  // namespace TB::QL::LearningReport
