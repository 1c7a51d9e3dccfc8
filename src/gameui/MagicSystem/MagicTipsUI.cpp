/*
 * Fills one tips layout in either of two forms, for a skill row or for a magic card. Both open
 * overloads start with begin, which loads the layout when none is held and shows it unless it is
 * already up, then they drop the other form's pointers and write the text lines. Weapon level and
 * card progress are read from CMagicSystemUI at that moment, so the panel stays as drawn until the
 * next open. close hides the layout but keeps it for reuse, while unInit forgets it.
 */
#include "gameui/MagicSystem/MagicTipsUI.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/MagicSystem/MagicConfig.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "Artifact_Tips.ui";
constexpr int kIconTag = 123321;
constexpr int kTextSize = 20;
constexpr int kLeftBottom = 33;
constexpr int kCentreBottom = 34;
// Above this weapon level no skill has a next level.
constexpr int kTopLevel = 10;

void setLine(UI* root, const char* name, const std::string& text, int align = kLeftBottom) {
    if (UI* w = root->findUI(name)) w->setText(text, kTextSize, align);
}

using panelroot::setShown;

void setIcon(UI* root, const std::string& path) {
    if (UI* w = root->findUI("HeadUI11")) {
        // The tag identifies the picture an earlier open put on this widget; it goes first, so
        // that icons of successive tips do not pile up.
        w->rermoveImag(kIconTag);
        w->setSubImage(kIconTag, path);
    }
}

}  // namespace

// Returns at once while a layout is held. A failed load leaves m_root null, so the next open tries
// again.
void CMagicTipsUI::init() {
    if (m_root) return;
    m_open = false;
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    for (const char* name : {"TipsClose1", "close"})
        panelroot::bindTouch(m_root, name, &CMagicTipsUI::onClick_close);
}

// Only forgets the pointers and does not close or release the layout. The next open loads it again
// through init.
void CMagicTipsUI::unInit() {
    m_root = nullptr;
    m_open = false;
    m_card = nullptr;
    m_skill = m_next = nullptr;
    m_mode = Mode_Closed;
}

// When the panel is already up, only the mode and the contents change and OpenUI is not called
// again. The mode is set even without a layout, so isOpen tells whether the panel is up.
void CMagicTipsUI::begin(Mode mode) {
    if (!m_root) init();
    if (m_root && !m_open) {
        m_open = true;
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    }
    m_mode = mode;
}

void CMagicTipsUI::open(const SkillInfo* skill, const SkillInfo* next) {
    begin(Mode_Skill);
    m_card = nullptr;
    m_skill = skill;
    m_next = next;
    if (!skill || !m_root) return;
    const SkillCfg* cfg = SkillCfg::instance();
    setIcon(m_root, skill->getSkillIcon());
    setLine(m_root, "ItemName", cfg->getName(skill));
    std::string note = cfg->getSkillNode(skill);
    CHero* hero = currentHero();
    if (hero && hero->isLearnedSkill(skill->SkillGroup))
        note = SafeFormat("%s%s", note, CText::GetText(1086));
    setLine(m_root, "ItemDesc", note);
    std::string nextLine;
    if (next) {
        const pk::GS2U_TrumpDetail* info = CMagicSystemUI::object().getMagicInfo();
        // The level the next row would belong to, 1 while no weapon details have arrived. Weapon
        // level 9 gives 10 and still shows the next description; level 10 gives 11, above
        // kTopLevel, and shows the red text instead.
        const int n = info ? info->level + 1 : 1;
        if (n > kTopLevel)
            nextLine = "<C=255,0,0>" + CText::GetText(1087) + "</C>";
        else
            nextLine = cfg->getSkillNode(next) + SafeFormat(CText::GetText(1085).c_str(), n);
    }
    // Written even when there is no next row, because the empty string clears the line of the
    // skill shown before.
    setLine(m_root, "ItemDescEx", nextLine);
    setShown(m_root, "next_level", true);
    setLine(m_root, "next_level", CText::GetText(75));
    setShown(m_root, "collect_progress", false);
    setShown(m_root, "UseLevel", false);
}

void CMagicTipsUI::open(CMagicCardData* card, bool golden) {
    begin(Mode_Card);
    m_skill = m_next = nullptr;
    m_card = card;
    if (!card || !m_root) return;
    // The golden form takes the full target as progress. With go_up 5 and progress 3, golden gives
    // p = 5 and the golden name and description; otherwise p = 3 keeps the plain ones and the
    // counter reads a red 3/5.
    const int p = golden ? card->go_up : CMagicSystemUI::object().getProgress(card->ID);
    const bool gold = p >= card->go_up;
    setIcon(m_root, SafeFormat("Icon/ItemIcon/i%d.png", card->icon));
    setLine(m_root, "ItemName",
            gold ? "<C=255,140,20>" + card->name + "(" + CText::GetText(1256) + ")</C>" : card->name);
    setLine(m_root, "ItemDesc", gold ? card->describe_gold : card->describe);
    const pk::GS2U_TrumpDetail* info = CMagicSystemUI::object().getMagicInfo();
    // A weapon level equal to the card's level is enough. Without weapon details the requirement
    // is drawn green.
    const bool tooLow = info && info->level < card->level;
    setLine(m_root, "ItemDescEx",
            SafeFormat(tooLow ? "<C=255,0,0>%s %d</C>" : "<C=0,255,0>%s %d</C>", CText::GetText(1083),
                       card->level),
            kCentreBottom);
    // Both forms share these widgets, so each form has to set all three, or the previous tip's
    // choice would stay visible.
    setShown(m_root, "next_level", false);
    setShown(m_root, "collect_progress", !golden);
    setShown(m_root, "UseLevel", !golden);
    setLine(m_root, "UseLevel",
            SafeFormat(p < card->go_up ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", p, card->go_up),
            kCentreBottom);
}

void CMagicTipsUI::close() {
    if (!m_open) return;
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    m_open = false;
    m_mode = Mode_Closed;
    m_card = nullptr;
    m_skill = m_next = nullptr;
}

void CMagicTipsUI::onClick_close(UI* widget, void* data) {
    object().onBtnCloseClick(widget, data);
}

void CMagicTipsUI::onBtnCloseClick(UI*, void*) {
    close();
}
