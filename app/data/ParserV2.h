#pragma once

#include "app/data/ParserBase.h"

namespace TB::QL::DataManagement {

// To version 2: daily-task names become their numbers, and the mini-game score object becomes
// the two parallel lists.
class ParserV2 : public ParserBase {
public:
    static void ParseDailyTaskEnumName(std::string& data);
    static void ParseMinigameScore(std::string& data);

protected:
    std::string ProcessData(std::string data) override;
};

}  // namespace TB::QL::DataManagement
