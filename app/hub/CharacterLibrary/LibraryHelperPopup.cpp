/*
 * Maps a library filter, or whether a character is learnt, to the fixed title, body text and voice
 * name of the help popup; nothing is kept between calls, so a fresh HelpData comes back each time.
 */
#include "app/hub/CharacterLibrary/LibraryHelperPopup.h"

namespace TB::QL::CharacterLibrary {

LibraryHelperPopup::HelpData LibraryHelperPopup::GetGridHelpData(Filter filter) {
    switch (filter) {
        case Filter::All:
            return {"全部", "不同颜色的字卡代表着不同的汉字熟练度。可以点击下方对应颜色按钮切换查看。", "QL_VO_CharacterLibrary_01"};
        case Filter::Unlearned:
            return {"未学习", "本页为还未学习的汉字。坚持学习，学习更多汉字吧。", "QL_VO_CharacterLibrary_02"};
        case Filter::Learned:
            return {"已掌握", "本页为已经学过的汉字，多多练习，可以变成熟识字。", "QL_VO_CharacterLibrary_03"};
        case Filter::Mastered:
            return {"已熟识", "本页汉字都已经熟练掌握啦。再接再厉，掌握更多汉字！", "QL_VO_CharacterLibrary_04"};
        case Filter::Warning:
            return {"易错字", "本页汉字在练习和小游戏中犯错较多，要勤加练习哦。", "QL_VO_CharacterLibrary_05"};
        default:
            // A filter without its own case above lands here. The empty last field makes this the
            // one help text without a voice.
            return {"重点字", "学过的文字可以被设置为重点字，重点字在小游戏中出现概率会显著增加。", ""};
    }
}

LibraryHelperPopup::HelpData LibraryHelperPopup::GetCharacterInfoHelpData(bool learned) {
    if (learned)
        return {"文字-已学", "在【练习关】、【复习关】、【小游戏】中正确答题就可以提高文字的熟练度。", "QL_VO_CharacterLibrary_07"};
    return {"文字-未学", "学会汉字后，会解锁熟练度显示和复习选项。", "QL_VO_CharacterLibrary_08"};
}

}  // namespace TB::QL::CharacterLibrary
