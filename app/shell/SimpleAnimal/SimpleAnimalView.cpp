#include "app/shell/SimpleAnimal/SimpleAnimalView.h"

#include "engine/graphics/SpriteRenderer.h"

namespace TB::QL::SimpleAnimal {

const char* ToString(SimpleAnimalType type) {
    static constexpr const char* names[] = {"Kesh", "Vandel", "Prisa", "Tunn", "Loka", "Gaspo", "Dru", "Wess", "Quen"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 9 ? names[index] : "";
}

std::string SimpleAnimalView::CheerVoice(SimpleAnimalType type) {
    const std::string name = ToString(type);
    return name.empty() ? std::string() : "QL_VO_Role_" + name + "_Aha";
}

namespace {
void Assign(engine::Ref<engine::SpriteRenderer>& renderer, const std::string& picture) {
    if (renderer) renderer->SetSprite(picture);
}
void Assign(std::vector<engine::Ref<engine::SpriteRenderer>>& renderers, const std::string& picture) {
    for (auto& renderer : renderers) Assign(renderer, picture);
}
}  // namespace

void SimpleAnimalView::Initialize(const SimpleAnimalCharacterVisualData& character, const SimpleAnimalClothesVisualData& clothes) {
    _characterData = character;
    Assign(_face, character.Face);
    Assign(_arms, character.Arm);
    Assign(_body, character.Body);
    Assign(_legs, character.Leg);
    Assign(_topBackground, clothes.TopBackground);
    Assign(_topForeground, clothes.TopForeground);
    Assign(_topArms, clothes.TopArm);
    Assign(_bottomBackground, clothes.BottomBackground);
    Assign(_bottomForeground, clothes.BottomForeground);
    Assign(_bottomLegs, clothes.BottomLeg);
}

}  // namespace TB::QL::SimpleAnimal
