#pragma once
// The companion-card information window ("ZOR_BSYLMain.ui"): one card of the companion table at
// the level it is presented at, owned or not: look, attributes, power, its base skills (one
// "ZOR_BSYLJN.ui" row each) or the texts of its card combinations, how it is obtained with the
// player's progress, and activation of a card not yet owned. A plain root shown and hidden
// directly. A singleton of the in-game state; main thread only.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;

// A base skill of a card: its skill group and the ambit level that opens it.
struct PetCardSkillData {
    int petDataId = 0;
    int skillGroup = 0;
    int ambitLevel = 0;
};

// One skill row of the card info window.
class CZORSkillItem {
public:
    static constexpr const char* kLayout = "ZOR_BSYLJN.ui";

    CZORSkillItem();
    CZORSkillItem(const CZORSkillItem&) = delete;
    CZORSkillItem& operator=(const CZORSkillItem&) = delete;
    // Nothing without the first skill of the record's group.
    void setData(int index, const PetCardSkillData* record);
    UI* getRoot() const { return root; }
    const PetCardSkillData& getData() const { return data; }

private:
    void init();
    UI* root = nullptr;  // owned by the container it is added to
    PetCardSkillData data;
};

class CZORCardTips : public panelroot::Life<CZORCardTips> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "ZOR_BSYLMain.ui";
    static constexpr int kRowGap = 10;

    virtual ~CZORCardTips();
    void init();
    void unInit();
    void clearRes();
    // show(false, 0) hides it.
    void show(bool show, int petDataId);
    bool isShow() const;
    virtual int getPetDataID() const { return dataId; }
    virtual void setPetDataID(int id) { dataId = id; }
    void loadPetInfo(int petDataId);
    void updateGetWay();
    void showCardGetWay();
    void UpdateDesCribe();
    void SwichPage(int page);
    // The get-way line of a card for the hero's camp and progress, and whether it is met.
    struct GetWay {
        bool known = false;  // false: the line and the buttons keep their state
        bool met = false;
        std::string text;
    };
    GetWay composeGetWay() const;

    UI* getRoot() const { return root; }
    int getShownAmbitLevel() const { return shownAmbit; }
    const std::vector<CZORSkillItem*>& getSkillRows() const { return skillRows; }

    static void CZORCardTipsBtnFun(UI* tab, void* data);

private:
    CZORCardTips() = default;
    void clearSkillRows();

    int dataId = 0;
    bool m_failed = false;  // the layout could not be built: not retried on every access
    UI* root = nullptr;
    UIScrollView* skillPage = nullptr;
    UIScrollView* describePage = nullptr;
    std::vector<CZORSkillItem*> skillRows;
    int shownAmbit = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORCardTips::unInit, panelroot::When::Always>;
};

void onCloseZORCardTips(UI* widget, void* data);
void onActivePet(UI* widget, void* data);
void onCardGetWay(UI* widget, void* data);
