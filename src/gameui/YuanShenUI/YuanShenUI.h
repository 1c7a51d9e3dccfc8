#pragma once
// The spirits page of the skill window (page 2). The hero has five spirits; each stands on a
// row of the spirit table (id / 10000 is the kind, the next level is id + 1). The player pours
// the hero's level experience into a spirit (once or all it affords) and breaks through at the
// top of each stage. The server keeps the rows and the poured experience and sends the whole
// list after every change; the page shows the five cells, the selected spirit and the sums.

#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct YuanShenData;

class CYuanShenUI : public panelroot::Life<CYuanShenUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSpirits = 5;
    static constexpr int kTrainOnce = 1;
    static constexpr int kTrainAll = 2;

    struct Spirit {
        int32_t id = 0;
        int64_t exp = 0;
    };

    void init();
    // The next access builds the page again.
    void UnInit();
    bool isInit() const { return m_initialised; }
    void ShowUI(bool show);
    void SetData(pk::GS2U_PlayerSpirits* msg);
    void UpdateInfo();
    void UpdateDes();
    void UpdateSelect(const YuanShenData* row);
    void UpdateTuPo(const YuanShenData* row);
    void UpdatePeiYang(const YuanShenData* row);
    void SendToPeiYangYuanShen(int tag, const YuanShenData* row);
    void SendToTuPoYuanShen(int tag, const YuanShenData* row);

    // The experience poured into the spirit of the row's kind (0 when the list has none).
    int64_t spiritExp(const YuanShenData* row) const;
    // What one press of a train button pours with the hero's experience (0: too little).
    static int64_t trainAmount(int tag, const YuanShenData& row, int64_t heroExp, int64_t spiritExp);

    UI* getRoot() const { return m_root; }
    int getSelectKind() const { return m_selectKind; }
    const Spirit& getSpirit(int i) const { return m_spirits[i]; }
    UI* getCell(int i) const { return i >= 0 && i < kSpirits ? m_cells[i] : nullptr; }

    static void YuanShenUIItemBtnFun(UI* widget, void* data);
    static void YuanShenPeiYangBtnFun(UI* widget, void* data);
    static void YuanShenTuPoBtnFun(UI* widget, void* data);

private:
    CYuanShenUI() = default;

    UI* m_root = nullptr;
    Spirit m_spirits[kSpirits];
    int m_selectKind = 0;
    UI* m_cells[kSpirits] = {};
};

// Shortens a large number as "12.3w" (tens of thousands), whole to 64 bits.
std::string bigNumberToSimple64(int64_t value);
