/*
 * Stores a look-player answer and draws it across four pages that share one frame. The network
 * handler fills the stored copies through the setters and then calls show, which selects page 0.
 * From there setPanelLabel makes one page visible and calls the method that redraws it. Touches
 * arrive through the free functions in namespace inspect, which forward to the single instance.
 * The layouts must be built by init before anything can appear, and unInit forgets them again.
 */
#pragma once
// The window that shows another player as the server describes them: worn equipment, titles
// and look (page 0), companion (page 1), mount (page 2) and owned wings (page 3). It only
// displays what the look-player answer brought; the items it shows are its own, never the
// hero's.

#include <map>
#include <memory>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "protocol/player.h"

class UI;
class UIAnimation;

// One owned wing of the inspected player.
struct CheckWingData {
    // Filled from the message's wingId, while the wingId below holds the message's wingType.
    long long wingSerial = 0;
    int wingId = 0;
    int level = 0;
    // Index 0 holds the level of gem 1 and index 9 that of gem 10.
    int gemLevels[10] = {};
    virtual ~CheckWingData() = default;
};

class CCheckPlayerUI
    : public panelroot::Life<CCheckPlayerUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    // Gives LifeAccess access to the private constructor.
    friend struct panelroot::LifeAccess;

public:
    // Includes the terminator, so a name keeps at most 511 bytes.
    static constexpr int kNameBytes = 512;
    static constexpr const char* kWindowLayout = "chakan.ui";

    virtual ~CCheckPlayerUI() = default;

    void init();
    void unInit();
    bool isInit() const { return m_initialised; }
    void show(bool on);
    bool isShow() const;
    void setPanelLabel(int page);
    // The last valid page chosen; closing the window does not reset it.
    int getPage() const { return m_page; }
    void close();

    // The answer, piece by piece.
    void setPropertyValue(std::vector<pk::CharPropertyData>& values);
    void setPetProperty(std::vector<pk::CharPropertyData>& values);
    void setMountProperty(int mountLevel);
    void setEquipProperty(std::vector<pk::ItemInfo>& items);
    void setPetEquipProperty(std::vector<pk::ItemInfo>& items);
    void setMountEquipProperty(std::vector<pk::ItemInfo>& items);
    void setEquipEnhanceInfo(std::vector<pk::PlayerEquipEnhanceInfo>& records);
    void setPlayBaseInfo(pk::LookOtherPlayerBaseInfo& info);
    void setPlayerTitle(std::vector<int> titles);
    void updateWingInfo(std::vector<pk::Wings>& wings);

    // Look-ups over the stored answer (page 0 player, 1 companion, 2 mount).
    const ClientItem* getClientItemData(int page, unsigned slotType) const;
    int getPropertyValueByType(int page, int id) const;
    const pk::PlayerEquipEnhanceInfo* getEquipEnhanceInfo(int slotType) const;
    int getEquipSuitCount(int suitId) const;
    const pk::LookOtherPlayerBaseInfo& getBaseInfo() const { return m_base; }
    const char* getName() const { return m_name; }
    const char* getPetName() const { return m_petName; }
    const char* getGuildName() const { return m_guildName; }
    const std::vector<CheckWingData>& getWings() const { return m_wings; }
    const std::map<int, UI*>& getWingCards() const { return m_wingCards; }
    int getWingHpTotal() const { return m_wingHp; }
    int getWingFightTotal() const { return m_wingFight; }
    int getSelectedWing() const { return m_selectedWing; }

    // Pages.
    void updatePlayerInfo();
    void loadPlayerAniamtion();
    void updatePetInfo();
    void showPetDataUI(bool on);
    void updateMountInfo();
    void setWingData();
    void selectWing(int position);
    void updateWingData(int position);
    void updateWingAnimation(int wingId, int level, int gemGrade);
    void showWingData();

    UI* getRoot() const { return m_root; }
    UI* getPlayerPage() const { return m_playerPage; }
    UI* getPetPage() const { return m_petPage; }
    UI* getMountPage() const { return m_mountPage; }
    UI* getPetSheet() const { return m_petSheet; }
    UI* getWingPage() const { return m_wingPage; }
    UI* getWingSheet() const { return m_wingSheet; }

private:
    CCheckPlayerUI() = default;
    void prepareCell(UI* cell, int tag, int page);
    void fillCell(UI* cell, const ClientItem* item, UI* lock);
    const std::vector<std::unique_ptr<ClientItem>>* itemsOf(int page) const;
    const std::vector<pk::CharPropertyData>* valuesOf(int page) const;
    UIAnimation* newModel(UI* holder);

    // These node pointers are null before init and after unInit, and also when a layout failed to
    // load, so test them before use.
    UI* m_root = nullptr;
    UI* m_playerPage = nullptr;
    UI* m_petPage = nullptr;
    UI* m_mountPage = nullptr;
    UI* m_petSheet = nullptr;
    UI* m_playerSheet = nullptr;
    UI* m_wingPage = nullptr;
    UI* m_wingSheet = nullptr;
    UIAnimation* m_model = nullptr;
    // In all three cell arrays the index equals the cell's tag and the detailedType of the item it
    // shows.
    UI* m_equipCells[10] = {};
    UI* m_petCells[5] = {};
    UI* m_mountCells[4] = {};
    char m_name[kNameBytes] = {};
    char m_petName[kNameBytes] = {};
    char m_guildName[kNameBytes] = {};
    pk::LookOtherPlayerBaseInfo m_base;
    // m_mountValues is worked out from the mount's level; the other two lists are copied from the
    // answer.
    std::vector<pk::CharPropertyData> m_values, m_petValues, m_mountValues;
    std::vector<pk::PlayerEquipEnhanceInfo> m_enhances;
    // These lists own their items, and storing a new answer destroys the old ones.
    std::vector<std::unique_ptr<ClientItem>> m_equips, m_petEquips, m_mountEquips;
    UI* m_suitHolder = nullptr;
    std::vector<CheckWingData> m_wings;
    // The cards are not owned here; unInit empties this map before it removes the children of
    // m_wingList.
    std::map<int, UI*> m_wingCards;
    UI* m_wingList = nullptr;
    int m_wingHp = 0;
    int m_wingFight = 0;
    int m_page = 0;
    // Starts at -1, which is no valid index into m_wings.
    int m_selectedWing = -1;
};

namespace inspect {
// The void* arguments named page, on and position carry small integers, not addresses.
void OnChangePage(UI*, void* page);
void OnClose(UI*, void*);
void OnBtnPlayerEquipItem(UI* cell, void* page);
void onShowPetData(UI*, void* on);
void onClickWing(UI*, void* position);
void onShowWingData(UI*, void*);
}  // namespace inspect
