#pragma once

#include <string>
#include <string_view>

namespace TB::QL {

// A number written in Chinese words: plain ("一百零一", "负十五", "三点一四") or as an amount of
// money in yuan, jiao and fen ("壹佰圆伍角"). A text it cannot take is logged and gives "数据无效！".
class DigitToChnText {
public:
    static constexpr std::u32string_view chnGenText = U"零一二三四五六七八九";
    static constexpr std::u32string_view chnGenDigit = U"十百千万亿";
    static constexpr std::u32string_view chnRMBText = U"零壹贰叁肆伍陆柒捌玖";
    static constexpr std::u32string_view chnRMBDigit = U"拾佰仟萬億";
    static constexpr std::u32string_view chnRMBUnit = U"角分";

    static std::string Convert(std::string_view strDigit, bool bToRMB);
};

}  // namespace TB::QL
