#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettings.h"

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

using engine::ui::UINode;

}  // namespace

void TBAccountUIPanelAccountSettings::HandleText(const std::string& name, const std::string& value) {
    if (name == "AddKidButton") {
        if (auto* add = FindButton("AddKid")) add->gameObject()->SetActive(value == "shown");
        return;
    }
    if (name == "Selected") _selected = value;
    if (name == "Kids" || name == "Selected") return ShowKids();
    TBAccountModelPanel::HandleText(name, value);
}

void TBAccountUIPanelAccountSettings::ShowKids() {
    auto* row = FindPart("Kids");
    auto* account = TBAccount::Instance();
    auto* manager = account ? account->UserAccountManager() : nullptr;
    if (!row || !manager) return;
    auto* transform = row->transform();
    std::vector<engine::GameObject*> old;
    for (int i = 0; i < transform->childCount(); ++i) old.push_back(transform->GetChild(i)->gameObject());
    for (auto* card : old) engine::DestroyImmediate(card);
    const bool portrait = !PanelCanvas() || PanelCanvas()->gameObject()->name() == "Portrait";
    for (const auto& kid : manager->AccountUserData().data.kidProfileDatas) {
        const std::string id = std::to_string(kid.id);
        const bool active = id == _selected;
        UINode card(engine::GameObject::CreateUI("Kid" + id, transform));
        card.Size(portrait ? engine::Vector2(270.0f, 380.0f) : engine::Vector2(320.0f, 240.0f));
        auto* select = card.AddButton("", 30);
        card.Get<engine::ui::Image>()->SetColor(active ? engine::Color(0.85f, 0.95f, 0.86f, 1.0f) : engine::Color(0.97f, 0.95f, 0.9f, 1.0f));
        auto* label = card.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
        label->SetText((kid.name.empty() ? std::string("?") : kid.name) + "\n" + std::to_string(kid.age) + " 岁" +
                       (active ? "\n✓ 当前" : ""));
        label->SetFontSize(40);
        label->SetColor(engine::Color(0.22f, 0.17f, 0.12f, 1.0f));
        engine::Ref<TBAccountUIPanelAccountSettings> self(this);
        select->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self, id] {
            if (self) self->RaiseAction("SelectKid", {id});
        }));
        UINode edit = card.Child("BtnEditKid").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Pivot({1.0f, 1.0f}).Position({-8.0f, -8.0f});
        edit.Size({80.0f, 80.0f});
        auto* pen = edit.AddButton("改", 36);
        edit.Get<engine::ui::Image>()->SetColor(engine::Color(0.16f, 0.55f, 0.3f, 1.0f));
        pen->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self, id] {
            if (self) self->RaiseAction("EditKid", {id});
        }));
    }
}

}  // namespace TB::Account::UI
