#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataSessionInfo.h"
#include "engine/core/Event.h"

namespace TB::Account::Core::Data {

// The account module's configuration from the backend: the "accountData" text of the backend
// configuration, published by the framework as OnAccountReceiveDataEvent, turned into
// TBAccountData, checked, and its login type kept as the account flow type that picks the China,
// Global or offline journey. The status says how far it came. Main thread only.
class TBAccountDataManager {
public:
    static constexpr const char* ClassName = "TBAccountDataManager";

    enum class DataStatusType { Pending = 1, Received = 2, Corrupted = 3, Failed = 4 };

    // On every assignment of the status, also when it stays the same.
    engine::Event<DataStatusType> OnDataStatusChanged;

    TBAccountDataManager();
    ~TBAccountDataManager();
    TBAccountDataManager(const TBAccountDataManager&) = delete;
    TBAccountDataManager& operator=(const TBAccountDataManager&) = delete;

    void Initialize();
    void OnDataReceived(const std::string& text);
    // Back to Pending; asks the framework to fetch the backend configuration again.
    void TryToReFetchData();
    // Only a missing terms-of-service address makes the record invalid.
    static bool ValidateData(const TBAccountData& data);

    DataStatusType DataStatus() const { return _dataStatus; }
    const TBAccountData& Data() const { return _data; }
    TBAccountData::LoginTypes AccountFlowType() const { return _accountFlowType; }
    const TBAccountDataSessionInfo* SessionInfo() const { return _sessionInfo.get(); }

private:
    void SetDataStatus(DataStatusType status);
    void SendCorruptionReport();

    DataStatusType _dataStatus = DataStatusType::Pending;
    TBAccountData _data;
    TBAccountData::LoginTypes _accountFlowType = TBAccountData::LoginTypes::None;
    std::unique_ptr<TBAccountDataSessionInfo> _sessionInfo;
    std::string _receivedText;
    std::string _corruptReason;
    bool _subscribed = false;
};

const char* ToString(TBAccountDataManager::DataStatusType status);

}  // namespace TB::Account::Core::Data
