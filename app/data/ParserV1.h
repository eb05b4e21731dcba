#pragma once

#include "app/data/ParserBase.h"

namespace TB::QL::DataManagement {

// To version 1: every lesson report gets its generated date, 0.
class ParserV1 : public ParserBase {
public:
    // {"lessonId.*?}: one lesson report object.
    static const TextPattern lessonReportPattern;

protected:
    std::string ProcessData(std::string data) override;
};

}  // namespace TB::QL::DataManagement
