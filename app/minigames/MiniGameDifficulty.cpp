/*
 * Validates difficulty settings: the rounds of a level have to add up to whole stars, and an asset
 * has to configure each game type once, with as many progress levels as difficulty levels.
 */
#include "app/minigames/MiniGameDifficulty.h"

#include <cmath>

#include "engine/diagnostics/Debug.h"

namespace TB::QL {

float RoundDifficultyConfig::GetRoundProgress() {
    if (RoundPerStar > 0) return 1.0f / static_cast<float>(RoundPerStar);
    // The mended value is written back, so the check changes the record it reads.
    RoundPerStar = 1;
    return 1.0f;
}

bool MiniGameDifficultyLevel::CheckData() {
    float sum = 0.0f;
    for (auto& round : RoundList) sum += round.GetRoundProgress();
    // Rounds with RoundPerStar 2 and 3 sum to about 0.833, which is 0.167 off the nearest integer
    // and fails. Three rounds of 3 pass, since the tolerance absorbs float rounding.
    const float fraction = sum - std::round(sum);
    if (std::abs(fraction) > 1e-4f) {
        engine::Debug::LogError("Sum of RoundPerStar is not an integer! 回合/星数的和不是整数!");
        return false;
    }
    return true;
}

int MiniGameDifficultyScriptObject::checkData() const {
    engine::Debug::Log("检查小游戏难度配置...");
    int errors = 0;
    for (size_t j = 0; j < ConfigList.size(); ++j) {
        const auto& config = ConfigList[j];
        // Compares with earlier entries only and stops at the first match, so three records of one
        // type count as two errors.
        for (size_t k = 0; k < j; ++k) {
            if (ConfigList[k].GameType != config.GameType) continue;
            engine::Debug::LogError(std::string("有重复的游戏类型配置: ") + ToString(config.GameType) + ", index = " +
                                    std::to_string(j) + " -- " + std::to_string(k));
            ++errors;
            break;
        }
        if (config.DifficultyProgress.ProgressLevelList.size() != config.LevelList.size()) {
            engine::Debug::LogError("难度等级数量不匹配, Index = " + std::to_string(j) + ", GameType = " + ToString(config.GameType));
            ++errors;
        }
    }
    const std::string summary = "检查完成, 错误数 " + std::to_string(errors);
    if (errors > 0) {
        engine::Debug::LogError(summary);
    } else {
        engine::Debug::Log(summary);
    }
    return errors;
}

}  // namespace TB::QL
