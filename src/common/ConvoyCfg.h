#pragma once
// The carriage table and the escort reward rows ("Sheet1" of group "convoy", "guardbonus");
// their rows also serve the gather, tea, guild, mining, weekly loop and holiday tasks.

struct MineExpData {
    int level = 0;
    int bronze_exp = 0, silver_exp = 0, gold_exp = 0, diamond_exp = 0;
};

class ConvoyCfg {
public:
    static ConvoyCfg* Instance();
    // The mining row of a level, or null.
    const MineExpData* getMineExpBylevel(int level) const;
};
