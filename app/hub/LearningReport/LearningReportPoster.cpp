/*
 * Fills the poster's template from plain values: two sets of cards, the date, a sentence of
 * figures and the QR code. Initialize lays out the same characters twice through LayoutCards,
 * first without pictures and then with them, and keeps the second count. PeerShare feeds
 * Description, and the QR texture stays registered in the texture cache from Initialize until
 * OnDestroy. Template parts that are not set are skipped.
 */
#include "app/hub/LearningReport/LearningReportPoster.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/hub/LearningReport/LearningReportCharacterCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningReport {

std::string LearningReportPoster::PeerShare(int learnedCount, int totalCount) {
    // A total of none would print "inf%" (or "nan%"): the learnt ones, at least one, stand for it.
    const int total = totalCount > 0 ? totalCount : std::max(learnedCount, 1);
    // Half the learnt fraction is added to a half: 8 of 591 gives 8 / 1182 + 0.5, printed as
    // 50.68. The result runs from 50.00 for none to 100.00 for all; with a total of 0 and 8
    // learnt, the total becomes 8 and the share 100.00.
    const double share = (static_cast<double>(learnedCount) / (2.0 * total) + 0.5) * 100.0;
    return engine::FormatNumber(share, "#0.00");
}

std::string LearningReportPoster::DateText(LocalDateTime date) {
    // year_month_day takes whole days, so the time of day is cut off first.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    // Month and day are not padded: month 3, day 5 prints as 3.5.
    return std::to_string(static_cast<int>(ymd.year())) + "." + std::to_string(static_cast<unsigned>(ymd.month())) + "." +
           std::to_string(static_cast<unsigned>(ymd.day())) + "\n学习记录";
}

std::string LearningReportPoster::Description(int studiedDays, int learnedCount, int totalCount) {
    // Each number is wrapped in the colour prefix and postfix, with the percent sign inside the
    // last pair.
    return std::string("这是在Tobrik坚持识字的第") + _numberColor + std::to_string(studiedDays) + _numberpostfix + "天，学习了" +
           _numberColor + std::to_string(learnedCount) + _numberpostfix + "个汉字，\n超过" + _numberColor +
           PeerShare(learnedCount, totalCount) + "%" + _numberpostfix + "的同龄人！";
}

void LearningReportPoster::Initialize(const std::vector<std::string>& characters, LocalDateTime date,
                                      const std::vector<std::shared_ptr<engine::Texture2D>>& writingImages, int studiedDays,
                                      int learnedCount, int totalCount, std::shared_ptr<engine::Texture2D> qrCode) {
    LayoutCards(_normalCharacterPrefab, _normalCardParent.get(), characters, nullptr);
    _shownWritingImages = LayoutCards(_writeCharacterPrefab, _writeCharacterCardParent.get(), characters, &writingImages);
    if (_dateText) _dateText->SetText(DateText(date));
    if (_descriptionText) _descriptionText->SetText(Description(studiedDays, learnedCount, totalCount));
    if (qrCode && _qrCode) {
        // The instance id keeps two posters alive at once from sharing a name.
        if (_qrCodePictureName.empty()) _qrCodePictureName = "LearningReportPoster/QRCode/" + std::to_string(GetInstanceID());
        engine::TextureCache::Register(_qrCodePictureName, std::move(qrCode));
        _qrCode->SetTexture(_qrCodePictureName);
    }
}

int LearningReportPoster::LayoutCards(const std::string& prefab, engine::Transform* parent,
                                      const std::vector<std::string>& characters,
                                      const std::vector<std::shared_ptr<engine::Texture2D>>* writingImages) {
    if (characters.empty() || !parent) return 0;
    const engine::Prefab* cardTemplate = prefab.empty() ? nullptr : engine::Resources::LoadPrefab(prefab);
    if (!cardTemplate) {
        engine::Debug::LogError("LearningReportPoster: the card template " + prefab + " is missing");
        return 0;
    }
    int shown = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        engine::GameObject* instance = cardTemplate->Instantiate(parent);
        if (!instance) continue;
        auto* t = instance->transform();
        // Scale and depth are reset under the new parent, whatever the template holds; x and y are
        // kept.
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
        const auto at = t->localPosition();
        t->SetLocalPosition({at.x, at.y, 0.0f});
        auto* card = instance->GetComponent<LearningReportCharacterCard>();
        if (!card) {
            engine::Debug::LogError("LearningReportPoster: the card template " + prefab + " has no LearningReportCharacterCard");
            continue;
        }
        card->SetCharacter(characters[i]);
        // A picture list shorter than the characters is allowed; the cards past its end are
        // treated as having none.
        std::shared_ptr<engine::Texture2D> picture =
            writingImages && i < writingImages->size() ? (*writingImages)[i] : nullptr;
        if (picture) {
            card->SetWritingImage(std::move(picture));
            ++shown;
        } else {
            card->HideMask();
        }
    }
    return shown;
}

void LearningReportPoster::OnDestroy() {
    // An empty name means that no code was registered, so there is nothing to give back.
    if (_qrCodePictureName.empty()) return;
    if (_qrCode) _qrCode->SetTexture({});
    engine::TextureCache::Remove(std::exchange(_qrCodePictureName, {}));
}

}  // namespace TB::QL::LearningReport
