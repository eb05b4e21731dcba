/*
 * Shows reading progress as text and as a filled bar; Initialize has to set the total before
 * SetNewEnergy can cap and divide by it.
 */
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningTask {

void GradeReadEnergyStarBoard::Initialize(int totalPageCount) {
    _totalPageCount = totalPageCount;
    SetNewEnergy(1);
}

void GradeReadEnergyStarBoard::SetNewEnergy(int value) {
    // Values past the end stop at the total: 12 of 10 pages shows 10. With no pages, Initialize's
    // 1 becomes 0.
    _currentProgress = std::min(_totalPageCount, value);
    if (_progressText) {
        _progressText->SetText(std::to_string(_currentProgress) + "\n—\n" + std::to_string(_totalPageCount));
    }
    // A book without pages shows an empty bar rather than a division by zero.
    if (_progressBar) {
        _progressBar->SetFillAmount(_totalPageCount > 0 ? static_cast<float>(_currentProgress) / static_cast<float>(_totalPageCount)
                                                        : 0.0f);
    }
}

}  // namespace TB::QL::LearningTask
