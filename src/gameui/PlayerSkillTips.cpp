/*
 * Shows the note of one skill in a popup and steps the stored skill id up a level when the study
 * button is pressed. SetTipsInfo stores position and id, OpenSkillTips loads the layout or reuses
 * the loaded one, and ShowTips fills it from the config rows. Touches arrive through
 * gCPlayerSkillTipsBtnFun, which passes on the button's tag: 0 studies, 1 closes. These steps
 * share m_iSkillId, so it has to be set before opening; an id without a config row closes the
 * popup.
 */
#include "gameui/PlayerSkillTips.h"

#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFile = "superskill_info1.ui";

// The next level of a row: the row of the next id, in the same group.
const SkillInfo* nextLevel(const SkillInfo* row) {
    // Relies on the levels of a skill having consecutive ids: after 101 comes 102. The group check
    // keeps the last level from running on into another skill's first row.
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgData(row->SkillID + 1);
    return next && next->SkillGroup == row->SkillGroup ? next : nullptr;
}

}  // namespace

void CPlayerSkillTips::SetTipsInfo(float x, float y, int skillId) {
    m_fX = x;
    m_fY = y;
    m_iSkillId = skillId;
    OpenSkillTips();
}

void CPlayerSkillTips::OpenSkillTips() {
    // The kept pointer is used again only while the manager still finds that same widget under the
    // file name; otherwise the layout is loaded and its widgets are looked up anew.
    if (m_pRoot && UIManager::Instance()->findUI(kFile) == m_pRoot) {
        m_pRoot->setVisible(true);
        m_pRoot->setPosition(m_fX, m_fY);
        ShowTips();
        return;
    }
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setMonopolizeTouch(true);
    root->setVisible(true);
    root->setPosition(m_fX, m_fY);
    root->Top();
    for (int i = 0; i < 2; ++i) {
        m_pScroll[i] = root->findUI(SafeFormat("Sroll%d", i));
        if (auto* view = dynamic_cast<UIScrollView*>(m_pScroll[i])) view->SetScrollType(4);
        m_pButton[i] = root->findUI(SafeFormat("button%d", i));
        if (m_pButton[i]) {
            m_pButton[i]->setEvent(TEventType_TouchBegan, &gCPlayerSkillTipsBtnFun, nullptr);
            // The tag is the array index, and PlayerSkillTipsBtn chooses the action by it.
            m_pButton[i]->setTag(i);
        }
        m_pLabel[i] = root->findUI(SafeFormat("Label%d", i));
    }
    ShowTips();
}

void CPlayerSkillTips::fillNote(UI* view, int inset, const char* note) {
    if (!view) return;
    // The old text goes first, since each call adds a new child and the notes would otherwise pile
    // up on one another.
    view->removeAllChildrenWithCleanup(true);
    const eng::Size box(static_cast<float>(view->getWidth() - inset), 0.f);
    UIText* text = UIText::initUITextWithString(note, 20.f, box, 17, true);
    if (!text) return;
    text->setUIAnchorPoint(0.f, 1.f);
    text->setPosition(3, view->getHeight() - 3);
    view->addChild(text);
}

void CPlayerSkillTips::ShowTips() {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(m_iSkillId);
    if (!row) {
        CloseSkillTips();
        return;
    }
    const std::string note = SkillCfg::instance()->getSkillNode(row);
    fillNote(m_pScroll[0], 0, note.c_str());
    const SkillInfo* next = nextLevel(row);
    if (!next) return;
    // The next level's view shows the current level's note as well.
    fillNote(m_pScroll[1], 6, note.c_str());
    if (m_pLabel[0]) m_pLabel[0]->setText(SafeFormat("%d", next->CastMoney));
    if (m_pLabel[1]) m_pLabel[1]->setText(SafeFormat("%d", next->Need_Experience));
}

void CPlayerSkillTips::CloseSkillTips() {
    if (m_pRoot) m_pRoot->setVisible(false);
}

void CPlayerSkillTips::PlayerSkillTipsBtn(int tag) {
    if (tag == 0)
        LevelBtnFun();
    else if (tag == 1)
        CloseSkillTips();
}

void CPlayerSkillTips::LevelBtnFun() {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(m_iSkillId);
    if (!row) {
        CloseSkillTips();
        return;
    }
    // At the top level the stored id stays: moving it on would name another group's skill on
    // the next press.
    if (const SkillInfo* next = nextLevel(row)) {
        m_iSkillId = next->SkillID;
        pk::U2GS_StudySkill req;
        req.skillId = m_iSkillId;
        req.Send();
        CWaitingUI::instance()->Open();
        return;
    }
    MessageTips::instance()->showMessageTips(CText::GetText(1448));
}

void CPlayerSkillTips::UnInit() {
    // Closing and emptying the views still need the widget pointers, so these are cleared last.
    // The stored id and position stay.
    CloseSkillTips();
    for (UI* view : m_pScroll)
        if (view) view->removeAllChildrenWithCleanup(true);
    m_pScroll[0] = m_pScroll[1] = m_pButton[0] = m_pButton[1] = m_pLabel[0] = m_pLabel[1] = nullptr;
    m_pRoot = nullptr;
}

void gCPlayerSkillTipsBtnFun(UI* button, void*) {
    if (button) CPlayerSkillTips::object().PlayerSkillTipsBtn(button->getTag());
}
