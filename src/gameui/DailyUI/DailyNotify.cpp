/*
 * Shows the join notice for one daily activity and carries out the player's choice. show() makes
 * sure the layout exists, stores the activity and opens or closes the box; the static button
 * handlers go through object() to the walking, teleporting or closing code. The activity pointer
 * is the state they share: closing passes a null row, which forgets it.
 */
#include "gameui/DailyUI/DailyNotify.h"

#include <string>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/DailyCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "game/Map/Routing.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "graphics/ActorType.h"

namespace {
constexpr const char* kLayout = "Daily_notify.ui";

// The leading :: is needed: a plain call would find this wrapper's own name first and not the
// global function.
void queueTalk(const DailyDestination& t, int npcId) {
    ::queueTalk(t.mapId, eng::Point(static_cast<float>(t.x), static_cast<float>(t.y)), npcId);
}
}  // namespace

CDailyNotify::CDailyNotify() {
    load_ui();
}

void CDailyNotify::load_ui() {
    // Counted as built from the first try on, so that the release also forgets a shown activity.
    m_initialised = true;
    // A layout already registered under this name is taken over, and its buttons are bound again.
    m_root = UIManager::Instance()->findUI(kLayout);
    if (!m_root) m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_trace = m_root->findUI("TraceTo");
    m_fly = m_root->findUI("FlyTo");
    m_close = m_root->findUI("Close");
    m_title = m_root->findUI("Title");
    m_textBox = m_root->findUI("textBox");
    if (m_trace) m_trace->setEvent(TEventType_TouchEnded, &onBtnClick_Goto, nullptr);
    if (m_fly) m_fly->setEvent(TEventType_TouchEnded, &onBtnClick_FlyTo, nullptr);
    if (m_close) m_close->setEvent(TEventType_TouchEnded, &onBtnClick_Close, nullptr);
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
}

// The stored root is dropped and looked up again if the manager no longer has the layout, since
// the old pointer would be stale. The activity is stored even if loading fails.
void CDailyNotify::show(bool open, const DailyData* row) {
    if (!m_root || !UIManager::Instance()->findUI(kLayout)) {
        m_root = nullptr;
        load_ui();
    }
    setData(row);
    if (!m_root) return;
    if (open)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

// A null row just forgets the activity; the old title and text stay in the box until the next real
// row.
void CDailyNotify::setData(const DailyData* row) {
    m_activity = row;
    if (!row) return;
    if (m_title) m_title->setText(row->name);
    auto* box = dynamic_cast<UIScrollView*>(m_textBox);
    if (!box) return;
    box->removeAllChildrenWithCleanup(true);
    box->SetScrollType(ScrollViewType_Vertical);
    box->resetStartPos();
    // The table writes a line break as backslash-n; only the first one is turned. The body is
    // sized to the text, however long the description is.
    const std::string& desc = row->briefDesc;
    // The search is for two characters, a backslash and an n, so the rest resumes at +2: found at
    // position 2 of a 6-character text, it leaves characters 0-1, a real line break, then
    // characters 4-5.
    const size_t at = desc.find("\\n");
    const std::string body = at == std::string::npos ? desc : desc.substr(0, at) + '\n' + desc.substr(at + 2);
    UIText* text = UIText::initUITextWithString(
        body, 20.f, eng::Size(static_cast<float>(box->getWidth() - 20), 0.f), 17, true);
    if (!text) return;
    // Keeps the top of the text 10 below the top of the box. A box 200 high with text 60 high
    // gives y 130; text 300 high gives -110 and runs on below.
    text->setPosition(10, box->getHeight() - text->getHeight() - 10);
    box->addChild(text);
}

// Closing comes last because it clears m_activity, which the talk, the route and the log line
// still need. A map id of 0 means there is nowhere to go, and the box just closes.
void CDailyNotify::goto_jion() {
    if (m_activity) {
        OnBtnStopHangUp(nullptr, nullptr);
        const DailyDestination t = dailyDestination(*m_activity);
        if (t.mapId != 0) {
            if (m_activity->dstType == 1)
                queueTalk(t, m_activity->dstDataID);
            else
                CRouting::instance()->runNavigation(
                    t.mapId, eng::Point(static_cast<float>(t.x), static_cast<float>(t.y)));
            Log::GetInstance()->info_out("daily notice walk id=%d map=%d", m_activity->id, t.mapId);
        }
    }
    show(false, nullptr);
}

// Unlike walking, this leaves the box as it is when no activity is set. The teleport is requested
// before the talk is queued.
void CDailyNotify::flyTo() {
    if (!m_activity) return;
    const DailyDestination t = dailyDestination(*m_activity);
    if (t.mapId != 0) {
        CRouting::instance()->flyTo(t.mapId, t.x, t.y, true);
        if (m_activity->dstType == 1) queueTalk(t, m_activity->dstDataID);
        Log::GetInstance()->info_out("daily notice fly id=%d map=%d", m_activity->id, t.mapId);
    }
    show(false, nullptr);
}

// The root is removed only if the manager still holds that same one; the test compares pointers
// and does not touch a tree that may be gone. The part pointers belong to that tree and are
// cleared with it.
void CDailyNotify::uninit() {
    if (m_root && UIManager::Instance()->findUI(kLayout) == m_root) UIManager::Instance()->removeUI(m_root);
    m_root = m_trace = m_fly = m_close = m_title = m_textBox = nullptr;
    m_activity = nullptr;
    m_initialised = false;
}

void CDailyNotify::onBtnClick_Goto(UI*, void*) {
    object().goto_jion();
}

void CDailyNotify::onBtnClick_FlyTo(UI*, void*) {
    object().flyTo();
}

void CDailyNotify::onBtnClick_Close(UI*, void*) {
    object().show(false, nullptr);
}
