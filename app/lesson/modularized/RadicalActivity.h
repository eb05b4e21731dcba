#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/data/SVGCharacterData.h"
#include "app/lesson/CharacterCardLoader.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/modularized/RadicalArea.h"
#include "app/lesson/modularized/RadicalItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {

class RadicalItem;

// Rebuild the character from its elements: one piece per element in a shuffled row, one area
// per element at its place inside the character; each piece fits only its own area. A
// character without elements shows whole on its card and the activity finishes at its start.
// Main thread only.
class RadicalActivity : public GeneralAttachActivity {
public:
    RadicalItem* itemReference = nullptr;
    RadicalArea* areaReference = nullptr;
    engine::Transform* areaPosition = nullptr;
    engine::Transform* itemPosition = nullptr;
    CharacterCardLoader* cardLoader = nullptr;
    // Sound names; one is drawn at random each start.
    std::vector<std::string> startVO;
    std::vector<RadicalArea*> radicalAreas;

    RadicalItem* ItemReference() const { return itemReference; }
    RadicalArea* AreaReference() const { return areaReference; }
    const std::vector<RadicalItem*>& Items() const { return _items; }

    engine::Task<void> SetAssets(const Character& shown);
    bool AllowActivity() const;
    void ClearItems();

    bool IsMainActivityProperty() const override { return true; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void DoSkip() override;

private:
    engine::Task<void> GenerateItems();
    engine::Task<void> SetupItemAndArea(RadicalArea* area, RadicalItem* item, std::string strokes);
    void SetupPosition(const std::vector<RadicalArea*>& areas);
    void RandomItemsPotiion(const std::vector<engine::Transform*>& pieces);
    void HideDragItems();
    engine::Routine RadicalStartFlow();
    engine::Routine FinishFlow();

    std::vector<RadicalItem*> _items;
    std::shared_ptr<const SVGCharacter::SVGCharacterData> _characterData;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, itemReference, areaReference, areaPosition, itemPosition, cardLoader, startVO)
};

}  // namespace TB::QL::Lesson::Modularized
