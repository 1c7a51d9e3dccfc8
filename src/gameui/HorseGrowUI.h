#pragma once
// The mount window: growth by stars and bless value, the rank preview, the extra models
// ("transformations"), the mount skill page (CMountSkill) and the four feed groups; and the
// keeper of the mount level and of the mount's worn equipment (slot types 0 to 4, a copy per
// slot) that the item, tooltip, equipment and inspection code read. Mount records keep the
// pages current whether the window is open or not. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "game/Item/FightPointState.h"
#include "protocol/player_fwd.h"

class UI;

enum HorseGrowPanel_Type {
    HorseGrowPanel_Grow = 0,
    HorseGrowPanel_Preview = 1,
    HorseGrowPanel_Transformation = 2,
    HorseGrowPanel_Skill = 3,
    HorseGrowPanel_Feed = 4,
    HorseGrowPanel_Count = 5,
};

// One cell of the transformation list: a head icon and a selection frame.
class CHorseIcon {
public:
    CHorseIcon() { init(); }
    void init();
    void setData(int index, int modelId);
    void setSelect(bool selected);
    UI* getUI() const { return m_ui; }
    int getModelId() const { return m_modelId; }

private:
    UI* m_ui = nullptr;  // belongs to the list it is added to
    int m_modelId = 0;
};

// Built again once the UI manager holds another root under its file; its widgets are then forgotten
// without a release.
class CHorseGrowUI : public panelroot::Life<CHorseGrowUI, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlotCount = FightPointState::kMountSlots;
    static constexpr int kDrawnSlots = 4;
    static constexpr int kFreeGrowBuff = 5045;
    static constexpr int kMoneyWayItem = 5034;
    static constexpr int kHelpText = 1890;

    // One extra model of the mount: a mount level and its expiry (seconds of 1970 UTC, 0 never).
    struct ExModel {
        int modelId = 0;
        int64_t expiry = 0;
    };

    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    ~CHorseGrowUI();

    void init();
    void unInit();
    bool isInit() const { return m_initialised; }
    bool isShown() const { return m_shown; }
    UI* getRoot() const { return m_root; }
    UI* getPage(HorseGrowPanel_Type page) const;

    void Show(bool open);
    void ShowPanel(HorseGrowPanel_Type page);
    // A mount record: id, level and bless value, then every page redraws.
    void Update(const pk::mountInfo& record);
    void Update(pk::mountInfo* record) {
        if (record) Update(*record);
    }
    // The success effect's per-frame step.
    void Update(float dt);
    void UpdateMoney();
    void UpdateItem();
    void UpdateStar();
    void PlayStarAnim();
    void UpdateData();
    void UpdateAnimation();
    void UpdateProgress(int bless);
    bool CanGrow();
    void HorseMessgeTips(int code);
    void sendGrow(bool automatic);

    int getHorseLevel() const { return m_horseLevel; }
    void setHorseLevel(int level) { m_horseLevel = level; }
    long long getHorseID() const { return m_horseId; }
    int getPreviousLevel() const { return m_previousLevel; }
    UI* getItemNumUI() const;
    UI* getItemNoEnoughUI() const;
    float getSuccessDuration() const { return m_successDuration; }

    virtual int getfightingNum() const { return m_fightingNum; }
    virtual void setfightingNum(int v) { m_fightingNum = v; }
    virtual int getBlessValue() const { return m_blessValue; }
    virtual void setBlessValue(int v) { m_blessValue = v; }
    virtual int getClickIndex() const { return m_clickIndex; }
    virtual void setClickIndex(int v) { m_clickIndex = v; }
    virtual int getMountShowIndex() const { return m_mountShowIndex; }
    virtual void setMountShowIndex(int v) { m_mountShowIndex = v; }

    // ---- preview and transformation ----
    void LoadPreviewPanel();
    void SetPreviewList();
    void SetPreviewInfo(int rank);
    void LoadTransformation();
    void updateTransformation();
    void selectTransformation(int modelId);
    int getSelectTransformationID() const { return m_selectTransformation; }
    const std::vector<ExModel>& getExModels() const { return m_exModels; }
    const std::vector<CHorseIcon*>& getTransformationIcons() const { return m_icons; }
    void sendTransformation(int modelId);

    // ---- feeding ----
    // The feed group of a rank: 1 to 4, 0 for a rank without one.
    static int feedGroupOfRank(int rank);
    void LoadFeedPanel();
    void SetMountFeedInfo(int value);
    int getMountFeedInfo(int group) const;
    void UpdateFeedUI();
    void UpdateAbiInfo();
    static void setAbiInfo(UI* widget, int value, bool percent);
    void UpdateMountAnim();
    void lookFeedRank(bool up);

    // ---- worn equipment and fight points ----
    void SetHorseEquipments(const ClientItem* item);
    // Null when the slot is empty or the type is 5 or more.
    ClientItem* getMonutEquipInfoByType(int slotType);
    void DeleteMountEquipByType(int slotType);
    void onChangeEquipedSel(int slotType, UI* anchor);
    void SetSelectEquipType(int slotType) { m_selectEquip = slotType; }
    int getSelectEquipType() const { return m_selectEquip; }
    void LoadMountEquipUI();
    void UpdateMountEquipUI();
    void SetSFXPutOnEquip(int slotType);
    void updatePutOn(float dt);
    float getPutOnDuration() const { return m_putOnDuration; }
    int CaculateMountPoint() const;
    void updateMountFightingCapacity();
    // Forgets the worn equipment and the level (a new game entry).
    void clear() {
        equips().clear();
        m_horseLevel = 0;
    }

private:
    CHorseGrowUI() = default;
    void LoadUpgradePanel();
    // Forgets every widget, keeping the mount's data.
    void forgetWidgets();
    bool rootGone() const;
    void dropGoneRoot() { forgetWidgets(); }

    int m_fightingNum = 0;
    int m_blessValue = 0;
    int m_clickIndex = 0;
    int m_mountShowIndex = 0;
    bool m_shown = false;
    UI* m_root = nullptr;
    int m_horseLevel = 0;
    int m_previousLevel = 0;
    long long m_horseId = 0;
    // The worn pieces are the fight-point model's (game/Item/FightPointState.h).
    static std::map<int, ClientItem>& equips() { return FightPointState::get().mountEquips(); }
    int m_selectEquip = -1;
    UI* m_slots[kDrawnSlots] = {};
    UI* m_pages[HorseGrowPanel_Count] = {};
    UI* m_effectCells[3] = {};
    float m_successDuration = 0.f;
    float m_successElapsed = 0.f;
    UI* m_putOnSlot = nullptr;
    float m_putOnDuration = 0.f;
    float m_putOnElapsed = 0.f;
    int m_selectTransformation = -1;
    std::vector<CHorseIcon*> m_icons;
    std::vector<ExModel> m_exModels;
    std::map<int, int> m_feeds;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CHorseGrowUI::updatePutOn>;
    using ScreenFrameStep = panelroot::Step<panelroot::frameMethod(&CHorseGrowUI::Update)>;
    using LeaveStep = panelroot::Step<&CHorseGrowUI::unInit, panelroot::When::Always>;
};
