#pragma once
// The resolving page of the equipment window ("player_equipFJ.ui"): up to five pieces of
// equipment from the bag broken into the six resolving materials (items 7011 to 7016), with a
// preview band per material and the list of what earlier resolves gave, newest first.

#include <cstdint>
#include <map>
#include <string>

#include "UI/UI/PanelLife.h"

class ClientItem;
class UI;
enum enMSG : int;
namespace pk {
struct ResultEquipDecompose;
}

// One line of the result list: a material and its count, or id 7 for a block separator.
struct ResloveMessge {
    int itemId = 0;
    int count = 0;
};

class CResolveEquipment : public panelroot::Life<CResolveEquipment> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 5;
    static constexpr int kMaterials = 6;
    static constexpr int kFirstMaterial = 7011;
    static constexpr int kSeparator = 7;

    virtual int getSelectCellTag() { return m_selectCell; }
    virtual void setSelectCellTag(int tag) { m_selectCell = tag; }
    virtual int getResolvedMaterialCount() { return m_materialCount; }
    virtual void setResolvedMaterialCount(int count) { m_materialCount = count; }
    virtual bool getResloveOnPage() { return m_onPage; }
    virtual void setResloveOnPage(bool on) { m_onPage = on; }
    virtual bool getisJudge() { return m_judge; }
    virtual void setisJudge(bool on) { m_judge = on; }

    // Builds the page into the equipment window's main widget (nothing without it or when built).
    void init();
    void Uninit();
    // The world's leave forgets the page's widgets, built or not.
    using LeaveStep = panelroot::Step<&CResolveEquipment::Uninit, panelroot::When::Always>;
    void IsShowResolveUI(bool show);
    void IsShowOnceBtn(bool show);
    void ClearAllUIData();
    void SetSelectEquipInfo(ClientItem* item);
    int IsPutItemBySequence(int cell);
    void SetResolvedMaterialText(ClientItem* item, int cell);
    void sendMessageToServer();
    void setResolveMessage(const pk::ResultEquipDecompose* msg);
    void showResloveMessage();

    UI* getRoot() const { return m_root; }
    UI* getSlot(int n) const { return n >= 0 && n < kSlots ? m_slots[n] : nullptr; }
    UI* getMaterial(int m) const { return m >= 0 && m < kMaterials ? m_materials[m] : nullptr; }
    UI* getMaterialText(int m) const { return m >= 0 && m < kMaterials ? m_materialTexts[m] : nullptr; }
    int getPreviewValue(int m) const { return m >= 0 && m < kMaterials ? m_preview[m] : 0; }
    long long getSlotItem(int n) const { return n >= 0 && n < kSlots ? m_slotIds[n] : -1; }
    const std::map<int, ResloveMessge>& getResultList() const { return m_results; }
    // The band text of a preview value (empty for 0 or less).
    static std::string previewText(int value);

private:
    CResolveEquipment();
    bool slotFilled(int n) const { return m_slotIds[n] != -1; }

    int m_selectCell = 0;
    int m_materialCount = 0;
    bool m_onPage = false;
    bool m_judge = false;
    UI* m_root = nullptr;
    UI* m_slots[kSlots] = {};
    UI* m_materials[kMaterials] = {};
    UI* m_materialTexts[kMaterials] = {};
    int32_t m_preview[kMaterials] = {};
    long long m_slotIds[kSlots] = {-1, -1, -1, -1, -1};
    std::map<int, ResloveMessge> m_results;
};

void OnBtnSelectEquipment(UI* slot, void* data);
void OnPutDownLowQualityEquipOnce(UI* button, void* data);
void OnPutDownBlueQualityEquipOnce(UI* button, void* data);
void OnPutDownEquipOnce(UI* button, void* data);
void OnSendToServerBtn(UI* button, void* data);
void OnBtnToJudge(enMSG answer, void* data1, void* data2);
