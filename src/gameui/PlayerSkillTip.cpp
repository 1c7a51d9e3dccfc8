/*
 * Shows a skill's tooltip next to the widget that asked for it and sends the request to study or
 * raise the skill. Both ShowSkillTips overloads place the tip, make it visible and then call
 * UpdateInfo; that order matters, because UpdateInfo does nothing while the root is hidden.
 * UpdateInfo clears the feature rows, writes the heading fields and the study button, then leaves
 * values and note to UpdateDescribe and the three feature rows to updateFeatures, which gets each
 * row's text and state from GetSkillTipData. The free functions with the g prefix keep no state
 * and work without the tooltip.
 */
#include "gameui/PlayerSkillTip.h"

#include <cmath>
#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/PlayerShortcuts.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFile = "Tips_skill.ui";
constexpr const char* kRed = "<C=255,0,0>";
constexpr const char* kGreen = "<C=0,255,0>";
constexpr int kCloseTag = 0;
constexpr int kStudyTag = 1;
constexpr int kAlignLeft = 17;
constexpr int kMaskTag = 1;

// Config percentages are stored in hundredths: 1250 stands for 12.5.
double percent(int value) {
    return value / 100.0;
}

// The buff a feature row shows: the first effect of the row marking this row (bit b) in one of
// its three tip masks names it.
const BuffData* featureBuff(const SkillInfo* row, int number) {
    if (number < 1 || number > 3) return nullptr;
    const int bit = 1 << (number - 1);
    // A mask of -1 has all bits set and would match every row, so it is taken as "no mark". A mask
    // of 5 marks rows 1 and 3, whose bits are 1 and 4.
    auto marks = [bit](int mask) { return mask != -1 && (mask & bit) != 0; };
    // The first effect with a mark decides, and within it the masks are tried in order, each
    // paired with its own parameter. For row 3, an effect with skilltips_1 = 1 and skilltips_2 = 4
    // yields param2.
    for (const EffectData& e : row->effects) {
        int buff = 0;
        if (marks(e.skilltips_1))
            buff = e.param1;
        else if (marks(e.skilltips_2))
            buff = e.param2;
        else if (marks(e.skilltips_3))
            buff = e.param3;
        else
            continue;
        // The search ends here even if the id has no buff row; later effects are not tried.
        return BuffCfg::instance()->getBuffCfgData(buff);
    }
    return nullptr;
}

// Each type selects the skill field, or pair of fields, that fills the placeholders of the
// configured text. GetSkillTipData sends types up to 14 here; 10 to 14 have no case and return the
// text unchanged.
std::string skillValueText(const std::string& format, int type, const SkillInfo* s) {
    const char* f = format.c_str();
    switch (type) {
        case 0:
            return SafeFormat(f, percent(s->add_crit));
        case 1:
            return SafeFormat(f, percent(s->critDamage));
        case 2:
            return SafeFormat(f, s->MaxEffectCount);
        case 3:
            return SafeFormat(f, percent(s->add_damageRecover));
        case 4:
            return SafeFormat(f, s->DamageFixValue);
        case 5:
            return SafeFormat(f, percent(s->Mobile_chance));
        case 6:
            return SafeFormat(f, percent(s->Mobile_chance), s->Removing);
        case 7:
            return SafeFormat(f, s->Ranger);
        case 8:
            return SafeFormat(f, percent(s->ProcChance));
        case 9:
            // The cast comes first so that the product is not computed in integers and the
            // fraction survives: 5 times at 500 ms gives 2.5 seconds.
            return SafeFormat(f, static_cast<double>(s->EffectTimes) * s->AOEDelay / 1000.0);
        default:
            return format;
    }
}

// Counterpart of skillValueText for types above 14, with numbers from the buff. GetSkillTipData
// lets a null buff through only for types 30 and 31, so cases 15 and 16 may dereference it.
std::string buffValueText(const std::string& format, int type, const BuffData* buff, const SkillInfo* s) {
    const char* f = format.c_str();
    // The sign is dropped because the text carries the direction: a property of -20 is shown as
    // 20.
    auto prop = [buff](int n) {
        return static_cast<double>(std::fabs(CPlayerSkillTip::GetBuffData(buff, n)));
    };
    // Duration in seconds with its fraction kept: 2500 ms gives 2.5.
    const double d = buff ? buff->BUFF_AllTime / 1000.0 : 0.0;
    switch (type) {
        case 15:
        case 16:
            // A fixed amount takes precedence; the percentage is used only when the fixed one is
            // zero.
            if (buff->DamageFixValue != 0) return SafeFormat(f, buff->DamageFixValue);
            return SafeFormat(f, percent(buff->DamagePercent));
        case 17:
        case 20:
        case 21:
        case 23:
        case 32:
            return SafeFormat(f, d);
        case 18:
        case 25:
        case 29:
            return SafeFormat(f, prop(9), d);
        case 19:
        case 22:
            return SafeFormat(f, prop(19), d);
        case 24:
        case 28:
            return SafeFormat(f, prop(7), d);
        case 26:
            // Group 3801 has its value divided by 100 once more, after any percent scaling in
            // GetBuffData: a percent property stored as 2000 comes back as 20 and is shown as 0.2.
            return SafeFormat(f, s->SkillGroup == 3801 ? prop(12) / 100.0 : prop(12));
        case 27:
            return SafeFormat(f, prop(13), d);
        case 30:
        case 31:
            // These types show no number, which is why they can do without a buff.
            return SafeFormat(f, "");
        case 33:
            return SafeFormat(f, prop(6), d);
        case 34:
            return SafeFormat(f, prop(15), d);
        default:
            return format;
    }
}

}  // namespace

// Only a UIText has an alignment; another kind of widget just gets the text. Null is ignored, so
// callers can pass a findUI result unchecked.
void gSetAlignedText(UI* label, const std::string& text, int align) {
    if (!label) return;
    if (auto* rich = dynamic_cast<UIText*>(label)) rich->setTextAlignType(align);
    label->setText(text);
}

// dynamic_cast gives null both for a null label and for a widget that is no UIText, so either is
// skipped.
void gScaleText(UI* label, float factor) {
    if (auto* rich = dynamic_cast<UIText*>(label)) rich->scaleTx(factor);
}

std::string gSkillValueLines(const SkillInfo* row, bool learned) {
    std::string out;
    if (!row) return out;
    const char* colour = learned ? kGreen : kRed;
    const eng::Color3B white(255, 255, 255);
    // Every line, the first too, is appended on a new line.
    auto line = [&](int text, const std::string& value) {
        UIText::addStrItemToString(out, CText::GetText(text) + colour + value, white, true);
    };
    // A field of zero adds no line at all, so the block is only as long as the skill needs. A
    // DamagePercent of 12550 prints as "125.50%".
    if (row->DamagePercent != 0) line(1437, SafeFormat("%.2f%%", percent(row->DamagePercent)));
    if (row->MDamagePercent != 0) line(1438, SafeFormat("%.2f%%", percent(row->MDamagePercent)));
    // Whole seconds only: 12500 ms prints 12.
    if (row->SkillCoolDown != 0)
        line(1440, SafeFormat("%d", row->SkillCoolDown / 1000) + CText::GetText(1678));
    if (row->MaxEffectCount != 0) line(1441, SafeFormat("%d", row->MaxEffectCount));
    if (row->Ranger != 0) line(1442, SafeFormat("%d", row->Ranger));
    return out;
}

// Sends a request and changes nothing locally. The id is that of the row on display, while the
// request must name the row to reach: the next level's row if the group is already learned, the
// same id if it is not.
void gSendSkillStudy(int id) {
    CHero* hero = currentHero();
    SkillCfg* cfg = SkillCfg::instance();
    const SkillInfo* row = cfg->getSkillCfgData(id);
    if (!hero || !row) return;
    // Automatic play stops before the study.
    if (CGameHangUp::GetInstance()->getGuaji()) OnBtnStopHangUp(nullptr, nullptr);
    const SkillInfo* next = cfg->getSkillCfgNextData(id);
    // Classes 100 to 199 are pet skills and go through the pet request further down; all others
    // are the hero's own.
    if (row->SkillClass < 100 || row->SkillClass > 199) {
        pk::U2GS_StudySkill req;
        if (hero->isLearnedSkill(row->SkillGroup)) {
            // Without a next row the skill is at its top level, so the player gets a message and
            // no request is sent.
            if (!next) {
                MessageTips::instance()->showMessageTips(CText::GetText(1448));
                return;
            }
            req.skillId = next->SkillID;
        } else {
            req.skillId = id;
        }
        req.Send();
        return;
    }
    CHeroPet* pets = CHeroPet::instance();
    if (!pets->hasPet()) return;
    // The first pet in the list that already knows the group is the one to be raised, and the
    // search stops there.
    for (const PlayerPetData& pet : pets->getPetList()) {
        if (!pet.isLearnedSkill(row->SkillGroup)) continue;
        if (!next) {
            MessageTips::instance()->showMessageTips(CText::GetText(1448));
            return;
        }
        pk::PetLearnSkill req;
        req.petId = pet.petId;
        req.skillId = next->SkillID;
        req.Send();
        return;
    }
    // No pet knows the skill yet, so the config tells which pet it belongs to. The request goes
    // out only if the player owns that pet, and it carries the id itself, as this is the first
    // level.
    const petInitialData* base = PetInitialCfg::instance()->getPetCfgDataBySkillGroupId(row->SkillGroup);
    const PlayerPetData* owned = base ? pets->FindPetDataByDataID(base->petID) : nullptr;
    if (!owned) return;
    pk::PetLearnSkill req;
    req.petId = owned->petId;
    req.skillId = id;
    req.Send();
}

void CPlayerSkillTip::init() {
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    // A touch outside the tip's box closes it.
    root->setHideOnTouchOutside(true);
    // One line per feature row, in the order title, description, icon.
    const char* rowNames[3][3] = {
        {"null4", "null5", "null11"}, {"null6", "null7", "null12"}, {"null8", "null9", "null13"}};
    for (int i = 0; i < 3; ++i) {
        m_rows[i].title = root->findUI(rowNames[i][0]);
        m_rows[i].description = root->findUI(rowNames[i][1]);
        m_rows[i].icon = root->findUI(rowNames[i][2]);
        gScaleText(m_rows[i].title, 0.9f);
        gScaleText(m_rows[i].description, 0.8f);
    }
    m_pBack = root->findUI("panel_equiptips1");
    if (m_pBack) m_pBack->setIgnoreTouch(true);
    m_pLevel = root->findUI("null3");
    m_pNeedLevel = root->findUI("null16");
    m_pKind = root->findUI("null15");
    m_pIcon = root->findUI("null1");
    m_pNote = root->findUI("null14");
    if (m_pNote) m_pNote->setSize(312, 47);
    m_pValues = root->findUI("null10");
    gScaleText(m_pValues, 0.9f);
    for (UI* w : {m_pLevel, m_pNeedLevel, m_pKind, m_pNote}) gScaleText(w, 0.8f);
    // Both buttons share one handler and are told apart by their tags. The study button has no
    // skill yet; UpdateInfo binds its event again with the skill id as data.
    panelroot::bindTagged(root, "CloseButton1", &PlayerSkillTipBtnFun, kCloseTag, TEventType_TouchBegan);
    panelroot::bindTagged(root, "button_31", &PlayerSkillTipBtnFun, kStudyTag, TEventType_TouchBegan);
    if (UI* cover = root->findUI("111111111")) {
        cover->setIgnoreTouch(true);
        cover->setSize(370, 547);
    }
    root->setVisible(false);
    // Reached only after a full build; the early returns above leave it unset.
    m_initialised = true;
}

void CPlayerSkillTip::UnInit() {
    object() = CPlayerSkillTip();
}

// Puts the tip to the right of an anchor in the left half of the window and to the left of one in
// the right half. In a window 960 wide with a back panel of 300, a 60 wide anchor at x 100 gives
// 160, and one at x 600 gives 300, or 240 with widerLeft. The height is not changed. Callers must
// have checked anchor and m_pRoot.
void CPlayerSkillTip::placeBeside(UI* anchor, bool widerLeft) {
    const eng::Point p = anchor->getRealPos();
    const float back = m_pBack ? static_cast<float>(m_pBack->getWidth()) : 0.f;
    const float half = eng::Director::getInstance()->getWinSize().width / 2.f;
    float x = p.x + anchor->getWidth();
    if (p.x > half) x = p.x - back - (widerLeft ? anchor->getWidth() : 0.f);
    m_pRoot->setPosition(x, m_pRoot->getPosition().y);
}

void CPlayerSkillTip::ShowSkillTips(UI* anchor, const SkillInfo* row) {
    if (!anchor || !row || !m_pRoot) return;
    placeBeside(anchor, false);
    ShowTips(true);
    UpdateInfo(row);
}

void CPlayerSkillTip::ShowSkillTips(UI* anchor, int id) {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    if (!anchor || !row || !m_pRoot) return;
    // Unlike the row overload, this one keeps an extra anchor width of distance when the tip opens
    // to the left.
    placeBeside(anchor, true);
    ShowTips(true);
    UpdateInfo(row);
}

void CPlayerSkillTip::Close() {
    object().ShowTips(false);
}

void CPlayerSkillTip::ShowTips(bool show) {
    if (m_pRoot) m_pRoot->setVisible(show);
}

// The flag is the visibility: true shows the study button, false hides it. UpdateInfo makes the
// button visible again, so a call that hides it has to follow ShowSkillTips.
void CPlayerSkillTip::HideBtn(bool show) {
    if (!m_pRoot) return;
    if (UI* study = m_pRoot->findUI("button_31")) study->setVisible(show);
}

void CPlayerSkillTip::UpdateInfo(const SkillInfo* row) {
    if (!m_pRoot || !m_pRoot->isVisible() || !row) return;
    // updateFeatures skips rows that have nothing to say, so all three are emptied first. An icon
    // can hold a texture, a render batch and a mask child, and each has to be cleared separately.
    for (FeatureRow& r : m_rows) {
        if (r.title) r.title->setText(std::string());
        if (r.description) r.description->setText(std::string());
        if (r.icon) {
            r.icon->setIconTex(nullptr, false);
            r.icon->setRenderBatch(nullptr);
            r.icon->removeAllChildrenWithCleanup(true);
        }
    }
    CHero* hero = currentHero();
    if (!hero) return;
    const bool learned = hero->isLearnedSkill(row->SkillGroup);
    if (UI* study = m_pRoot->findUI("button_31")) {
        // The id is bound anew for each skill shown; otherwise the button would still study the
        // previous one.
        study->setEvent(TEventType_TouchBegan, &PlayerSkillTipBtnFun,
                        reinterpret_cast<void*>(static_cast<intptr_t>(row->SkillID)));
        study->setVisible(true);
        const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(row->SkillID);
        // Text 59 is for an unlearned skill, 1451 for a next level that needs an item, and 1449
        // for the rest, including a skill with no next level.
        study->setText(CText::GetText(!learned ? 59 : next && next->Need_Item != 0 ? 1451 : 1449));
    }
    if (m_pNeedLevel) {
        m_pNeedLevel->setText(std::string(learned ? kGreen : kRed) + CText::GetText(2307) +
                              SafeFormat("%d", row->Studylevel));
        // The required level matters only until the skill is learned, so it is hidden afterwards.
        m_pNeedLevel->setVisible(!learned);
    }
    // Hit_Number is tested before the trigger type, the same order as in skillKindOf, so tip and
    // skill page agree on a combo. Any trigger type other than 1 gets the last text.
    if (row->Hit_Number != 0)
        gSetAlignedText(m_pKind, "<C=160,32,240>" + CText::GetText(1597) + "</C>", kAlignLeft);
    else if (row->SkillTriggerType == 1)
        gSetAlignedText(m_pKind, std::string(kGreen) + CText::GetText(1432) + "</C>", kAlignLeft);
    else
        gSetAlignedText(m_pKind, "<C=0,0,255>" + CText::GetText(1433) + "</C>", kAlignLeft);
    gSetAlignedText(m_pRoot->findUI("null2"), SkillCfg::instance()->getName(row), kAlignLeft);
    if (m_pIcon) m_pIcon->setImageByFullPath(row->getSkillIcon(), true);
    gSetAlignedText(
        m_pLevel,
        SafeFormat(learned ? "<C=0,255,0>%s%d" : "<C=255,0,0>%s%d", CText::GetText(1436), row->ExtendLevel),
        kAlignLeft);
    UpdateDescribe(row);
    updateFeatures(row);
}

void CPlayerSkillTip::UpdateDescribe(const SkillInfo* row) {
    CHero* hero = currentHero();
    if (!hero || !row) return;
    gSetAlignedText(m_pValues, gSkillValueLines(row, hero->isLearnedSkill(row->SkillGroup)), kAlignLeft);
    gSetAlignedText(m_pNote, SkillCfg::instance()->getSkillNode(row), kAlignLeft);
}

void CPlayerSkillTip::updateFeatures(const SkillInfo* row) {
    const SkillTipsGroup* group = CSkillTipCfg::instance()->GetSkillTipsGroup(row->SkillGroup);
    // The rows were already emptied by UpdateInfo, so a skill without a group simply shows none.
    if (!group) return;
    int number = 0;
    for (const SkillTipsData& entry : group->tips) {
        // Skipped entries are counted too, so each entry keeps its own row: if the second is
        // dropped, the third still goes to row 3. The number also selects the mask bit in
        // featureBuff.
        ++number;
        if (number > 3) break;
        const SkillTipsData shown = GetSkillTipData(entry, group->Skillgroup, number);
        if (shown.level < 0) continue;
        FeatureRow& r = m_rows[number - 1];
        gSetAlignedText(r.description, shown.description, kAlignLeft);
        gSetAlignedText(r.title, shown.title, kAlignLeft);
        if (!r.icon) continue;
        if (shown.icon != -1)
            r.icon->setImageByFullPath(SafeFormat("Icon/SkillIcon/s%d.png", shown.icon), true);
        // Level 0 marks a feature that is not reached yet, and its icon gets a mask of the same
        // size laid over it. Any other level removes the mask.
        if (shown.level != 0) {
            r.icon->removeAllChildrenWithCleanup(true);
        } else if (UI* mask = r.icon->setSubImage(kMaskTag, "mengban")) {
            mask->setImageByFullPath("UI/LRes/skilltipsgrid1.png", true);
            mask->setSize(r.icon->getWidth(), r.icon->getHeight());
            mask->setPosition(0, 0);
        }
    }
    for (FeatureRow& r : m_rows)
        if (r.icon) r.icon->setScale(0.8f);
}

// The level of the result doubles as a status: -2 means that the hero, skill row or buff is
// missing, -1 that the entry's type is negative, 0 that the feature is not reached yet. Otherwise
// the entry's own level is kept. updateFeatures hides negative ones.
SkillTipsData CPlayerSkillTip::GetSkillTipData(SkillTipsData entry, int group, int number) {
    SkillTipsData row;
    CHero* hero = currentHero();
    if (!hero) {
        row.level = -2;
        return row;
    }
    if (entry.type < 0) {
        row.level = -1;
        return row;
    }
    row = entry;
    const bool learned = hero->isLearnedSkill(group);
    const SkillInfo* skill = nullptr;
    // A learned skill is measured by the hero's current row, an unlearned one by the first row of
    // its group.
    if (learned) {
        if (Skill* own = hero->getHeroSkillByGroupID(group))
            skill = SkillCfg::instance()->getSkillCfgData(own->id);
    } else {
        skill = SkillCfg::instance()->getFirstSkillByGroup(group);
    }
    if (!learned || (skill && skill->ExtendLevel < entry.level)) {
        // Types 10 to 14 are left out of the numbering, so type 15 continues right after type 9: 9
        // gives text 2261 and 15 gives 2262.
        const int text = entry.type > 14 ? entry.type + 2247 : entry.type + 2252;
        row.description = CText::GetText(text) + SafeFormat(CText::GetText(2226).c_str(), entry.level);
        row.level = 0;
        return row;
    }
    if (!skill) {
        row.level = -2;
        return row;
    }
    // Types up to 14 take their numbers from the skill row; higher ones need the buff found below.
    if (entry.type <= 14) {
        row.description = skillValueText(entry.description, entry.type, skill);
        return row;
    }
    const BuffData* buff = featureBuff(skill, number);
    if (!buff && entry.type != 30 && entry.type != 31) {
        row.level = -2;
        return row;
    }
    row.description = buffValueText(entry.description, entry.type, buff, skill);
    return row;
}

// The first property of the given type wins. Percent properties are scaled, so 1500 comes back as
// 15. A null buff and a missing property both give 0, which a caller cannot tell from a stored
// zero.
float CPlayerSkillTip::GetBuffData(const BuffData* buff, int type) {
    if (!buff) return 0.f;
    for (const BuffProperty& p : buff->properties) {
        if (p.type != type) continue;
        return p.fixOrPercent != 0 ? static_cast<float>(p.value * 0.01) : static_cast<float>(p.value);
    }
    return 0.f;
}

void CPlayerSkillTip::OpenPlayerShortcuts(int id) {
    CHero* hero = currentHero();
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    // Only a learned skill can go on to the shortcuts; for any other the tip stays open and
    // nothing happens.
    if (!hero || !row || !hero->isLearnedSkill(row->SkillGroup)) return;
    CPlayerShortcuts::object().OpenPlayerShortcuts(row);
    ShowTips(false);
}

// data matters only for the study button, where it is the skill id that UpdateInfo packed into the
// pointer.
void CPlayerSkillTip::PlayerSkillTipBtnFun(UI* button, void* data) {
    if (!button) return;
    if (button->getTag() == kCloseTag) {
        instance()->ShowTips(false);
    } else if (button->getTag() == kStudyTag) {
        instance()->SendToStudy(static_cast<int>(reinterpret_cast<intptr_t>(data)));
    }
}
