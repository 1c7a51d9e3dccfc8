// The function-button groups: the lower row ("MenuUI3.ui") and the left column ("MenuUI2.ui")
// of the activated menu entries, slid into view by "XS" of "Main_Gn.ui" and out by "YC".
#include <string>

#include "UI/UI/FunctionRow.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/GameMainUI.h"

namespace {

// Builds two groups of menu buttons and slides them in and out with the chat panels and the notice
// column. showGongNengDown and showGongNengLeft make buttons from m_ActivatedMenu and register
// each with its starting position and travel. The toggle handlers only set m_eGongNengState;
// updateGongNengBtn, called with the elapsed time, does the moving. A finished slide passes
// through SHOWN or HIDDEN, where positions are snapped and the toggles enabled, and then rests in
// IDLE. clearGongNengBtn drops records and buttons together, so a rebuild starts from empty
// groups.
constexpr float kButtonSize = 84.f;
// At 480 units a second a travel of 84 takes 0.175 seconds. With 60 updates a second each step is
// 8, so it ends on the eleventh step at 88, and the snap afterwards takes off the extra 4.
constexpr float kSlideSpeed = 80.f * 6.f;  // units a second
// The shown heights must stay one button above the hidden ones, 0 to 84 for chat and 100 to 184
// for notices. Otherwise the panels would jump when the slide ends and placeRowPanels sets them.
constexpr float kPanelShownY = 84.f;
constexpr float kNoticeShownY = 184.f;
constexpr float kNoticeHiddenY = 100.f;
constexpr const char* kChatPanels[] = {"Chat_MainUISmall.ui", "Chat_MainUI_History.ui", "Chat_MainUI.ui"};
constexpr const char* kNoticeColumn = "ItemGetMain.ui";

// Entries that never stand in the lower row.
bool keptOutOfLowerRow(int id) {
    // Ids 15 and 17 belong to the left column, built by showGongNengLeft; the other ids listed get
    // a button in neither group. Id 0, a locked entry, is not listed and so stands in the lower
    // row.
    switch (id) {
        case 1:
        case 3:
        case 7:
        case 8:
        case 9:
        case 11:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            return true;
        default:
            return false;
    }
}

UI* panelRoot(const char* name) {
    return UIManager::Instance()->findUI(name);
}

// The chat panels and the gain-notice column move with the lower row.
void moveRowPanels(float dy) {
    // The shift is relative, so steps add up and rounding or overshoot stays in until
    // placeRowPanels sets the exact height. A panel loaded in mid-slide gets only the remaining
    // steps.
    for (const char* name : kChatPanels) {
        if (UI* p = panelRoot(name)) p->setPosition(p->getPositionX(), p->getPositionY() + dy, false);
    }
    if (UI* p = panelRoot(kNoticeColumn)) p->setPosition(p->getPositionX(), p->getPositionY() + dy, false);
}

// Sets heights outright, keeping each panel's x. This is what ends a slide, and it also brings
// panels that missed some steps to the right height.
void placeRowPanels(float chatY, float noticeY) {
    for (const char* name : kChatPanels) {
        if (UI* p = panelRoot(name)) p->setPosition(p->getPositionX(), chatY, false);
    }
    if (UI* p = panelRoot(kNoticeColumn)) p->setPosition(p->getPositionX(), noticeY, false);
}

void onLockCoverClicked(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(929), CText::GetText(1190), 1);
}

// The lock text: each "%d" of the content text becomes the level (the text is data, never a
// format), at most 511 bytes.
std::string withLevel(const std::string& text, int level) {
    const std::string number = std::to_string(level);
    std::string out;
    // Only the source text is scanned, so inserted digits are not read again. With level 30, "Lv
    // %d, 100%%" becomes "Lv 30, 100%"; a lone percent sign, or one before another letter, is
    // copied as it is.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd') {
            out += number;
            // Steps over the letter after the percent sign, which the loop would otherwise copy as
            // plain text.
            ++i;
        } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += text[i];
        }
    }
    if (out.size() > 511) out.resize(511);
    return out;
}

// A menu button of a group at a layout position, tagged and bound.
UI* makeMenuButton(const MenuData& m, int x, int y) {
    UIData record;
    record.type = UIType_Button;
    record.name = m.name;
    record.x = x;
    record.y = y;
    record.width = record.height = static_cast<int>(kButtonSize);
    record.align = 4;
    UI* button = record.createUI();
    if (!button) return nullptr;
    // The tag is the entry's identity: hasTaggedChild looks for it before a button is added, so a
    // group's node takes at most one button for an id.
    button->setTag(m.buttonID);
    button->setSubImage(1, "UI/Menu/" + m.iconPath);
    button->setEvent(TEventType_TouchEnded, &CGameMainUI::OnBtnMainUIMenuButton, nullptr);
    // Id 0 marks a locked entry. It gets a cover of the same size as a child, with the lock
    // picture and the level needed, and the cover's own handler shows a message instead of opening
    // a menu.
    if (m.buttonID == 0) {
        UIData lockRecord;
        lockRecord.type = UIType_Button;
        lockRecord.width = lockRecord.height = static_cast<int>(kButtonSize);
        lockRecord.align = 4;
        if (UI* lock = lockRecord.createUI()) {
            lock->setImageByFullPath("UI/LRes/ItemLock.png", false);
            lock->setText(withLevel(CText::GetText(1189), m.Level));
            lock->setEvent(TEventType_TouchEnded, &onLockCoverClicked, nullptr);
            lock->setPosition(0, 0);
            button->addChild(lock, 0, m.buttonID);
        }
    }
    return button;
}

// A null node counts as having no such child, so callers must test the node separately before
// adding to it.
bool hasTaggedChild(UI* node, int tag) {
    return node && node->getChildByTag(tag) != nullptr;
}

void playToggleSound() {
    eng::AudioEngine::getInstance()->playEffect("Music/ui_19.spd");
}

}  // namespace

void CGameMainUI::showGongNengDown() {
    UI* root = panelRoot("MenuUI3.ui");
    if (!root) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The group node is found again at each build, because clearGongNengBtn empties the pointer.
    // In a 960 by 640 window it goes to x -480 + 84 = -396, y -320, which leaves one button's
    // width free on the left.
    m_pGongNengDownNode = root->findUI("null1");
    if (m_pGongNengDownNode)
        m_pGongNengDownNode->setPosition(-win.width / 2 + kButtonSize, -win.height / 2, false);
    int n = 0;
    for (const MenuData& m : m_ActivatedMenu) {
        if (keptOutOfLowerRow(m.buttonID)) continue;
        const int per = GONGNENG_BTN_DOWN_SUM;
        // Buttons fill a row of `per` places from the left, then start another 84 higher: entry 0
        // is at (0, 0), entry 1 at (84, 0), and entry number `per` at (0, 84).
        UI* button = makeMenuButton(m, 84 * (n % per), 84 * (n / per));
        // Counted before the checks below, so an entry that adds no button still takes up its
        // place in the grid.
        ++n;
        if (!button || !m_pGongNengDownNode || hasTaggedChild(m_pGongNengDownNode, m.buttonID)) continue;
        m_pGongNengDownNode->addChild(button);
        // Registered after it is attached and while it is at its layout position, since the record
        // takes that position as the hidden one.
        addGongNengBtn_down(button, kButtonSize);
    }
}

void CGameMainUI::showGongNengLeft() {
    UI* root = panelRoot("MenuUI2.ui");
    if (!root) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pGongNengLeftNode = root->findUI("null1");
    const int h = m_pGongNengLeftNode ? m_pGongNengLeftNode->getHeight() : 0;
    if (m_pGongNengLeftNode)
        m_pGongNengLeftNode->setPosition(-win.width / 2 - kButtonSize, -win.height / 2 + h + kButtonSize,
                                         false);
    // Counting starts at 1 because the column is filled from the top down: the first button's y is
    // h - 84, the second's h - 168.
    int k = 1;
    for (const MenuData& m : m_ActivatedMenu) {
        if (m.buttonID != 17 && m.buttonID != 15) continue;
        UI* button = makeMenuButton(m, 0, h - 84 * k);
        ++k;
        if (button && m_pGongNengLeftNode && !hasTaggedChild(m_pGongNengLeftNode, m.buttonID)) {
            m_pGongNengLeftNode->addChild(button);
            addGongNengBtn_left(button, kButtonSize);
        }
        // Runs for entry 17 after its button has been handled, whether a new button was added or
        // one was already there.
        if (m.buttonID == 17) initSheJiaoBtn();
    }
}

namespace {
void registerButton(CGameMainUI::GongNengBtn* records, int& count, int limit, UI* button, float distance) {
    // A full array takes no further record. Such a button is neither hidden here nor moved by the
    // slides, which go by the count.
    if (count >= limit) return;
    CGameMainUI::GongNengBtn& r = records[count];
    r.distance = distance;
    r.widget = button;
    button->setVisible(false);
    button->setIgnoreTouch(false);
    // The origin is the hidden position, and the snaps are computed from it. Registering a button
    // that had already slid would shift both its resting places by the distance moved.
    r.originX = button->getPositionX();
    r.originY = button->getPositionY();
    ++count;
}
}  // namespace

void CGameMainUI::addGongNengBtn_down(UI* button, float distance) {
    if (!button) return;
    registerButton(m_GongNengDownBtn, m_GongNengDownBtnSize, GONGNENG_BTN_DOWN_SUM, button, distance);
    // The row's state, as the flying items read it, follows its first bottom button.
    FunctionRow::get().setFirstButton(m_GongNengDownBtnSize > 0 ? m_GongNengDownBtn[0].widget : nullptr);
}

void CGameMainUI::addGongNengBtn_left(UI* button, float distance) {
    if (!button) return;
    if (m_pGongNeng) {
        if (UI* xs = m_pGongNeng->findUI("XS")) xs->setVisible(true);
        if (UI* yc = m_pGongNeng->findUI("YC")) yc->setVisible(false);
    }
    // A newly registered button is hidden, so the toggles are set to offer showing and the state
    // goes to HIDDEN. The next update then snaps the groups to their origins and enables the
    // toggles.
    m_eGongNengState = GONGNENG_HIDDEN;
    registerButton(m_GongNengLeftBtn, m_GongNengLeftBtnSize, GONGNENG_BTN_LEFT_SUM, button, distance);
}

void CGameMainUI::clearGongNengBtn() {
    UI* chat = panelRoot("Chat_MainUISmall.ui");
    // The chat panel's height tells which way the menu stood: 84 when shown, 0 when hidden, with 5
    // as the dividing line. The state chosen is not IDLE, so the next update runs the closing
    // steps for it.
    m_eGongNengState = chat && chat->getPositionY() > 5.f ? GONGNENG_SHOWN : GONGNENG_HIDDEN;
    for (GongNengBtn& b : m_GongNengLeftBtn) b.clear();
    for (GongNengBtn& b : m_GongNengDownBtn) b.clear();
    // Records, counts and FunctionRow's first button are dropped before the widgets are removed,
    // so that none of them leads to a button that is gone.
    m_GongNengLeftBtnSize = m_GongNengDownBtnSize = 0;
    FunctionRow::get().clear();
    for (UI* node : {m_pGongNengDownNode, m_pGongNengLeftNode}) {
        if (node) node->removeAllChildrenWithCleanup(true);
    }
    m_pGongNengDownNode = m_pGongNengLeftNode = nullptr;
    // The highlights lived on the removed buttons.
    m_pFocusAnim = nullptr;
    m_SheJiao.clear();
}

void CGameMainUI::clearScreen() {
    CDirectHandleUI::instance()->ChangeHandleState(0);
}

void CGameMainUI::showScreen() {
    CDirectHandleUI::instance()->ChangeHandleState(1);
}

namespace {
// The two toggles are always set as opposites, so the player sees one of them. Enabling applies to
// both, which lets a slide block the pair and its end free it.
void setToggles(UI* root, bool enable, bool showXS) {
    if (!root) return;
    if (UI* xs = root->findUI("XS")) {
        xs->setEnable(enable);
        xs->setVisible(showXS);
    }
    if (UI* yc = root->findUI("YC")) {
        yc->setEnable(enable);
        yc->setVisible(!showXS);
    }
}
}  // namespace

void CGameMainUI::onShowGongNengBtn(UI*, void*) {
    clearScreen();
    m_eGongNengState = GONGNENG_SHOWING;
    // XS gives way to YC at once, but both stay disabled until the SHOWN step, so a tap cannot
    // turn the slide round halfway.
    setToggles(m_pGongNeng, false, false);
}

void CGameMainUI::onDissapperGongNengBtn(UI*, void*) {
    // As on a map change, the pad takes touches again only in the pad scheme.
    restorePad();
    m_eGongNengState = GONGNENG_HIDING;
    setToggles(m_pGongNeng, false, true);
}

void CGameMainUI::onShowGongNeng(UI* widget, void* data) {
    // The button callbacks add the sound to the plain toggles. Code that calls onShowGongNengBtn
    // or onDissapperGongNengBtn directly gets the slide in silence.
    gMainUI.onShowGongNengBtn(widget, data);
    playToggleSound();
}

void CGameMainUI::onDissapperGongNeng(UI* widget, void* data) {
    gMainUI.onDissapperGongNengBtn(widget, data);
    playToggleSound();
}

void CGameMainUI::onFunctionRowHidden() {
    // Skips the slide: the next update treats the row as already hidden, puts buttons and panels
    // in their hidden places and comes to rest.
    m_eGongNengState = GONGNENG_HIDDEN;
}

namespace {
using Btn = CGameMainUI::GongNengBtn;
using State = CGameMainUI::GONGNENGSTATE;

// One slide step of a group along x or y; `sign` +1 slides in, -1 out.
void slide(Btn* records, int count, float step, bool alongX, float sign, State& state) {
    const bool in = sign > 0.f;
    for (int i = 0; i < count; ++i) {
        Btn& b = records[i];
        if (!b.widget) continue;
        if (in) b.widget->setVisible(true);
        // The distance covered is counted as positive in both directions; the sign affects only
        // the position. It is compared with the travel given at registration, not with the
        // button's place on screen.
        b.moved += step;
        const float x = b.widget->getPositionX() + (alongX ? sign * step : 0.f);
        const float y = b.widget->getPositionY() + (alongX ? 0.f : sign * step);
        b.widget->setPosition(x, y, false);
        if (b.moved < b.distance) continue;
        // The first button to arrive changes the state, yet the loop goes on, so the others still
        // take this step. The old state is tested first, so later arrivals change nothing.
        if (in && state == CGameMainUI::GONGNENG_SHOWING) state = CGameMainUI::GONGNENG_SHOWN;
        if (!in && state == CGameMainUI::GONGNENG_HIDING) state = CGameMainUI::GONGNENG_HIDDEN;
        b.moved = 0.f;
        // A button going out stays visible until its travel is complete, whereas one coming in is
        // made visible on its first step.
        if (!in) b.widget->setVisible(false);
    }
}
}  // namespace

// Drives the toggle's states. The slide and its closing steps fall in different updates: the one
// that ends the travel sets SHOWN or HIDDEN, and the next one acts on it and goes to IDLE.
void CGameMainUI::updateGongNengBtn(float dt) {
    const float step = dt * kSlideSpeed;
    switch (m_eGongNengState) {
        case GONGNENG_IDLE:
            return;
        case GONGNENG_SHOWING:
            slide(m_GongNengLeftBtn, m_GongNengLeftBtnSize, step, true, 1.f, m_eGongNengState);
            slide(m_GongNengDownBtn, m_GongNengDownBtnSize, step, false, 1.f, m_eGongNengState);
            // The panels move once for an update, by the same step as the buttons, so they keep
            // level with the row however many buttons it has.
            moveRowPanels(step);
            // With no button no slide can finish: the toggle completes at once.
            if (m_GongNengLeftBtnSize + m_GongNengDownBtnSize == 0) m_eGongNengState = GONGNENG_SHOWN;
            return;
        case GONGNENG_HIDING:
            slide(m_GongNengLeftBtn, m_GongNengLeftBtnSize, step, true, -1.f, m_eGongNengState);
            slide(m_GongNengDownBtn, m_GongNengDownBtnSize, step, false, -1.f, m_eGongNengState);
            moveRowPanels(-step);
            if (m_GongNengLeftBtnSize + m_GongNengDownBtnSize == 0) m_eGongNengState = GONGNENG_HIDDEN;
            return;
        case GONGNENG_SHOWN:
            setToggles(m_pGongNeng, true, false);
            if (UI* root = panelRoot("MenuUI3.ui")) root->setIgnoreTouch(false);
            GonengNengOrigin_show();
            // Going to IDLE makes the closing steps run once; otherwise every update would snap
            // the positions and write the log line again.
            m_eGongNengState = GONGNENG_IDLE;
            // The slide is over: what a script waits for before it shows or taps the buttons.
            Log::GetInstance()->info_out("main menu buttons shown");
            return;
        case GONGNENG_HIDDEN:
            if (m_pGongNeng) {
                if (UI* xs = m_pGongNeng->findUI("XS")) xs->setEnable(true);
                if (UI* yc = m_pGongNeng->findUI("YC")) yc->setEnable(true);
            }
            // The hidden row's layout stops taking touches, so that it does not catch taps meant
            // for what lies beneath; the SHOWN case turns them on again.
            if (UI* root = panelRoot("MenuUI3.ui")) root->setIgnoreTouch(true);
            GonengNengOrigin_diss();
            // The HUD's panel condition decides whether the pad takes touches again (in the pad
            // scheme: in the touch scheme the hidden pad would take its corner's taps).
            if (IsShowPanelCondition()) restorePad();
            if (!m_bSheJiaoFoldedIn) disapperSheJiao();
            m_eGongNengState = GONGNENG_IDLE;
            Log::GetInstance()->info_out("main menu buttons hidden");
            return;
    }
}

void CGameMainUI::GonengNengOrigin_show() {
    for (int i = 0; i < m_GongNengLeftBtnSize; ++i) {
        GongNengBtn& b = m_GongNengLeftBtn[i];
        // The shown place is worked out from the origin, not from where the slide stopped, so
        // overshoot does not build up over many toggles. The left column is corrected on x only,
        // the lower row on y only.
        if (b.widget) b.widget->setPosition(b.originX + kButtonSize, b.widget->getPositionY(), false);
        b.clearMove();
    }
    for (int i = 0; i < m_GongNengDownBtnSize; ++i) {
        GongNengBtn& b = m_GongNengDownBtn[i];
        if (b.widget) b.widget->setPosition(b.widget->getPositionX(), b.originY + kButtonSize, false);
        b.clearMove();
    }
    placeRowPanels(kPanelShownY, kNoticeShownY);
}

// The counterpart of GonengNengOrigin_show: the buttons return to the exact origins recorded at
// registration, and clearing the moves lets the next slide count from zero.
void CGameMainUI::GonengNengOrigin_diss() {
    for (int i = 0; i < m_GongNengLeftBtnSize; ++i) {
        GongNengBtn& b = m_GongNengLeftBtn[i];
        if (b.widget) b.widget->setPosition(b.originX, b.widget->getPositionY(), false);
        b.clearMove();
    }
    for (int i = 0; i < m_GongNengDownBtnSize; ++i) {
        GongNengBtn& b = m_GongNengDownBtn[i];
        if (b.widget) b.widget->setPosition(b.widget->getPositionX(), b.originY, false);
        b.clearMove();
    }
    placeRowPanels(0.f, kNoticeHiddenY);
}

bool CGameMainUI::IsGongnengDown() const {
    const UI* first = m_GongNengDownBtnSize > 0 ? m_GongNengDownBtn[0].widget : nullptr;
    // True when the row is out of view, including when it has no button. The first button decides:
    // the answer turns false on the first step of showing and true again only once the hiding
    // slide has ended.
    return !(first && first->isVisible());
}

int CGameMainUI::functionRowState() const {
    return FunctionRow::get().functionRowState();
}
