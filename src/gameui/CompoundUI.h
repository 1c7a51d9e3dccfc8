#pragma once
// The crafting window: the recipe browser and search, the recipe panel and the making.
class CompoundUI {
public:
    static CompoundUI* Instance();
    void initCompoundUI();
    void Open(bool open);
    void updateItemByLockStatus(int madeItemId);
    void updateCompoundLevelAndExpInfo();
    void playEffect();
    void release();
};
