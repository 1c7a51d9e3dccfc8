#include "gameui/EquipmentMainUI.h"

#include <cstdint>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/Item/ClientItem.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ResolveEquipment.h"

EquipmentMainUI* EquipmentMainUI::instance() {
    static EquipmentMainUI window;
    return &window;
}

void EquipmentMainUI::load() {
    if (m_root) return;
    m_root = UIManager::Instance()->loadUI("player_equip.ui", true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    for (int i = 0; i < 4; ++i) {
        m_tabs[i] = m_root->findUI("EquipTab" + std::to_string(i + 1));
        if (m_tabs[i])
            m_tabs[i]->setEvent(TEventType_TouchEnded, &OnEquipMainTab,
                                reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    }
    if (UI* b = m_root->findUI("EquipClose")) {
        b->setUIEffectType(UIMusicEffect_Close);
        b->setEvent(TEventType_TouchEnded, &OnEquipMainClose, nullptr);
    }
}

void EquipmentMainUI::unload() {
    CResolveEquipment::Instance()->Uninit();
    EquipBagForReslove::instance()->release();
    EquipBagForJBEquip::instance()->release();
    m_root = nullptr;
    for (UI*& t : m_tabs) t = nullptr;
    m_page = EquipPage_Resolve;
}

bool EquipmentMainUI::isShown() const {
    return m_root && m_root->isVisible();
}

void EquipmentMainUI::pressTab(int page) {
    for (int i = 0; i < 4; ++i)
        if (m_tabs[i]) m_tabs[i]->setPressed(i == page);
}

void EquipmentMainUI::showEquipMainUI() {
    if (!m_root) return;
    m_page = EquipPage_Resolve;
    pressTab(EquipPage_Resolve);
    // The strengthen and quality-up pages hide themselves here once they exist.
    EquipChangeUIZOR::instance()->IsShowEquipChangeMainUI(false);
    CResolveEquipment::Instance()->IsShowResolveUI(true);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

void EquipmentMainUI::close() {
    if (!m_root) return;
    CResolveEquipment::Instance()->ClearAllUIData();
    CResolveEquipment::Instance()->IsShowResolveUI(false);
    EquipBagForReslove::instance()->close();
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void EquipmentMainUI::switchPage(int page) {
    if (!m_root || page < EquipPage_Strength || page > EquipPage_Resolve || page == m_page) return;
    m_page = page;
    pressTab(page);
    CResolveEquipment* resolve = CResolveEquipment::Instance();
    if (page == EquipPage_Strength || page == EquipPage_QualityUp) resolve->ClearAllUIData();
    resolve->IsShowResolveUI(page == EquipPage_Resolve);
    // The strengthen and quality-up pages show for their tabs once they exist.
    EquipChangeUIZOR* refine = EquipChangeUIZOR::instance();
    if (page != EquipPage_Refine) refine->ClearAllUIData();
    refine->IsShowEquipChangeMainUI(page == EquipPage_Refine);
    if (page == EquipPage_Refine) {
        refine->stopTargetMachine();
        refine->ShowReineMessage();
    }
}

void OnShowMaterialTips(UI* widget, void*) {
    if (!widget) return;
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData()));
    const eng::Point p = widget->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        id,
        eng::Rect(p.x, p.y, static_cast<float>(widget->getWidth()), static_cast<float>(widget->getHeight())),
        0);
}

void OnEquipMainTab(UI* tab, void* data) {
    if (!tab) return;
    EquipmentMainUI::instance()->switchPage(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void OnEquipMainClose(UI* button, void*) {
    if (button) EquipmentMainUI::instance()->close();
}

// Skeleton: the equipment window's frame, switching and closing come with its own change.
void EquipmentMainUI::Update(float) {}
int EquipmentMainUI::Load() {
    load();
    return m_root ? 1 : 0;
}
void EquipmentMainUI::UnInit() {
    unload();
}
void SetAnimationForPet_Player_Mount(UI*, UI*, UI*, float& centreTime, float& sideTime, int) {
    centreTime = 0.f;
    sideTime = 0.f;
}
void OnBtnShowPlayerEquipZOR(UI*, void*) {}
void OnCloseEquipMainUINotice(UI*, void*) {}
void OnCloseEquipMainUI() {
    EquipmentMainUI::instance()->close();
}
