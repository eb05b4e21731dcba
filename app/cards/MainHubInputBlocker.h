#pragma once

#include <vector>

namespace TB::QL::Cards {

// The cards hub's counted input lock: anything that must keep the hub's taps away while it
// plays takes an anonymous id and gives the same id back. Main thread only.
class MainHubInputBlocker {
public:
    explicit MainHubInputBlocker(int maxNumber);

    // The smallest free id in 0 .. max - 1, now held; -1 and a log line when all are held.
    int AddBlocker();
    // Frees the id when it is held; anything else changes nothing.
    void RemoveBlocker(int id);
    bool IsBlocked() const { return !_blockerList.empty(); }
    void Clear() { _blockerList.clear(); }
    // Held ids in the order they were taken.
    const std::vector<int>& Blockers() const { return _blockerList; }

private:
    int _maxNumber;
    std::vector<int> _blockerList;
};

}  // namespace TB::QL::Cards
