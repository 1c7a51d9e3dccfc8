// Drawing a tab of the ranking window: rows from the fourth entry on, the three places with
// their texts and a model each.
#include <climits>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "common/TalismanCfg.h"
#include "common/WingCfg.h"
#include "common/ZXTCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/TopUi/TopUi.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"

namespace {

constexpr const char* kModelNames[] = {"PlayerEquipmentShow", "MountShow", "ZOREquipmentShow"};

using panelroot::child;

UI* numbered(UI* root, const char* stem, int n) {
    return child(root, stem + std::to_string(n));
}

std::string green(const std::string& s) {
    return SafeFormat("<C=0,255,0>%s</C>", s);
}

int spritePart(int itemId) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    return item ? item->UseSpriteID : 1;
}

// A rich-text child of a row; null when missing or of another kind.
}  // namespace

std::string CTopUi::getCampName(int camp) {
    if (camp < 0 || camp > 3) return std::string();
    return green(CText::GetText(1543 + camp));
}

std::string CTopUi::getState(int grade) {
    if (grade < 1 || grade > 9) return std::string();
    return green(CText::GetText(1633 + grade));
}

std::string CTopUi::getStage(int stage) {
    if (stage >= 1 && stage <= 10) return green(CText::GetText(1642 + stage));
    if (stage >= 11 && stage <= 14) return green(CText::GetText(3012 + stage));
    return std::string();
}

std::string getZXTProcressDesc(int seconds, int tower, int storey) {
    const ZXTData* row = ZXTCfg::instance()->getZXTData(tower, storey);
    if (!row) return std::string();
    return SafeFormat("%s  %02d:%02d:%02d", row->name, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void CTopUi::SetTagDecShowType(bool owner, bool star, bool wealth, bool battle, bool charm, bool tower) {
    const std::pair<const char*, bool> labels[] = {
        {"playername", !owner}, {"belongplayer", owner},           {"level", !star}, {"starnumber", star},
        {"RichFont", wealth},   {"Guild_BattlePointFont", battle}, {"ML", charm},    {"ZXT", tower}};
    for (int n = 1; n <= 3; ++n)
        for (const auto& [stem, on] : labels)
            if (UI* label = numbered(rootUI, stem, n)) label->setVisible(on);
}

void CTopUi::SetScrollBack(type tab, int& top, int& step, int& x, bool reset) {
    UIScrollView* list = listView[tab];
    top = (list ? list->getHeight() : 0) - 50;
    step = 40;
    x = 300;
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    selectUI[tab] = nullptr;
    if (reset) list->resetStartPos();
}

void CTopUi::SetScrollBack1(type tab, int& top, int& step, int& x, bool reset) {
    SetScrollBack(tab, top, step, x, reset);
    top -= 20;
    step = 80;
}

void CTopUi::SetpSelectUIData(type tab) {
    UIScrollView* list = listView[tab];
    if (!list) return;
    UIData record;
    record.type = 0;
    UI* mark = record.createUI();
    if (!mark) return;
    mark->setImage("ItemSelect.png", false);
    mark->setSize(548, 40);
    mark->setIgnoreTouch(true);
    mark->setVisible(false);
    list->addChild(mark, 1);
    selectUI[tab] = mark;
}

void CTopUi::SetScrollViewListInfo(UI* row, SetScrollViewInfoType kind, int rank, int a, int b, int c,
                                   const std::string& name, const std::string& text) {
    if (!row) return;
    UI* rankText = panelroot::childAs<UIText>(row, "PlayerRank");
    UI* nameText = panelroot::childAs<UIText>(row, "PlayerName");
    UI* levelText = panelroot::childAs<UIText>(row, "PlayerLevel");
    UI* typeText =
        panelroot::childAs<UIText>(row, kind == SetScrollViewInfoType_ZXT ? "ZXTPoint" : "PlayerTouch1");
    UI* valueText =
        kind == SetScrollViewInfoType_ZXT ? nullptr : panelroot::childAs<UIText>(row, "PanelBase35");
    if (!rankText || !nameText || !levelText || !typeText ||
        (kind != SetScrollViewInfoType_ZXT && !valueText))
        return;
    for (UI* t : {rankText, nameText, levelText, typeText, valueText})
        if (t) t->setIgnoreTouch(true);
    rankText->setText(SafeFormat("<C=255,215,0>%d</C>", rank));
    nameText->setText(SafeFormat("<C=0,255,255>%s</C>", StringUtil::escapeRichText(name)));
    levelText->setText(SafeFormat("<C=0,255,0>%d</C>", a));
    switch (kind) {
        case SetScrollViewInfoType_Camp:
            typeText->setText(getCampName(b));
            break;
        case SetScrollViewInfoType_State:
            typeText->setText(getState(b));
            break;
        case SetScrollViewInfoType_Stage:
            levelText->setText(getStage(a));
            typeText->setText(SafeFormat("<C=0,255,0>%d</C>", b));
            break;
        case SetScrollViewInfoType_ZXT:
            typeText->setText(text);
            break;
    }
    if (valueText) valueText->setText(SafeFormat("<C=255,97,0>%d</C>", c));
}

void CTopUi::SetTopThreeInfo(int n, SetScrollViewInfoType kind, const std::string& name, int level,
                             int typeValue, int value, const std::string& text) {
    if (UI* v = numbered(rootUI, "null", n)) {
        if (value != 0)
            v->setText(SafeFormat("<C=255,97,0>%d</C>", value));
        else
            v->setText(text);
    }
    UI* job = numbered(rootUI, "TextJob", n);
    if (job) {
        switch (kind) {
            case SetScrollViewInfoType_Camp:
                job->setText(getCampName(typeValue));
                break;
            case SetScrollViewInfoType_State:
                job->setText(getState(typeValue));
                break;
            case SetScrollViewInfoType_Stage:
                job->setText(getStage(typeValue));
                break;
            case SetScrollViewInfoType_ZXT:
                break;
        }
    }
    if (UI* lv = numbered(rootUI, "TextLevel", n)) {
        if (level == 0 && !job)
            lv->setText("");
        else
            lv->setText(SafeFormat("<C=0,255,0>%d</C>", level));
    }
    if (UI* nm = numbered(rootUI, "TextName", n))
        nm->setText(SafeFormat("<C=0,255,255>%s</C>", StringUtil::escapeRichText(name)));
}

void CTopUi::clearModels(UI* holder) {
    if (!holder) return;
    holder->setIgnoreTouch(true);
    for (const char* name : kModelNames)
        while (UI* old = holder->findUI(name)) {
            if (old->getParent() != holder) break;
            old->removeFromParent();
        }
}

void CTopUi::clearPlaces(SetScrollViewInfoType kind) {
    for (int n = 1; n <= 3; ++n) {
        clearModels(numbered(rootUI, "Player_Image", n));
        SetTopThreeInfo(n, kind, "", 0, 20, 0, "");
    }
}

UI* CTopUi::newModel(int n, const char* name) {
    UI* holder = numbered(rootUI, "Player_Image", n);
    if (!holder) return nullptr;
    UIData record;
    record.name = name;
    record.type = UIType_Animation;
    UI* model = record.createUI();
    if (!model) return nullptr;
    model->setPosition(0, 0);
    clearModels(holder);
    holder->addChild(model);
    return model;
}

void CTopUi::OnCreateHero(int n, int armourItem, int weaponItem, int camp, int sex, int wingId, int wingLevel,
                          int wingGem, int weaponLook, int headwearId, int headwearLevel) {
    auto* model = dynamic_cast<UIAnimation*>(newModel(n, "PlayerEquipmentShow"));
    if (!model) return;
    UI* holder = model->getParent() ? dynamic_cast<UI*>(model->getParent()) : nullptr;
    Animation* anim = model->getAnimation();
    if (anim) {
        anim->LoadASprite(camp, ACTORTYPE_PLAYER, sex, spritePart(armourItem), true, nullptr, -1);
        if (weaponLook <= 799) {
            anim->LoadASprite(camp, ACTORTYPE_WEAPON, sex, spritePart(weaponItem), true, nullptr, -1);
        } else if (const WingBaseData* w = CChibangCfg::instance()->getArtifactWingData(camp)) {
            anim->LoadASprite(camp, ACTORTYPE_WEAPON, sex, w->chibang_waiguan, true, nullptr, -1);
        }
        anim->SetCampAndSex(camp, sex);
        anim->setAnim(21, 0, -1, 0);
    }
    model->setScale(1.f);
    const int w = holder ? holder->getWidth() : 0;
    model->setPosition(w / 2, camp == 3 ? -1 : 20);
    if (!anim) return;
    if (const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(wingId)) {
        const bool gem = wingGem >= wing->baoshitest_max && wingLevel >= wing->ambit_max;
        anim->LoadASprite(gem ? wing->chibang_baoshiwaiguan : wing->chibang_waiguan, ACTORTYPE_WING, sex, 1,
                          true, nullptr, -1);
        const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, wingLevel);
        anim->setWingScale(lv ? lv->showscale : 1.f);
    }
    const HeadWearData* hw = CTouShiCfg::instance()->getTouShiData(camp, headwearId, headwearLevel);
    anim->LoadASprite(camp, ACTORTYPE_HEADWEAR, sex, hw ? hw->mod : 0, true, nullptr, -1);
}

template <class Rec>
void CTopUi::drawPlayerTab(type tab, const char* rowLayout, const std::vector<Rec>& rest,
                           const std::vector<Rec>& three, bool reset) {
    int top = 0, step = 0, x = 0;
    SetScrollBack(tab, top, step, x, reset);
    SetpSelectUIData(tab);
    UIScrollView* list = listView[tab];
    int j = 0;
    for (const Rec& e : rest) {
        if (!list) break;
        UI* row = list->loadChild(rowLayout);
        if (!row) continue;
        UI* touch = row->findUI("PanelBase36");
        if (tab == type_Money || !touch)
            row->setPosition(x, top - step * j);
        else
            row->setPosition(x - touch->getWidth() / 2 - 10, top - step * j - 10);
        if constexpr (std::is_same_v<Rec, TopPlayerZXTList>) {
            SetScrollViewListInfo(row, SetScrollViewInfoType_ZXT, e.rank, e.level, 0, 0, e.name,
                                  getZXTProcressDesc(e.seconds, e.tower, e.storey));
        } else if constexpr (std::is_same_v<Rec, MoneyList>) {
            SetScrollViewListInfo(row, SetScrollViewInfoType_Camp, e.rank, e.level, e.camp, e.money, e.name,
                                  "");
        } else if constexpr (std::is_same_v<Rec, LoveValueList>) {
            SetScrollViewListInfo(row, SetScrollViewInfoType_Camp, e.rank, e.level, e.camp, e.loveValue,
                                  e.name, "");
        } else if constexpr (std::is_same_v<Rec, ZORValueList>) {
            SetScrollViewListInfo(row, SetScrollViewInfoType_State, e.rank, e.level, e.grade, e.power, e.name,
                                  "");
        } else if constexpr (std::is_same_v<Rec, MountValueList>) {
            SetScrollViewListInfo(row, SetScrollViewInfoType_Stage, e.rank, e.stage, e.stars, e.power, e.name,
                                  "");
        } else {
            SetScrollViewListInfo(row, SetScrollViewInfoType_Camp, e.rank, e.level, e.camp, e.fightPower,
                                  e.name, "");
        }
        if (touch) {
            touch->setTag(e.rank);
            touch->setEvent(TEventType_TouchEnded, &BtnOnEnterShowUserInfo,
                            reinterpret_cast<void*>(intptr_t(j)));
        }
        ++j;
    }
    for (size_t i = 0; i < three.size() && i < 3; ++i) {
        const Rec& e = three[i];
        const int n = static_cast<int>(i) + 1;
        if constexpr (std::is_same_v<Rec, TopPlayerZXTList>) {
            SetTopThreeInfo(n, SetScrollViewInfoType_ZXT, e.name, e.level, e.camp, 0,
                            getZXTProcressDesc(e.seconds, e.tower, e.storey));
            OnCreateHero(n, e.armourItem, e.weaponItem, e.camp, e.sex, 0, 0, 0, 0, 0, 0);
        } else if constexpr (std::is_same_v<Rec, MoneyList>) {
            SetTopThreeInfo(n, SetScrollViewInfoType_Camp, e.name, e.level, e.camp, e.money, "");
            OnCreateHero(n, e.armourItem, e.weaponItem, e.camp, e.sex, 0, 0, 0, 0, 0, 0);
        } else if constexpr (std::is_same_v<Rec, ZORValueList>) {
            SetTopThreeInfo(n, SetScrollViewInfoType_State, e.name, e.level, e.grade, e.power, "");
            auto* model = dynamic_cast<UIAnimation*>(newModel(n, "ZOREquipmentShow"));
            if (!model) continue;
            model->setTag(1);
            const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(e.companionId);
            UI* holder = dynamic_cast<UI*>(model->getParent());
            if (!pet || !holder) continue;
            model->setPosition(holder->getWidth() / 2, 20);
            if (Animation* anim = model->getAnimation()) {
                anim->LoadASprite(pet->model_ID, ACTORTYPE_PET, 0, 1, false, nullptr, -1);
                anim->setAnim(6, 0, -1, 0);
            }
        } else if constexpr (std::is_same_v<Rec, MountValueList>) {
            SetTopThreeInfo(n, SetScrollViewInfoType_Stage, e.name, e.stars, e.stage, e.power, "");
            auto* model = dynamic_cast<UIAnimation*>(newModel(n, "MountShow"));
            if (!model) continue;
            UI* holder = dynamic_cast<UI*>(model->getParent());
            model->setPosition((holder ? holder->getWidth() : 0) / 2 + 10, 30);
            model->setScale(0.6f);
            // Worked out wide: a stage and stars no mount row has find none.
            const long long key = static_cast<long long>(e.stage) * 10 + e.stars;
            const MountData* mount = key >= INT_MIN && key <= INT_MAX
                                         ? MountCfg::instance()->getMountCfgData(static_cast<int>(key))
                                         : nullptr;
            Animation* anim = model->getAnimation();
            if (!mount || !anim) continue;
            SpriteInfo info;
            info.type = ACTORTYPE_MOUNT;
            info.id = mount->MountModelID;
            info.female = 0;
            info.part = 1;
            if (ASprite* sprite = spriteCache()->LoadSprite(info, true, false, false)) {
                anim->AddASprite(sprite, ACTORTYPE_PLAYER);
                anim->setAnim(1, 0, -1, 0);
            }
        } else {
            int value = 0;
            if constexpr (std::is_same_v<Rec, LoveValueList>)
                value = e.loveValue;
            else
                value = e.fightPower;
            SetTopThreeInfo(n, SetScrollViewInfoType_Camp, e.name, e.level, e.camp, value, "");
            OnCreateHero(n, e.armourItem, e.weaponItem, e.camp, e.sex, e.wingId, e.wingLevel, e.wingGem,
                         e.weaponLook, e.headwearId, e.headwearLevel);
        }
    }
}

void CTopUi::updateLevel(bool reset) {
    SetTagDecShowType(false, false, false, true, false, false);
    if (levelTopThree.empty()) return clearPlaces(SetScrollViewInfoType_Camp);
    drawPlayerTab(type_Level, "Ranking_LevelInfo.ui", levelList, levelTopThree, reset);
}

void CTopUi::updateFight(bool reset) {
    SetTagDecShowType(false, false, false, true, false, false);
    if (fightingTopThree.empty()) return clearPlaces(SetScrollViewInfoType_Camp);
    drawPlayerTab(type_Fight, "Ranking_FightingInfo.ui", fightingList, fightingTopThree, reset);
}

void CTopUi::updateMoney(bool reset) {
    SetTagDecShowType(false, false, true, false, false, false);
    if (moneyTopThree.empty()) clearPlaces(SetScrollViewInfoType_Camp);
    drawPlayerTab(type_Money, "Ranking_RichInfo.ui", moneyList, moneyTopThree, reset);
}

void CTopUi::updateZXT(bool reset) {
    SetTagDecShowType(false, false, false, false, false, true);
    if (zxtTopThree.empty()) clearPlaces(SetScrollViewInfoType_Camp);
    drawPlayerTab(type_ZXT, "Ranking_ZXTing.ui", zxtList, zxtTopThree, reset);
}

void CTopUi::updateMeiLi(bool reset) {
    SetTagDecShowType(false, false, false, false, true, false);
    for (int n = 1; n <= 3; ++n) {
        for (const char* stem : {"null", "TextJob", "TextLevel", "TextName"})
            if (UI* t = numbered(rootUI, stem, n)) t->setText("");
        if (UI* holder = numbered(rootUI, "Player_Image", n)) holder->removeAllChildrenWithCleanup(true);
    }
    drawPlayerTab(type_MeiLi, "Ranking_MLing.ui", loveList, loveTopThree, reset);
    if (UI* own = child(m_pages[type_MeiLi], "null2")) {
        CHero* hero = currentHero();
        own->setText(SafeFormat("<C=255,97,0>%d</C>", hero ? hero->getLoveValue() : 0));
    }
}

void CTopUi::updateZOR(bool reset) {
    SetTagDecShowType(true, false, false, true, false, false);
    if (zorTopThree.empty()) return clearPlaces(SetScrollViewInfoType_State);
    drawPlayerTab(type_ZOR, "Ranking_ZORing.ui", zorList, zorTopThree, reset);
}

void CTopUi::updateMount(bool reset) {
    SetTagDecShowType(true, true, false, true, false, false);
    if (mountTopThree.empty()) return clearPlaces(SetScrollViewInfoType_Stage);
    drawPlayerTab(type_Mount, "Ranking_mounting.ui", mountList, mountTopThree, reset);
}
