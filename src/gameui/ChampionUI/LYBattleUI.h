#pragma once
// The LuoYang guard battle page of the arena hub.

class LYBattleUI {
public:
    static LYBattleUI* instance();
    virtual ~LYBattleUI() = default;
    void setvisible(bool visible);
    void unInit();

private:
    LYBattleUI() = default;
};
