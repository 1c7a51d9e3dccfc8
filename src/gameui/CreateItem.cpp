/*
 * Fills the preview panel with the items from the talisman table and handles the creation request
 * and its answer. init loads the layout and puts one item in each numbered cell; the preview and
 * close buttons then only toggle the root's visibility. The creation button sends a request
 * without touching the panel, and the result comes back later as a tip.
 */
#include "gameui/CreateItem.h"

#include <cstdio>
#include <vector>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/TalismanCfg.h"
#include "gameui/TalismanBaseUI.h"
#include "protocol/player.h"

void CCreateItem::init() {
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI("fabao_yulan.ui");
    if (!m_root) m_root = ui->loadUI("fabao_yulan.ui", true, 0);
    if (!m_root) return;
    std::vector<int> items;
    CTailsmanConfig::Instance()->getCreateItemVec(items);
    // Leaving here keeps m_initialised false. A later init finds the root already registered and
    // doesn't load it twice.
    if (items.empty()) return;
    // Items beyond the layout's cells are not shown.
    for (size_t i = 0; i < items.size(); ++i) {
        char name[40];
        // Cell names count from 1, so items[0] goes to GridBase1.
        std::snprintf(name, sizeof name, "GridBase%zu", i + 1);
        UI* cell = m_root->findUI(name);
        if (!cell) continue;
        CreateGirdIconChild(cell, 65);
        ShowTalismanItemCell(cell, items[i]);
    }
    panelroot::bindTouch(m_root, "button_31", &OnBtnToCloseCreateUI);
    m_initialised = true;
}

void CCreateItem::ShowMainUI(bool show) {
    if (m_root) m_root->setVisible(show);
}

void OnBtnToCreateItem(UI*, void*) {
    pk::U2GS_RequestCreation req;
    req.Send();
}

void OnBtnToPreviewItem(UI*, void*) {
    CCreateItem::instance()->ShowMainUI(true);
}

void OnBtnToCloseCreateUI(UI*, void*) {
    CCreateItem::instance()->ShowMainUI(false);
}

void pk::OnGS2U_CreationResult(pk::GS2U_CreationResult* msg) {
    if (!msg) return;
    // The text number falls as the result rises: 0 gives 3433, 1 gives 3432 and -1 gives 3434.
    MessageTips::instance()->showMessageTips(CText::GetText(3433 - msg->result));
    CTalismanBaseUI::instance()->setFristTag(false);
}
