/*
 * Shows a popup for a newly learned skill and passes the skill on when the icon is touched or the
 * time runs out. ShowSkillUI() fills the icon, stores the skill id in its tag and starts the
 * countdown that update() runs down. Both ways out lead to CActiveSkillUIBtn(), which reads the id
 * back from the tag, closes the popup and chooses between the skill window and a flying icon.
 */
#include "gameui/ActiveSkillUI.h"

#include <string>

#include "UI/FlySFX/FlySFX.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "game/Actor/Hero.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerSkill.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "gameui/PlayerSkillSlot.h"
#include "gameui/PlayerSkillTip.h"
#include "gameui/SkillPanel.h"
#include "graphics/ActorType.h"

namespace {

constexpr const char* kFile = "main_studyskill.ui";
constexpr const char* kGlow = "Animtive";
constexpr float kShowSeconds = 3.f;

}  // namespace

void CActiveSkillUI::init() {
    // Without the layout m_pRoot stays null, and ShowSkillUI() then returns before showing
    // anything.
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    m_initialised = true;
}

void CActiveSkillUI::UnInit() {
    CActiveSkillUI* popup = &object();
    popup->m_pRoot = nullptr;
    popup->m_initialised = false;
    popup->m_bShowing = false;
    popup->m_fCountdown = 0.f;
}

void CActiveSkillUI::tick(float dt) {
    object().update(dt);
}

void CActiveSkillUI::ShowSkillUI(int skillId) {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    if (!row || row->SkillClass == 201 || !m_pRoot) return;
    UI* icon = m_pRoot->findUI("null1");
    if (!icon) return;
    if (eng::Texture2D* texture = gMaskedSkillIcon(_fixPathByLanguage(row->getSkillIcon()))) {
        icon->setIconTex(texture, true);
        // This reference may be dropped only after the icon has been given the texture.
        texture->release();
    } else {
        icon->setImageByFullPath(row->getSkillIcon(), true);
    }
    icon->setEvent(TEventType_TouchBegan, &CActiveSkillUIBtn, nullptr);
    icon->setTag(skillId);
    // The icon is reused for later skills, so the old glow is removed by name or they would pile
    // up.
    if (UI* old = icon->findUI(kGlow)) icon->removeChild(old, true);
    UIData record;
    record.type = UIType_Animation;
    record.name = kGlow;
    if (auto* glow = dynamic_cast<UIAnimation*>(record.createUI())) {
        glow->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 34, 1.0f, -1, 0, 1);
        glow->setIgnoreTouch(true);
        glow->setPosition(icon->getWidth() / 2, icon->getHeight() / 2);
        icon->addChild(glow);
    }
    // The popup answers a study the player asked for in a skill's tip: that tip goes, rather
    // than stay open under the popup.
    CPlayerSkillTip::instance()->ShowTips(false);
    CPlayerSkillCheatsTips::instance()->ShowTips(false);
    m_pRoot->setVisible(true);
    m_pRoot->Top();
    // A call while the popup is up starts the three seconds again, now for the new skill.
    m_fCountdown = kShowSeconds;
    m_bShowing = true;
}

void CActiveSkillUI::update(float dt) {
    if (!m_bShowing) return;
    m_fCountdown -= dt;
    // In steps of 0.5 seconds the sixth update brings the countdown to 0 and goes on to close the
    // popup.
    if (m_fCountdown > 0.f) return;
    m_fCountdown = 0.f;
    m_bShowing = false;
    // Acts as if the icon had been touched; the handler returns at once if there is no icon.
    CActiveSkillUIBtn(panelroot::child(m_pRoot, "null1"), nullptr);
}

void CActiveSkillUI::CloseSkillUI() {
    if (m_pRoot) m_pRoot->setVisible(false);
}

void CActiveSkillUI::CActiveSkillUIBtn(UI* icon, void*) {
    if (!icon) return;
    const int id = icon->getTag();
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    CHero* hero = currentHero();
    if (!row || !hero) return;
    CActiveSkillUI* popup = instance();
    // Stops the countdown, so a touch isn't followed by a second run of this handler when the time
    // would have ended.
    popup->m_fCountdown = 0.f;
    popup->m_bShowing = false;
    popup->CloseSkillUI();
    // Only a skill with Hit_Number 0 and trigger type 1 gets the flying icon. Any other is added
    // to the hero here, before the window opens and selects its group.
    if (row->Hit_Number != 0 || row->SkillTriggerType != 1) {
        hero->addHeroSkill(id, 0);
        Log::GetInstance()->info_out("new skill %d: the skill window opens", id);
        CSkillPanel::instance()->ShowSkillPanel(true);
        CPlayerSkill::instance()->SelectSkillByGroupId(row->SkillGroup);
        CNewShortcutPage::Instance()->UpdateSetting();
        return;
    }
    // The flying icon adds the skill and refreshes the bar and the skill page when it lands;
    // the scene's effect list owns it.
    auto* fly = new CFlySkillSFX();
    fly->Initialize(id, icon->getRealPos());
}
