#pragma once

#include "app/data/ParserBase.h"

namespace TB::QL::DataManagement {

// To version 1: every lesson report gets its generated date, 0.
class ParserV1 : public ParserBase {
public:
    // {"lessonId.*?}: one lesson report object.
    static const TextPattern lessonReportPattern;

    // Each report object, wherever its text occurs, gets ,"generatedDate":0 before its closing
    // brace, one report after another; in one pass when that gives the same text.
    static std::string AddGeneratedDates(std::string data);
    // The same, always one report after another.
    static std::string AddGeneratedDatesOneByOne(std::string data);

protected:
    std::string ProcessData(std::string data) override;
};

}  // namespace TB::QL::DataManagement
