// The personality-dungeon window of one group ("ZOR_LRHDFB.ui") and the buff tooltip
// ("bufftips.ui").
#include <cstdio>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "protocol/player.h"

namespace {

// Fills the personality dungeon window with up to five table rows of one group, and shows a buff
// tooltip beside the widget it belongs to. Each layout is loaded hidden by its init, and a failed
// load is remembered until UnInit so that it is not tried again. ShowMainUI refreshes the rows,
// whose select widgets carry the dungeon id in their tag; touching one makes SelectFB move the
// frame there and request that map. The tooltip keeps no widget pointer and finds its root by
// layout name on each call.
constexpr const char* kFBLayout = "ZOR_LRHDFB.ui";
constexpr const char* kTipsLayout = "bufftips.ui";
// The same icon for every dungeon row.
constexpr const char* kDungeonIcon = "Icon/SkillIcon/s1.png";

// The format must hold exactly one %d, and a name longer than 31 characters is cut. "tiaojian%d1"
// with 2 gives "tiaojian21", so the trailing digit belongs to the layout's name and not to the
// number.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// A condition line: the pool text (a format with one string) around the required value.
std::string conditionText(int requirement, bool closed, int textIfNotPositive, int textIfPositive) {
    // The sign picks the text and the number is printed without it: -150 shows 150 in
    // textIfNotPositive. Zero counts as not positive.
    std::string number = std::to_string(requirement < 0 ? -requirement : requirement);
    if (closed) number = "<C=255,0,0>" + number;
    return SafeFormat(CText::GetText(requirement <= 0 ? textIfNotPositive : textIfPositive).c_str(), number);
}

}  // namespace

// ---- dungeon window ----

void CLRCharacterFB::init() {
    if (m_failed) return;
    m_root = UIManager::Instance()->loadUIOrNull(kFBLayout, true, 0);
    if (!m_root) {
        m_failed = true;
        Log::GetInstance()->error_out("LRCharacterFB: layout %s missing", kFBLayout);
        return;
    }
    m_root->setVisible(false);
    m_initialised = true;
    UIData record;
    record.type = UIType_Plain;
    record.name = "LRCharacterFBSelect";
    record.width = 304;
    record.height = 78;
    record.image = "ItemSelect0.png";
    // The frame may stay null without failing the window; ShowMainUI and SelectFB both test it
    // before use.
    m_frame = record.createUI();
    if (m_frame) {
        m_frame->setIgnoreTouch(true);
        m_frame->setVisible(false);
        m_root->addChild(m_frame);
    }
    for (int n = 1; n <= 5; ++n) m_rows[static_cast<size_t>(n - 1)].Init(m_root, n);
    panelroot::bindEvent(m_root, "CloseButton1", TEventType_TouchBegan, &gLRCharacterFBClose, nullptr);
}

void CLRCharacterFB::UnInit() {
    // Only forgets the widgets and does not remove the root from the manager. Clearing m_failed
    // lets the next init try the layout again.
    m_root = nullptr;
    m_frame = nullptr;
    m_rows = {};
    m_initialised = false;
    m_failed = false;
}

void CLRCharacterFB::ShowMainUI(bool show, int group) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (!show) return;
    const auto* rows = CLRCharacterFBCfg::instance()->getLRCharacterFBData(group);
    if (!rows) return;
    // A frame left from an earlier choice would mark a dungeon that was not picked in this
    // showing.
    if (m_frame) m_frame->setVisible(false);
    for (size_t k = 0; k < m_rows.size() && k < rows->size(); ++k) m_rows[k].UpdateInfo(&(*rows)[k]);
}

void CLRCharacterFB::CharacterFBData::Init(UI* root, int n) {
    root->setMonopolizeTouch(true);
    select = root->findUI(numbered("null1%d", n));
    icon = root->findUI(numbered("fuben%d", n));
    badge = root->findUI(numbered("title_tiaozhan%d", n));
    name = root->findUI(numbered("name%d", n));
    condition1 = root->findUI(numbered("tiaojian%d1", n));
    condition2 = root->findUI(numbered("tiaojian%d2", n));
    if (select) select->setEvent(TEventType_TouchBegan, &CLRCharacterFB::SelectFB, nullptr);
}

void CLRCharacterFB::CharacterFBData::UpdateInfo(const LRCharacterFBData* row) {
    if (!row) return;
    // State 0 is closed, 1 is open with the badge shown, and other values are open without the
    // badge.
    const int state = CLRCharacter::instance()->IsOpenFB(row->instanceid);
    const bool closed = state == 0;
    if (icon) icon->setImageByFullPath(kDungeonIcon, false);
    // SelectFB receives nothing but the touched widget, so the tag is how it learns the map id.
    if (select) select->setTag(row->instanceid);
    if (name) {
        std::string text = row->mapname;
        if (closed) {
            // A closed dungeon shows this red text in place of its name. An id divisible by 5,
            // such as 2005, gets a second text appended; 2006 does not.
            text = "<C=255,0,0>" + CText::GetText(2065);
            if (row->instanceid % 5 == 0) text += CText::GetText(2079);
        }
        name->setText(text, 24, 33);
    }
    if (condition1) condition1->setText(conditionText(row->petcharacter2, closed, 2066, 2069));
    if (condition2) condition2->setText(conditionText(row->petcharacter1, closed, 2067, 2068));
    OpenFigthIcon(state == 1);
}

void CLRCharacterFB::CharacterFBData::OpenFigthIcon(bool on) {
    if (badge) badge->setVisible(on);
}

void CLRCharacterFB::SelectFB(UI* widget, void*) {
    CLRCharacterFB* self = instance();
    if (!widget || !self->m_frame) return;
    self->m_frame->setVisible(true);
    self->m_frame->setPosition(widget->getPosition());
    pk::U2GS_RequestCharacterMap request;
    request.mapId = widget->getTag();
    // Five consecutive ids form a group, counted from 2000: 2000 to 2004 give 1, 2005 gives 2. The
    // int8_t field holds the result up to id 2634, which gives 127.
    request.group = static_cast<int8_t>((widget->getTag() - 2000) / 5 + 1);
    request.Send();
}

void gLRCharacterFBClose(UI*, void*) {
    CLRCharacterFB::instance()->ShowMainUI(false, 0);
}

// ---- buff tooltip ----

void CBuffTips::init() {
    if (m_failed) return;
    UI* root = UIManager::Instance()->loadUIOrNull(kTipsLayout, true, 0);
    if (!root) {
        m_failed = true;
        Log::GetInstance()->error_out("BuffTips: layout %s missing", kTipsLayout);
        return;
    }
    root->setVisible(false);
    UI* close = root->findUI("CloseButton1");
    if (close) close->setEvent(TEventType_TouchEnded, &gCloseBuffTip, nullptr);
    if (UI* panel = root->findUI("panel_equiptips1")) {
        const int halfW = close ? close->getWidth() / 2 : 0, halfH = close ? close->getHeight() / 2 : 0;
        // The root grows past the panel by half the close button. Show reads this size to place
        // the tooltip, so it has to be set before the first showing.
        root->setSize(panel->getWidth() + halfW, panel->getHeight() + halfH);
    }
    m_initialised = true;
}

void CBuffTips::UnInit() {
    m_initialised = false;
    m_failed = false;
}

void CBuffTips::Show(bool show, const BuffData* buff, UI* anchor) {
    UI* root = UIManager::Instance()->findUI(kTipsLayout);
    if (!root) return;
    root->setVisible(show);
    if (!show) return;
    if (anchor) {
        const eng::Point a = anchor->getRealPos();
        const float w = static_cast<float>(root->getWidth()), h = static_cast<float>(root->getHeight());
        const float screenH = eng::Director::getInstance()->getWinSize().height;
        // The tooltip goes left of the anchor unless it would leave the screen there. With a width
        // of 300, an anchor at 500 puts it at 200, while one at 100 puts it just past the anchor's
        // right side. Vertically it moves up by its own height if it would pass the screen's end.
        const float x = a.x < w ? a.x + static_cast<float>(anchor->getWidth()) : a.x - w;
        const float y = a.y + h > screenH ? a.y - h : a.y;
        root->setPosition(x, y);
    }
    Update(buff);
}

void CBuffTips::Update(const BuffData* buff) {
    UI* root = UIManager::Instance()->findUI(kTipsLayout);
    if (!root || !buff) return;
    if (UI* holder = root->findUI("equipitemw1")) {
        // Show can run many times on the same root, so the former icon has to go before the new
        // one is added.
        holder->removeAllChildrenWithCleanup(true);
        if (UI* icon =
                holder->setSubImage(1, "Icon/SkillIcon/s" + std::to_string(buff->BUFF_ICON) + ".png")) {
            icon->setPosition(icon->getPositionX() - static_cast<float>(icon->getWidth()) / 2,
                              icon->getPositionY() - static_cast<float>(icon->getHeight()) / 2);
        }
    }
    if (UI* name = root->findUI("null1")) name->setText(buff->BuffName);
    if (UI* text = root->findUI("null2")) text->setText(buff->Buffdescribe);
}

void gCloseBuffTip(UI*, void*) {
    CBuffTips::instance()->Show(false, nullptr, nullptr);
}
