#include "gameui/ZORAchieve/ZORAchieve.h"

// Stubs until the module is built.
CZORChengJiuUI* CZORChengJiuUI::instance() {
    static CZORChengJiuUI s;
    return &s;
}
void CZORChengJiuUI::UnInit() {}
void CZORChengJiuUI::ShowUI(bool) {}
CPetCartCombinationUI* CPetCartCombinationUI::instance() {
    static CPetCartCombinationUI s;
    return &s;
}
void CPetCartCombinationUI::UnInit() {}
void CPetCartCombinationUI::ShowUI(bool) {}
void CPetCartCombinationUI::UpdateInfo() {}
PetCombInfoGSDataYuLan* PetCombInfoGSDataYuLan::instance() {
    static PetCombInfoGSDataYuLan s;
    return &s;
}
void PetCombInfoGSDataYuLan::UnInit() {}
void PetCombInfoGSDataYuLan::ShowUI(bool, int) {}
CPetCartCombinationCfg* CPetCartCombinationCfg::instance() {
    static CPetCartCombinationCfg s;
    return &s;
}
void CPetCartCombinationCfg::GetVecData(int, std::vector<const PetCartCombinationData*>&) const {}
