// The outside records of the privacy gate, the parental lock and the sound system: the privacy
// answer, the lock's backend section, the formula table (CSV) and the sound records. The first
// byte picks which; every input is read or refused, without a crash.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockDataManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockFormula.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyData.h"
#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "engine/text/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    if (size == 0) return 0;
    const std::string text(quillora::fuzz::Text(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0: {
            TB::Base::TBPrivacyPolicyDataFetcherResponse answer;
            (void)engine::Json::FromJson(text, answer);
            break;
        }
        case 1: {
            TB::Base::TBParentsLockDataManager manager;
            manager.OnDataReceived(text);
            (void)manager.IsEasyModeEnabled("Store");
            break;
        }
        case 2: {
            for (const auto& row : TB::Base::TBParentsLockFormulasReader::ReadCsv(text)) {
                for (const auto& cell : row) {
                    if (auto formula = TB::Base::TBParentsLockFormulasReader::GetFormula(cell)) {
                        Require(formula->IsValidFormula, "a formula given out is valid");
                        (void)formula->GetResult();
                    }
                }
            }
            break;
        }
        default: {
            TBCommon::SoundInfoData info;
            (void)engine::Json::FromJson(text, info);
            TBCommon::SoundListData list;
            (void)engine::Json::FromJson(text, list);
            break;
        }
    }
    return 0;
}
