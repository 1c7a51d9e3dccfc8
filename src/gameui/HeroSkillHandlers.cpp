// The hero's learned skills as the server sends them on entering the world, and the hero's VIP
// record.
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "gameui/NewShortcutPage.h"
#include "protocol/player.h"

namespace {

constexpr int kMountSkillClass = 202;
constexpr int kHiddenWeaponClass = 204;

}  // namespace

void pk::OnPlayerSkillInitInfo(pk::PlayerSkillInitInfo* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    SkillCfg* cfg = SkillCfg::instance();
    int hiddenWeapon = 0;
    // A skill the table does not know is dropped alone; the rest of the list still counts.
    for (const pk::PlayerSkillInitData& s : msg->skills) {
        const SkillInfo* row = cfg->getSkillCfgData(s.skillId);
        if (!row) {
            Log::GetInstance()->error_out("skill list: skill %d is not in the skill table, dropped",
                                          s.skillId);
            continue;
        }
        if (row->SkillClass != kMountSkillClass) hero->addHeroSkill(s.skillId, s.cooldown);
        if (row->SkillClass == kHiddenWeaponClass) {
            hiddenWeapon = s.skillId;
            // The hidden-weapon page keeps the skill.
            // owner: src/gameui/SkillAnQi
        }
    }
    // The combat bar makes its hidden-weapon button, and the mount skill page takes the mount
    // skills of the list.
    // owner: src/gameui/MountSkill
    CNewShortcutPage* bar = CNewShortcutPage::Instance();
    bar->createAnQiSkillIcon(hiddenWeapon);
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
    const int before = hero->getVIPLevel();
    VIPInfo info = *hero->getVIPInfo();
    info.level = msg->vipLevel;
    // The second value is the VIP's end, in wall-clock seconds.
    info.endTime = msg->rechargeValue;
    hero->setVIPInfo(info);
    hero->setVIPLevel(static_cast<signed char>(msg->vipLevel));
    hero->updateVIPIcon();
    if (before != hero->getVIPLevel()) gMainUI.showMenu(gMainUI.getMainMenuIsShow(), 0);
    // The main screen's VIP digits and first-recharge button, the VIP window, the
    // character panel's stamina and the VIP tutorial trigger follow the record.
    // owner: src/gameui/GameMainUI
    // owner: src/gameui/VIPZORUI
    // owner: src/gameui/PlayerEquipAtrUI
    // owner: src/BaseModule/Guide
}
