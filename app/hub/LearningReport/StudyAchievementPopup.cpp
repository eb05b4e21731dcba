/*
 * Shows the result of a study session and passes taps on the share buttons to callbacks supplied
 * by the opener. RegisterTemplate makes the popup and its card available as prefabs, and the
 * builders wire the parts into the popup's fields. Initialize then fills texts and cards from a
 * kept copy of the parameter and hooks up the share buttons. DoLogic stores the answer callback,
 * and the cancel button answers through it once.
 */
#include "app/hub/LearningReport/StudyAchievementPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/hub/LearningReport/LearningReportPoster.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::LearningReport {

// The colours are opening tags, and both numbers and both units get their own closing tag.
// Negative seconds count as 0, and minutes do not roll over into hours: 3725 s reads as 62 and 5.
std::string StudyAchievementPopup::SessionDurationText(int seconds, const std::string& numberColor, const std::string& textColor) {
    seconds = std::max(seconds, 0);
    return numberColor + std::to_string(seconds / 60) + _colorPostFit + textColor + "分" + _colorPostFit + numberColor +
           std::to_string(seconds % 60) + _colorPostFit + textColor + "秒" + _colorPostFit;
}

// The share comes from the poster's PeerShare, so popup and poster show the same figure: 30 of 120
// characters gives 30 ÷ 240 + 0.5, shown as 62.50%.
std::string StudyAchievementPopup::DescriptionText(int studiedDays, int learnedCount, int totalCount,
                                                   const std::string& numberColor) {
    return "这是在Tobrik坚持学习识字的第" + numberColor + std::to_string(studiedDays) + _colorPostFit + "天，学习了" +
           numberColor + std::to_string(learnedCount) + _colorPostFit + "个汉字，\n超过" + numberColor +
           LearningReportPoster::PeerShare(learnedCount, totalCount) + "%" + _colorPostFit + "的同龄人！";
}

// The parameter must hold a StudyAchievementPopupParam; with another type the texts stay as built
// and the share buttons get no listeners. Cards and listeners are added without clearing earlier
// ones, so call this once per popup.
void StudyAchievementPopup::Initialize(const std::any& param) {
    QLMaskPopupBase::Initialize(param);
    const auto* given = std::any_cast<StudyAchievementPopupParam>(&param);
    if (!given) return;
    // A copy, because the share buttons read it on a tap, long after this call has returned.
    _studyAchievementPopupParam = *given;
    auto& p = _studyAchievementPopupParam;
    // The share is a fraction of the total: a total of none would print "inf%".
    if (p.TotalCharacterCount <= 0) {
        engine::Debug::LogWarning("StudyAchievementPopup: a total of " + std::to_string(p.TotalCharacterCount) +
                                  " characters; the learnt count stands for it");
        // With 5 learnt and a total of 0 the total becomes 5; with none learnt it becomes 1, which
        // keeps the division valid. The share callbacks receive the corrected total too.
        p.TotalCharacterCount = std::max(p.LearnedCharacterCount, 1);
    }
    if (_sessionDurationText) _sessionDurationText->SetText(SessionDurationText(p.SessionDuration, _numberColor, _textColorr));
    if (_descriptionText)
        _descriptionText->SetText(DescriptionText(p.StudiedDays, p.LearnedCharacterCount, p.TotalCharacterCount, _numberColor));
    // An empty address skips the load. The missing template is logged just when there are names to
    // show, and the rest of the popup still works.
    const engine::Prefab* cardTemplate = _characterCardPrefab.empty() ? nullptr : engine::Resources::LoadPrefab(_characterCardPrefab);
    if (!cardTemplate && !p.CharacterNames.empty())
        engine::Debug::LogError("StudyAchievementPopup: the card template " + _characterCardPrefab + " is missing");
    if (cardTemplate && _cardsParent) {
        for (const auto& name : p.CharacterNames) {
            engine::GameObject* card = cardTemplate->Instantiate(_cardsParent.get());
            if (!card) continue;
            auto* t = card->transform();
            // Resets what instantiating under the parent may have changed: scale back to 1 and
            // depth to 0. The place in the row is left to the layout group.
            t->SetLocalScale({1.0f, 1.0f, 1.0f});
            const auto at = t->localPosition();
            t->SetLocalPosition({at.x, at.y, 0.0f});
            // The text is looked for on the first child and nowhere else, so a card template must
            // keep it there.
            if (t->childCount() > 0)
                if (auto* text = t->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()) text->SetText(name);
        }
    }
    // The listeners hold a Ref and test it, so a tap that arrives after the popup is gone does
    // nothing.
    engine::Ref<StudyAchievementPopup> self(this);
    const auto hook = [self](engine::ui::Button* button, bool friends) {
        if (!button) return;
        button->onClick().AddListener(engine::Delegate<void()>(self.get(), [self, friends] {
            if (!self) return;
            const auto& q = self->_studyAchievementPopupParam;
            const auto& share = friends ? q.ShareToFriendCallback : q.ShareToMomentCallback;
            // Both buttons are passed whichever one was tapped, so a callback can change the two
            // together. Without a callback the tap has no effect.
            if (share) share(q, self->_shareToFriendsButton.get(), self->_shareToMomentButton.get());
        }));
    };
    hook(_shareToFriendsButton.get(), true);
    hook(_shareToMomentButton.get(), false);
}

// Until this runs there is no answer callback, and OnCancelButtonTap ignores taps.
void StudyAchievementPopup::DoLogic(std::function<void(bool)> answer) {
    _popupCallback = std::move(answer);
    QLAnalytics::LogStudyResultPopupShow();
}

void StudyAchievementPopup::OnCancelButtonTap() {
    // Before the popup has come in there is nobody to answer: the button stays for a later tap.
    if (!_popupCallback) return;
    if (cancelButton) cancelButton->SetInteractable(false);
    // The member is emptied before the call, so a second tap, or one made from inside the
    // callback, finds nothing to answer.
    if (auto callback = std::exchange(_popupCallback, {})) callback(false);
}

namespace {

using engine::Color;

// Builds the popup with empty duration and description texts; Initialize fills them. The mask, the
// content and the cancel button go into inherited fields.
engine::GameObject* BuildStudyAchievementPopup(engine::Transform* parent) {
    using Common::Popup::QLPopupTemplates;
    const Color ink(0.36f, 0.24f, 0.14f, 1.0f);
    const auto frame = QLPopupTemplates::BuildFrame("StudyAchievementPopup", parent, {1200.0f, 760.0f});
    auto* popup = frame.root->AddComponent<StudyAchievementPopup>();
    popup->_popupMask = frame.mask;
    popup->_popupContent = frame.card.rectTransform();

    frame.card.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -40.0f}).Size({0.0f, 70.0f})
        .AddText("本次学习", 44)
        ->SetColor(ink);
    auto* duration = frame.card.Child("SessionDuration").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f})
                         .Position({0.0f, -115.0f}).Size({0.0f, 80.0f}).AddText("", 56);
    duration->SetColor(ink);
    // SessionDurationText and DescriptionText return colour tags, which would show as plain text
    // without rich text support.
    duration->SetSupportRichText(true);
    auto* description = frame.card.Child("Description").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f})
                            .Position({0.0f, -205.0f}).Size({-120.0f, 130.0f}).AddText("", 34);
    description->SetColor(ink);
    description->SetSupportRichText(true);
    popup->_sessionDurationText = duration;
    popup->_descriptionText = description;

    engine::ui::UINode cards = frame.card.Child("Cards").Position({0.0f, -40.0f}).Size({1080.0f, 150.0f});
    popup->_characterCardPrefab = StudyAchievementPopup::CharacterCardTemplate;
    popup->_cardsParent = cards.gameObject()->transform();
    // The cards stand in a row, centred.
    auto* layout = cards.Add<engine::ui::HorizontalLayoutGroup>();
    // Eight cards 110 wide with seven gaps of 16 take 992 of the row's 1080; nine would need 1118.
    layout->SetSpacing(16.0f);
    layout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);

    popup->_shareToFriendsButton =
        QLPopupTemplates::AddButton(frame.card, "ShareToFriendsButton", "分享给好友", {-200.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    popup->_shareToMomentButton =
        QLPopupTemplates::AddButton(frame.card, "ShareToMomentButton", "分享到朋友圈", {200.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    popup->cancelButton = QLPopupTemplates::AddCloseButton(frame.card, "CloseButton", {1.0f, 1.0f}, {-50.0f, -50.0f});
    return frame.root;
}

// The character text is the card's first child, where Initialize looks for it.
engine::GameObject* BuildCharacterCard(engine::Transform* parent) {
    engine::ui::UINode card(engine::GameObject::CreateUI("CharacterCard", parent));
    card.Size({110.0f, 130.0f});
    card.AddImage(Color(0.99f, 0.86f, 0.55f, 1.0f), Common::Popup::QLPopupTemplates::CardPicture);
    card.Child("Character").Stretch().AddText("", 72)->SetColor(Color(0.36f, 0.24f, 0.14f, 1.0f));
    return card.gameObject();
}

}  // namespace

// Must run before the popup is opened: Initialize loads the card by its address and shows no cards
// when that is not registered.
void StudyAchievementPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(CharacterCardTemplate, &BuildCharacterCard);
    engine::Resources::RegisterPrefab(std::string(Common::Popup::QLPopupManager::TemplateFolder) + "StudyAchievementPopup",
                                      &BuildStudyAchievementPopup);
}

}  // namespace TB::QL::LearningReport
