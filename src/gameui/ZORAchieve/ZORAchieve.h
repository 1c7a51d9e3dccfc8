#pragma once
// The companion achievements page, the card-combination page and its preview.

#include <vector>

class CZORChengJiuUI {
public:
    static CZORChengJiuUI* instance();
    void UnInit();
    void ShowUI(bool show);
};

class CPetCartCombinationUI {
public:
    static CPetCartCombinationUI* instance();
    void UnInit();
    void ShowUI(bool show);
    void UpdateInfo();
};

class PetCombInfoGSDataYuLan {
public:
    static PetCombInfoGSDataYuLan* instance();
    void UnInit();
    void ShowUI(bool show, int cardDataId);
};

struct PetCartCombinationData;

class CPetCartCombinationCfg {
public:
    static CPetCartCombinationCfg* instance();
    // The combination rows that contain the card; empty when none.
    void GetVecData(int cardDataId, std::vector<const PetCartCombinationData*>& out) const;
};
