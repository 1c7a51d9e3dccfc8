// The hero's learned skills as the server sends them on entering the world, and the hero's VIP
// record.
#include <cstdint>

#include "BaseModule/Guide/GuideModule.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/ZORLevelPrompt.h"
#include "protocol/player.h"

namespace {

constexpr int kMountSkillClass = 202;
constexpr int kHiddenWeaponClass = 204;

}  // namespace

void pk::OnPlayerSkillInitInfo(pk::PlayerSkillInitInfo* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    SkillCfg* cfg = SkillCfg::instance();
    // A skill the table does not know ends the list there: the hero stays not initialised.
    for (const pk::PlayerSkillInitData& s : msg->skills) {
        const SkillInfo* row = cfg->getSkillCfgData(s.skillId);
        if (!row) {
            Log::GetInstance()->error_out("skill list: skill %d is not in the skill table", s.skillId);
            return;
        }
        if (row->SkillClass != kMountSkillClass) hero->addHeroSkill(s.skillId, s.cooldown);
        // The hidden-weapon page keeps the skill.
        if (row->SkillClass == kHiddenWeaponClass) CSkillAnQi::instance()->setAnQiSkill(s.skillId);
    }
    // The combat bar makes its hidden-weapon button, and the mount skill page takes the mount
    // skills of the list, whether its window is built yet or not.
    CNewShortcutPage* bar = CNewShortcutPage::Instance();
    bar->createAnQiSkillIcon(CSkillAnQi::instance()->getAnQiSkill());
    for (const pk::PlayerSkillInitData& s : msg->skills) {
        const SkillInfo* row = cfg->getSkillCfgData(s.skillId);
        if (!row) return;
        if (row->SkillClass == kMountSkillClass) CMountSkill::instance()->setSkillData(s.skillId);
    }
    if (const SkillInfo* talisman = cfg->getSkillCfgData(hero->getTalismanId()))
        hero->addHeroSkill(talisman->SkillID, talisman->SkillCoolDown);
    // The combat bar refills from the new skills.
    bar->UpdateSetting();
    hero->setInit(true);
    Log::GetInstance()->info_out("skill list: %zu skills", msg->skills.size());
}

void pk::OnGS2U_VipInfo(pk::GS2U_VipInfo* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    VIPInfo info = *hero->getVIPInfo();
    const int previousLevel = hero->getVIPLevel();
    const uint32_t previousGifts = static_cast<uint32_t>(info.giftFlags);
    info.level = msg->vipLevel;
    // The second value is the VIP's end, in wall-clock seconds, and the recharge the VIP levels count.
    info.endTime = msg->rechargeValue;
    info.rechargeValue = msg->rechargeValue;
    info.giftFlags = msg->giftFlags;
    hero->setVIPInfo(info);
    hero->setVIPLevel(static_cast<signed char>(msg->vipLevel));
    hero->updateVIPIcon();
    CGameMainUI* hud = &CGameMainUI::object();
    // The menu's entries follow a new VIP level, with the level prompt's current entry.
    if (msg->vipLevel != previousLevel)
        hud->showMenu(hud->getMainMenuIsShow(), ZORLevelPrompt::instance()->promptLevel());
    hud->updateVIPIcon();
    // Bits 1, 30 and 31 of the claimed gifts: the first recharge is made.
    constexpr uint32_t kFirstRechargeDone = 0xc0000002u;
    if (msg->vipLevel > 0 &&
        (static_cast<uint32_t>(msg->giftFlags) & kFirstRechargeDone) == kFirstRechargeDone) {
        hud->showFristChargeBtnToChargeBtn();
        CFirstRechargeGiftUI::object().close();
    }
    for (int type = 0; type < 32; ++type)
        if ((static_cast<uint32_t>(msg->giftFlags) & ~previousGifts) >> type & 1u)
            Log::GetInstance()->info_out("recharge gift %d claimed", type);
    // The VIP window follows the record whether it is shown or not.
    VIPZORUI* vip = &VIPZORUI::object();
    const int level = msg->vipLevel;
    vip->IsLookWelfaresBtnSlectedEffectShow(VIPPanel_Welfare);
    vip->UpdateWelfaresUI(level);
    vip->SetBtnForReviceWlefaresByLevel(level);
    vip->SetPlayerVIPInfoOnToPUI();
    // Level 0 has tab 0; unsigned so the least level wraps instead of overflowing (no tab either way).
    vip->SetLevelCkeckBtnsShowEffectByTag(level == 0 ? 0
                                                     : static_cast<int>(static_cast<unsigned>(level) - 1u));
    if (msg->vipLevel >= 1 && previousLevel <= 0) GuideModule::instance()->trigger(GuideTrigger_Special, 960);
    CPlayerEquipAtrUI::object().OnUpdatePhyPower(hero->getPhyPower());
}
