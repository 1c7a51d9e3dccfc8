// The meridian half of the skill-book page: the costs and open buttons of a kind's next
// point, one level of seven points with its lit marks and dotted lines, paging between the
// levels, the point tips window and the opening animation.
#include <cstdio>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UILine.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/AlchemyCfg.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/CheatsUI/CheatsUI.h"
#include "gameui/Item/ItemCell.h"
#include "graphics/Animation.h"

namespace {

using panelroot::child;

// Turns a point id into what the page shows: the texts and buttons for the next cost, and a level
// layout with lit marks joined by lines. UpdateOpenJMInfo stores the opened point by kind, and the
// other methods compare the shown point with it. An arrow reaches onShowJM, which picks a target
// point and hands it to UpdateJMInfo for the texts and to SwitchJMShowUI for the layout. There the
// old lines go first, then CreateUI makes the marks, and setData lights and joins them. A tapped
// mark passes its point id to the tips window.
constexpr const char* kPointPack = "Origin/wen/skill1.wen";
constexpr const char* kTipsFile = "PlayerSkillMJ_tips.ui";
constexpr int kOpenAnim = 7;

using panelroot::setShown;
using panelroot::setText;

// A scale of 0 or less keeps the text at its size and just turns automatic line breaks off.
void textStyle(UI* w, float scale) {
    if (!w) return;
    if (UIText* t = w->getUIText()) {
        t->setAutoNewLine(false);
        if (scale > 0.f) t->scaleTx(scale);
    }
}

// Builds a widget name from a seat number: "dian0%d" with 3 gives "dian03". Names longer than 31
// characters would be cut.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The row of the id, or the first point of level 1 of the kind when the id is 0.
const JMInfo* pointOrFirst(CheatsType kind, int id) {
    const CJMCfg* points = CJMCfg::Instance();
    // The kind counts from 0 and the table's groups from 1, so kind 2 with id 0 looks up group 3,
    // level 1. Callers test the result for null.
    return id != 0 ? points->getJMInfoById(id) : points->getGroupOneLevelFirstInfo(kind + 1, 1);
}

// Returns a format, not finished text: the %d is still open, and the caller fills it with the
// required amount through SafeFormat.
const char* green(bool ok) {
    return ok ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>";
}

}  // namespace

void CCheatsUI::UpdateOpenJMInfo(int id) {
    const JMInfo* row = CJMCfg::Instance()->getJMInfoById(id);
    // The range check keeps the cast below inside the enum: row type 1 is stored under
    // CheatsType_0, type 4 under CheatsType_3, and other types are dropped.
    if (!row || row->type < 1 || row->type > kKinds) return;
    m_opened[static_cast<CheatsType>(row->type - 1)] = id;
}

// Compares the shown point with the kind's opened point, writes the cost and the open buttons, and
// at the end replaces both if the shown level has nothing left to open.
void CCheatsUI::UpdateJMInfo(CheatsType kind, int id) {
    const int open = getNowCheatsTypeOpenJMId(kind);
    const JMInfo* openRow = pointOrFirst(kind, open);
    const JMInfo* shown = pointOrFirst(kind, id);
    if (!shown) return;
    m_nowJMLevel = shown->level;
    UI* labelExp = child(m_root, "null12");
    UI* labelBook = child(m_root, "null3");
    // The two labels are switched on again here because an earlier call may have hidden them in
    // its last block.
    if (labelExp && labelBook) {
        labelExp->setVisible(true);
        labelBook->setVisible(true);
    }
    const CJMCfg* points = CJMCfg::Instance();
    // With nothing opened the cost is that of the first point; otherwise it is that of the point
    // after the shown one. When the shown point is the opened one, this is the next point to open.
    const JMInfo* cost =
        open == 0 ? points->getGroupOneLevelFirstInfo(kind + 1, 1) : points->getJMInfoById(shown->ID_next);
    UI* exercise = child(m_root, "exercise");
    if (exercise) {
        // The experience cost appears just on the level that holds the opened point; other levels
        // get an empty text. Without a hero the amount owned counts as 0.
        if (openRow && shown->level == openRow->level && cost) {
            CHero* hero = currentHero();
            const int have = hero ? hero->getExperience() : 0;
            exercise->setText(SafeFormat(green(have >= cost->experience), cost->experience));
        } else {
            exercise->setText("");
        }
    }
    if (UI* need = child(m_root, "null13")) {
        const CCheatsCfg* books = CCheatsCfg::Instance();
        const int learned = getNowCheatsTypeLearnedCheatsId(kind);
        // With no book learned, the kind's first book stands in so that the needed level can still
        // be printed; the test on learned below keeps it red in that case.
        const CheatsItemInfo* book =
            books->getCheatsInfoById(learned != 0 ? learned : books->getCheatsGroupFirstId(kind + 1));
        if (book && cost)
            need->setText(
                SafeFormat(green(learned != 0 && book->level >= cost->needBookLevel), cost->needBookLevel));
        else
            need->setText("");
    }
    setShown(m_root, "null2", false);
    setShown(m_root, "button_33", open == 0);
    setShown(m_root, "button_34", open != 0);
    // Relies on point ids growing with the level. With nothing opened, open is 0 and a positive
    // shown id does not pass the test, so the first point keeps its button.
    const bool earlierLevel = openRow && shown->ID < open && shown->level != openRow->level;
    // An ID_next of 0 marks the last point of the chain.
    const bool complete = openRow && open != 0 && openRow->ID_next == 0;
    // Must stay after the steps above, since it overrides the buttons, texts and labels they have
    // just set.
    if (earlierLevel || complete) {
        setShown(m_root, "button_33", false);
        setShown(m_root, "button_34", false);
        setShown(m_root, "null2", true);
        setText(m_root, "exercise", "");
        setText(m_root, "null13", "");
        setShown(m_root, "null12", false);
        setShown(m_root, "null3", false);
    }
}

void CCheatsUI::SwitchJMShowUI(CheatsType kind, int id) {
    const JMInfo* shown = pointOrFirst(kind, id);
    if (!shown) return;
    const JMInfo* openRow = pointOrFirst(kind, getNowCheatsTypeOpenJMId(kind));
    const int openLevel = openRow ? openRow->level : 0;
    // With level 3 as the opened level, level 1 shows just the right arrow, level 2 both and level
    // 3 just the left one.
    if (m_arrowLeft && m_arrowRight) {
        if (shown->level <= 1) {
            m_arrowLeft->setVisible(false);
            m_arrowRight->setVisible(openLevel > shown->level);
        } else {
            m_arrowLeft->setVisible(true);
            if (openLevel > shown->level)
                m_arrowRight->setVisible(true);
            else if (openLevel == shown->level)
                m_arrowRight->setVisible(false);
        }
    }
    // onShowJM counts its next step from this point's level, so it has to follow the level on
    // show.
    m_nowSelectJMId = shown->ID;
    const CJMCfg* points = CJMCfg::Instance();
    if (!points->getJMGroupById(shown->type)) return;
    const JMInfo* first = points->getGroupOneLevelFirstInfo(shown->type, shown->level);
    if (!first) return;
    // The list owns the lines of the previous layout. Clearing has to come before setData, which
    // adds the new ones; later it would destroy those.
    ClearAllLine();
    if (!m_jmOperate) return;
    const std::string file = SafeFormat("PlayerSkillMJ%d.ui", shown->level);
    m_jmOperate->CreateUI(file.c_str(), first->ID);
    m_jmOperate->setData(m_nowSelectJMId);
    if (!m_jingmai) return;
    // The new layout is not attached yet, so emptying the container takes away the old one alone.
    // CreateUI has already replaced the mark pointers that led into it.
    m_jingmai->removeAllChildrenWithCleanup(true);
    if (UI* layout = m_jmOperate->getMainUI()) {
        m_jingmai->addChild(layout);
        layout->setPosition(0, 0);
    }
}

void CCheatsUI::PlayAnimation(int id) {
    const JMInfo* row = CJMCfg::Instance()->getJMInfoById(id);
    // Just the seat is passed on, not the level, so the level of this point has to be the one on
    // show.
    if (row && m_jmOperate) m_jmOperate->playeAnimation(row->seat);
}

void CCheatsUI::AddLine(UILine* line) {
    // The list takes ownership: the line is deleted when the list is cleared, and callers must not
    // delete it themselves.
    if (line) m_lines.emplace_back(line);
}

void CCheatsUI::ClearAllLine() {
    m_lines.clear();
}

void CCheatsUI::onShowJM(int tag) {
    const CJMCfg* points = CJMCfg::Instance();
    const JMInfo* now = points->getJMInfoById(m_nowSelectJMId);
    if (!now) return;
    // Tag 0 steps one level down, other tags one level up.
    const int level = now->level + (tag == 0 ? -1 : 1);
    const CheatsType kind = m_nowSelectCheatsType;
    int target = 0;
    const JMInfo* open = points->getJMInfoById(getNowCheatsTypeOpenJMId(kind));
    // The opened level is entered at the opened point, so that its lit marks and next cost are
    // right; other levels are entered at their first point. With seat 4 of level 2 opened,
    // stepping down targets seat 1 of level 1, and setData still lights seven marks there.
    if (open && open->level == level) {
        target = open->ID;
    } else {
        const JMInfo* first = points->getGroupOneLevelFirstInfo(kind + 1, level);
        if (!first) return;
        target = first->ID;
    }
    UpdateJMInfo(kind, target);
    SwitchJMShowUI(kind, target);
}

void CJMOperateUI::CreateUI(const char* file, int firstId) {
    CCheatsUI* page = &CCheatsUI::object();
    ImageCenter::instance()->LoadResource(kPointPack);
    page->m_packLoaded = true;
    // The old pointers are dropped before loading, so a layout that fails to load leaves null
    // marks, which the other methods pass over.
    m_root = nullptr;
    m_animSeat = 0;
    for (UI*& point : m_points) point = nullptr;
    UI* root = getUI(file);
    if (!root) return;
    m_root = root;
    for (int k = 1; k <= kSeats; ++k) {
        // A seat has two widgets, such as "dian3" and "dian03". setData shows or hides the first
        // alone, and both get the same id, so a point not yet opened can be tapped too.
        UI* point = root->findUI(numbered("dian%d", k));
        UI* base = root->findUI(numbered("dian0%d", k));
        m_points[k - 1] = point;
        for (UI* mark : {point, base}) {
            if (!mark) continue;
            mark->setEvent(TEventType_TouchEnded, &OnClickJMDesc, nullptr);
            // The id itself is stored in the pointer and must not be dereferenced: with firstId
            // 15, seat 3 carries 17.
            mark->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(firstId + k - 1)));
        }
    }
}

void CJMOperateUI::drawLine(int seat) {
    UI* from = getPoint(seat);
    UI* to = getPoint(seat + 1);
    // Seat 7 has no following mark, so it draws nothing.
    if (!m_root || !from || !to) return;
    auto* line = new UILine();
    line->setId(seat - 1);
    // Runs from centre to centre: a mark at x 100 with width 40 starts its line at 120.
    line->setPos(from->getPositionX() + from->getWidth() / 2, from->getPositionY() + from->getHeight() / 2,
                 to->getPositionX() + to->getWidth() / 2, to->getPositionY() + to->getHeight() / 2);
    line->setScale(0.2f);
    line->setColor(LINECOLOR_YELLOW);
    line->drawLine(m_root);
    CCheatsUI::object().AddLine(line);
}

void CJMOperateUI::setData(int id) {
    CCheatsUI* page = &CCheatsUI::object();
    const CJMCfg* points = CJMCfg::Instance();
    const int open = page->getNowCheatsTypeOpenJMId(page->getNowSelectCheatsType());
    const JMInfo* shown = points->getJMInfoById(id);
    if (!shown) return;
    // With nothing opened, the marks are hidden and no line is drawn, although the id passed in is
    // that of a real first point.
    if (open == 0) {
        for (UI* point : m_points)
            if (point) point->setVisible(false);
        return;
    }
    const JMInfo* openRow = points->getJMInfoById(open);
    const int lit = openRow && shown->level < openRow->level ? kSeats : shown->seat;
    for (int k = 1; k <= kSeats; ++k)
        if (UI* point = getPoint(k)) point->setVisible(k <= lit);
    // Joins neighbours up to the last lit seat: four lit points give three lines.
    for (int k = 1; k < lit && k < kSeats; ++k) {
        drawLine(k);
        if (UI* point = getPoint(k)) point->setZOrder(2);
        if (UI* next = getPoint(k + 1)) next->setZOrder(2);
    }
    // Needed when one point is lit, because the loop above then does not run.
    if (UI* point = getPoint(lit)) point->setZOrder(2);
}

void CJMOperateUI::playeAnimation(int seat) {
    UI* point = getPoint(seat);
    if (!point) return;
    UIData record;
    record.name = "item11";
    record.type = 7;
    record.align = 4;
    record.width = point->getWidth();
    record.height = point->getHeight();
    record.image = "Null.png";
    UI* widget = record.createUI();
    auto* anim = dynamic_cast<UIAnimation*>(widget);
    if (!anim) return;
    anim->setPosition((point->getWidth() - anim->getWidth()) / 2.f,
                      (point->getHeight() - anim->getHeight()) / 2.f);
    // The tag and the seat stored below are how getAnim and RemoveAnimation find this child later.
    point->addChild(anim, 0, kAnimTag);
    anim->setAnimationInfo(1, ACTORTYPE_OTHER_SFX1, kOpenAnim, 1.f, -1, 0, 1);
    Animation* player = anim->getAnimation();
    CCheatsUI::object().setAnimationTime(player ? player->getAnimTime(kOpenAnim) : 0.f);
    m_animSeat = seat;
}

UI* CJMOperateUI::getAnim() const {
    UI* point = getPoint(m_animSeat);
    return point ? dynamic_cast<UI*>(point->getChildByTag(kAnimTag)) : nullptr;
}

void CJMOperateUI::RemoveAnimation() {
    // Removes the mark's children without looking at their tags, so other widgets placed on a mark
    // would go too.
    if (UI* point = getPoint(m_animSeat)) point->removeAllChildrenWithCleanup(true);
}

void OnBtnToShowJM(UI* button, void*) {
    if (button) CCheatsUI::instance()->onShowJM(button->getTag());
}

void OnClickJMDesc(UI* widget, void*) {
    if (!widget) return;
    UIManager* ui = UIManager::Instance();
    UI* tips = ui->findUI(kTipsFile);
    if (!tips) tips = ui->loadUIOrNull(kTipsFile, true, 0);
    if (!tips) return;
    // Kept hidden while it is moved and filled; showJMSeatInfo shows it as its last step, so an
    // unknown id leaves it hidden.
    tips->setVisible(false);
    const eng::Point at = widget->getRealPos();
    tips->setPosition(at.x + widget->getWidth(), at.y + widget->getHeight() / 2);
    panelroot::bindTouch(tips, "CloseButton1", &OnBtnToCloseJMSeatUI);
    showJMSeatInfo(static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData())));
}

void showJMSeatInfo(int id) {
    const JMInfo* row = CJMCfg::Instance()->getJMInfoById(id);
    UI* tips = UIManager::Instance()->findUI(kTipsFile);
    if (!row || !tips) return;
    UI* name = tips->findUI("name");
    UI* label = tips->findUI("null2");
    UI* value = tips->findUI("null3");
    if (!name || !label || !value) return;
    name->setText(row->name);
    textStyle(name, 0.8f);
    struct Shown {
        int value, text;
    };
    const Shown order[] = {{row->hp_show, 1508},      {row->atk_show, 1509},  {row->mAtk_show, 1511},
                           {row->def_show, 1510},     {row->mDef_show, 1512}, {row->criticalValue_show, 1523},
                           {row->tenacity_show, 1522}};
    const Shown* pick = nullptr;
    // The first value that is not 0 wins, in the order of the table: hp 0, attack 25 and magic
    // attack 30 show +25 alone.
    for (const Shown& s : order)
        if (s.value != 0) {
            pick = &s;
            break;
        }
    // A point that gives nothing shown leaves both lines empty.
    label->setText(pick ? CText::GetText(pick->text) : std::string());
    textStyle(label, 0.8f);
    value->setText(pick ? SafeFormat("<C=0,255,0>+%d</C>", pick->value) : std::string());
    textStyle(value, 0.f);
    tips->setVisible(true);
}

void OnBtnToCloseJMSeatUI(UI*, void*) {
    // The window is hidden, not unloaded, so the next tap finds it again by its file name.
    if (UI* tips = UIManager::Instance()->findUI(kTipsFile)) tips->setVisible(false);
}
