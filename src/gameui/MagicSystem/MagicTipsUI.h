#pragma once
// The tips panel of a magic-weapon passive skill or of a magic card.
struct SkillInfo;
struct CMagicCardData;
class UI;

class CMagicTipsUI {
public:
    static CMagicTipsUI* instance();
    void init();
    void unInit();
    void open(SkillInfo* skill, SkillInfo* next);
    void open(CMagicCardData* card, bool golden);
    void close();
};
