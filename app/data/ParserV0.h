#pragma once

#include "app/data/ParserBase.h"

namespace TB::QL::DataManagement {

// The first file shape: nothing to change.
class ParserV0 : public ParserBase {
protected:
    std::string ProcessData(std::string data) override { return data; }
};

}  // namespace TB::QL::DataManagement
