#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "gameui/EquipSuitAbiUI.h"
#include "gameui/PlayerEquipAtrUI.h"

UI* CPlayerEquipAtrUI::equipPage() {
    // The page is loaded into the root's holder, not onto the root itself.
    UI* root = UIManager::Instance()->findUI("EquipUI.ui");
    return panelroot::child(panelroot::child(root, "null1"), "EquipUI_list.ui");
}

EquipSuitAbiUI* CPlayerEquipAtrUI::getSuitUI(int kind) const {
    auto it = m_suitTips.find(kind);
    return it == m_suitTips.end() ? nullptr : it->second;
}

void CPlayerEquipAtrUI::SwithShowEquipAbi(int kind) {
    if (m_suitTips.count(kind)) return;
    const bool known = kind == EquipAbiAddType_Suit || kind == EquipAbiAddType_Strengthen;
    auto* tip = new EquipSuitAbiUI();
    // A tip of another kind is shown as its layout stands, unfilled.
    if (known) tip->setUIData(static_cast<EquipAbiAddType>(kind));
    if (UI* root = tip->getRoot()) {
        root->setVisible(true);
        // A panel of its own inside the page: the page's texts are drawn before the tip's
        // pictures, not over them.
        root->setLevel(0);
        if (UI* page = equipPage()) page->addChild(root);
    }
    m_suitTips[kind] = tip;
    // The second tip opens below the first one.
    EquipSuitAbiUI* other = known ? getSuitUI(1 - kind) : nullptr;
    if (other && other->getPlacement() != 2 && tip->getRoot()) {
        UI* root = tip->getRoot();
        root->setPosition(root->getPosition().x,
                          root->getPosition().y - static_cast<float>(root->getHeight()));
        tip->setPlacement(2);
    }
}

void CPlayerEquipAtrUI::DeleteCurrentSuitUI(int kind) {
    auto it = m_suitTips.find(kind);
    if (it == m_suitTips.end()) return;
    EquipSuitAbiUI* tip = it->second;
    m_suitTips.erase(it);
    if (UI* root = tip->getRoot()) root->setVisible(false);
    delete tip;  // takes its root off the page
}

void CPlayerEquipAtrUI::ClearAllSuitUIData() {
    while (!m_suitTips.empty()) DeleteCurrentSuitUI(m_suitTips.begin()->first);
}

void onBtnShowEquipAbi(UI*, void* kind) {
    CPlayerEquipAtrUI::object().SwithShowEquipAbi(static_cast<int>(reinterpret_cast<intptr_t>(kind)));
}

void onBtnCloseEquipSuitUI(UI*, void* kind) {
    CPlayerEquipAtrUI::object().DeleteCurrentSuitUI(static_cast<int>(reinterpret_cast<intptr_t>(kind)));
}
