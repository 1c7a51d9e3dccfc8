#pragma once
// The material source popup: where a lacking quality-up material comes from.
struct ItemData;

class EquipItemGetUI {
public:
    static EquipItemGetUI* Instance();
    void Init();
    void UnInit();
    void isShowMainUI(bool show, const ItemData* item);
};
