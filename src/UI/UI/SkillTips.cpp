/*
 * Fills one shared tooltip panel from a skill record and shows it level with the middle of the
 * window. The panel's widgets are looked up by name in init, which instance() runs while m_bIsInit
 * is false; after that only their texts and picture change. unInit clears just that flag, so the
 * same object loads its layout again at the next instance() call.
 */
#include "UI/UI/SkillTips.h"

#include <cstdio>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "engine/Director.h"

bool SkillTips::m_bIsInit = false;

namespace {

constexpr int kSize = 24;
constexpr int kAlign = 33;

// A label the layout does not have is null here and is skipped.
void show(UI* ui, const std::string& text) {
    if (ui) ui->setText(text, kSize, kAlign);
}

}  // namespace

SkillTips* SkillTips::instance() {
    static SkillTips* tips = new SkillTips();
    if (!m_bIsInit) {
        tips->init();
        m_bIsInit = true;
    }
    return tips;
}

void SkillTips::init() {
    UI* root = UIManager::Instance()->loadUI("TipsSkill1.ui", true, 0);
    m_pRoot = root;
    m_pName = root->findUI("skillname");
    m_pKind = root->findUI("SkillType");
    m_pText = root->findUI("skilltext");
    m_pLevel = root->findUI("NeedLevel");
    m_pItem = root->findUI("NeedItem");
    m_pCost = root->findUI("PlayerAttribut11");

    // Stays null when the layout has no holder; ShowTips tests it before use.
    m_pIcon = nullptr;
    if (UI* holder = root->findUI("skillimage")) {
        UIData record;
        record.name = "skillicon";
        record.width = 68;
        record.height = 68;
        m_pIcon = record.createUI();
        m_pIcon->setVisible(false);
        m_pIcon->setPosition(10, 10);
        m_pIcon->setIgnoreTouch(true);
        holder->addChild(m_pIcon);
    }

    if (UI* close = root->findUI("TipsClose1")) {
        close->setEvent(TEventType_TouchEnded, &onSkillTipsCloseBtnUP, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
}

void SkillTips::ShowTips(const SkillInfo* skill, eng::Point anchor) {
    if (!skill) {
        Close();
        return;
    }
    m_pRoot->setVisible(true);
    // Only the anchor's x counts; the height is half the window's.
    m_pRoot->setPosition(anchor.x - 165.f, eng::Director::getInstance()->getWinSize().height / 2.f);
    m_pRoot->Top();
    if (m_pIcon) {
        m_pIcon->setVisible(true);
        m_pIcon->setImageName(skill->getSkillIcon());
        m_pIcon->setImageByFullPath(skill->getSkillIcon(), false);
    }
    SkillCfg* cfg = SkillCfg::instance();
    show(m_pName, cfg->getName(skill));
    // Trigger type 0 gives text 374, 1 gives 375 and other values give 376.
    int kind = skill->SkillTriggerType == 0 ? 374 : skill->SkillTriggerType == 1 ? 375 : 376;
    show(m_pKind, CText::GetText(kind));
    show(m_pText, cfg->getSkillNode(skill));
    show(m_pLevel, CText::GetText(76) + std::to_string(skill->Studylevel));
    if (m_pCost) m_pCost->setText(std::to_string(skill->CastMoney));
    const ItemData* item = ItemCfg::instance()->findItemDataByID(skill->Money_Type);
    // Without an item the empty string clears what the previous skill left in the label.
    show(m_pItem, item ? CText::GetText(77) + item->name : std::string());
}

void SkillTips::Close() {
    if (m_pRoot) m_pRoot->setVisible(false);
}

void onSkillTipsCloseBtnUP(UI*, void*) {
    SkillTips::instance()->Close();
}
