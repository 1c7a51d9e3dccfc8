// The three presentations of the chat: building their widgets, switching between them and
// laying out the line lists.
#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "game/Actor/HeroEvents.h"
#include "game/Chat/Chat.h"

namespace {

// Builds the chat's small bar, middle panel and full panel once in init, then shows one at a time
// through switchChatUI. Every line record in m_listChatText carries a widget for each of the three
// lists, so a switch moves no lines: it carries typed text across, reloads fonts for the list now
// shown, releases the other two and lays the lines out again. The widget pointers are borrowed
// from loaded layouts and may be null, which is why nearly every step tests them. unInit drops the
// pointers and records, and init must run again before the panels can be used.
constexpr int kScrollVertical = 4;
constexpr int kInputLimit = 64;
constexpr float kLineX = 5.f;
constexpr float kLineY = 5.f;
// init loads these for the full panel's channel picker, which refers to them by index; unInit
// walks the whole array to unload them. A pack added here is therefore unloaded without further
// work, but reordering the array changes the pictures on the buttons.
constexpr const char* kChannelPacks[] = {"Origin/lt_dw.pvr.ccz", "Origin/lt_sj.pvr.ccz",
                                         "Origin/lt_cy.pvr.ccz", "Origin/lt_bh.pvr.ccz"};

// Event data is a small integer carried in the pointer itself. It is never an address: a handler
// must cast it back to an integer, as onSwitchChatUIBtnUp does, and not dereference it.
void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

// A null widget is skipped, so a layout that lacks a button loses only that button's action.
void bind(UI* w, TEventType type, UIEventFun fn, intptr_t data = 0) {
    if (w) w->setEvent(type, fn, asData(data));
}

void bindChild(UI* root, const char* name, TEventType type, UIEventFun fn, intptr_t data = 0) {
    if (root) bind(root->findUI(name), type, fn, data);
}

void hide(UI* w) {
    if (w) w->setVisible(false);
}

// Gives null when the root is missing, has no "scroll" child, or has one of another class.
// scrollOf passes that null on, and the list methods then do nothing.
UIScrollView* listView(UI* root) {
    UIScrollView* view = root ? dynamic_cast<UIScrollView*>(root->findUI("scroll")) : nullptr;
    if (view) view->SetScrollType(kScrollVertical);
    return view;
}

// The edit boxes hand their typing to the input model.
bool editInsert(eng::TextField* field, const char* text, int length) {
    // The callback receives only the text field, so the owning box is found by comparing fields. A
    // field that belongs to neither chat box gives false and leaves the input model untouched.
    CChat* chat = CChat::instance();
    for (UIEditNew* box : {chat->getEditMiddle(), chat->getEditLarge()}) {
        if (box && box->getTextField() == field) return chat->EditInsertCallBack(box, text, length);
    }
    return false;
}

bool editDelete(eng::TextField* field, const char* text, int length) {
    CChat* chat = CChat::instance();
    for (UIEditNew* box : {chat->getEditMiddle(), chat->getEditLarge()}) {
        if (box && box->getTextField() == field) return chat->EditDelCallBack(box, text, length);
    }
    return false;
}

// Hooks the box to the input model before handing it back. Text typed in a box that did not come
// through here would not reach CChat's callbacks.
UIEditNew* findInputBox(UI* root, const char* name) {
    UIEditNew* box = root ? dynamic_cast<UIEditNew*>(root->findUI(name)) : nullptr;
    if (!box) return nullptr;
    box->setInsertTextCallBack(&editInsert);
    box->setDelTextCallBack(&editDelete);
    box->setMaxCharCount(kInputLimit);
    return box;
}

void setupPrivateMarker(UI* root) {
    UI* marker = panelroot::child(root, "privateChat");
    if (!marker) return;
    if (UI* parent = UI::asUI(marker->getParent())) {
        // Detaching can drop the last reference to the marker, so one is held until the parent has
        // it again. Releasing before addChild could free the widget while it is still in use.
        marker->retain();
        parent->removeChild(marker, false);
        parent->addChild(marker);
        marker->release();
    }
    if (auto* anim = dynamic_cast<UIAnimation*>(marker))
        anim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 37, 1.f, -1, 0, 1);
    bind(marker, TEventType_TouchEnded, &onChatPrivateAinmationUP);
    marker->setPosition(marker->getPositionX() + 25.f, marker->getPositionY() - 25.f, false);
    // The marker starts hidden; showPrivateMarkers turns it on and off later, in both the small
    // bar and the middle panel.
    marker->setVisible(false);
}

// A layout loaded as a child once: a panel kept from an earlier build keeps its child too.
UI* childLayout(UI* parent, const char* file) {
    if (UI* existing = parent->findUI(file)) return existing;
    return parent->loadChild(file);
}

// Both boxes must exist. With one missing nothing is copied and the other keeps its text.
void copyText(UIEditNew* to, UIEditNew* from) {
    if (to && from) to->setText(from->getText());
}

// One channel button of a picker: its channel and its label (0 for none).
struct PickerButton {
    const char* name;
    int channel;
    int text;
    // Null leaves the button's picture as the layout has it.
    const char* pack;
};

}  // namespace

void CChat::showPrivateMarkers(bool on) {
    for (UI* root : {m_pSmallUI, m_pMiddleUI}) {
        if (root) panelroot::setShown(root->findUI("privateChat"), on);
    }
}

// Only the pointers are cleared; no widget is deleted here. The line records go too, because each
// holds pointers to its widgets in the three lists, and those would be left dangling if the views
// have been destroyed.
void CChat::forgetWidgets() {
    m_listChatText.clear();
    m_pSmallUI = m_pMiddleUI = m_pLargeUI = nullptr;
    m_pSmallScroll = m_pMiddleScroll = m_pLargeScroll = nullptr;
    m_pChannelMiddle = m_pChannelLarge = nullptr;
    m_pEditMiddle = m_pEditLarge = nullptr;
    m_pShowChannelUI = nullptr;
    for (UI*& w : m_pShowChannelCheck) w = nullptr;
    for (UI*& w : m_pPageButton) w = nullptr;
}

void CChat::dropStalePanels() {
    // After unInit the roots are null, so an ordinary rebuild stops here and nothing is logged.
    if (!m_pSmallUI && !m_pMiddleUI && !m_pLargeUI) return;
    UIManager* ui = UIManager::Instance();
    // Each stored root is compared with what the manager now holds under that layout name. The
    // stored pointer is only compared, never followed, since it may already be freed. A root that
    // was never loaded counts as alive, while a single mismatch discards all three panels, because
    // one line record spans them all.
    const bool alive = (!m_pSmallUI || ui->findUI("Chat_MainUISmall.ui") == m_pSmallUI) &&
                       (!m_pMiddleUI || ui->findUI("Chat_MainUI.ui") == m_pMiddleUI) &&
                       (!m_pLargeUI || ui->findUI("ChatUI.ui") == m_pLargeUI);
    if (alive) return;
    Log::GetInstance()->error_out("CChat: the chat panels went without unInit; their lines are dropped");
    forgetWidgets();
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onChatLevelChanged(int level) {
    // The number stands between the two texts: level 12 gives text 246, then "12", then text 247.
    CChat::instance()->addSystemLine(CText::GetText(246) + std::to_string(level) + CText::GetText(247));
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CChat::init() {
    g_listening.add(heroEvents().levelChanged, &onChatLevelChanged);
    // Has to come before the loads below, which overwrite the stored roots and would hide that the
    // old ones had gone.
    dropStalePanels();
    UIManager* ui = UIManager::Instance();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The loudspeaker intro waits for the first line and the insert panel's cells start empty;
    // both are set up with their panels below.
    delete m_pStateMachine;
    // The old machine is deleted just before this, so calling init again does not leak one. unInit
    // sets the pointer to null after its own delete, which makes the next delete harmless.
    m_pStateMachine = new StateMachine(this);

    // Small bar.
    m_pSmallUI = ui->loadUI("Chat_MainUISmall.ui", false, -1);
    m_pSmallScroll = listView(m_pSmallUI);
    if (m_pSmallScroll) {
        // The bar's list takes no touches, so it cannot be dragged.
        m_pSmallScroll->setIgnoreTouch(true);
        m_pSmallScroll->SetEndSpace(0);
        m_pSmallScroll->SetSpace(0);
    }
    if (m_pSmallUI) {
        bindChild(m_pSmallUI, "Chat_MainUI_ScalingY1", TEventType_TouchEnded, &onSwitchChatUIBtnUp,
                  ChatUIType_Middle);
        if (UI* cover = m_pSmallUI->findUI("NPCCover21")) {
            cover->setIgnoreTouch(true);
            cover->setColor(eng::Color4B{255, 255, 255, 255});
        }
        for (const char* name : {"VoiceIcon1", "NPCCover22"}) {
            if (UI* w = m_pSmallUI->findUI(name)) {
                w->setVisible(false);
                w->setIgnoreTouch(true);
            }
        }
        if (UI* cover = m_pSmallUI->findUI("NPCCover22")) cover->setColor(eng::Color4B{255, 255, 255, 255});
        if (UI* back = m_pSmallUI->findUI("LabaBack")) back->setIgnoreTouch(true);
        setupPrivateMarker(m_pSmallUI);
    }

    // Middle panel.
    m_pMiddleUI = ui->loadUI("Chat_MainUI.ui", false, -1);
    m_pEditMiddle = findInputBox(m_pMiddleUI, "Chat_MainUI_InputBox1");
    m_pMiddleScroll = listView(m_pMiddleUI);
    if (m_pMiddleScroll) {
        m_pMiddleScroll->SetEndSpace(0);
        m_pMiddleScroll->SetSpace(0);
    }
    if (m_pMiddleUI) {
        bindChild(m_pMiddleUI, "Chat_MainUI_ScalingY1", TEventType_TouchEnded, &onSwitchChatUIBtnUp,
                  ChatUIType_Small);
        bindChild(m_pMiddleUI, "Chat_MainUI_SendMassage_Button1", TEventType_TouchEnded, &onSendBtnUp);
        bindChild(m_pMiddleUI, "Chat_MainUI_History1", TEventType_TouchEnded, &onHistoryBtnUp);
        bindChild(m_pMiddleUI, "Chat_MainUI_Fullscreen1", TEventType_TouchEnded, &onSwitchChatUIBtnUp,
                  ChatUIType_Large);
        bindChild(m_pMiddleUI, "Chat_MainUI_Channel_Button1", TEventType_TouchEnded, &onChannelSwitchBtnUp);
        setupPrivateMarker(m_pMiddleUI);

        // Its channel picker.
        m_pChannelMiddle = childLayout(m_pMiddleUI, "Chat_MainUI_Channel.ui");
        // The picker's own background gets a touch handler as well as its buttons, which are bound
        // one by one below.
        bind(m_pChannelMiddle, TEventType_TouchBegan, &onChatSwitchPage);
        if (m_pChannelMiddle) {
            m_pChannelMiddle->setPosition(-450.f, 50.f, false);
            m_pChannelMiddle->setVisible(false);
            const PickerButton buttons[] = {
                {"Chat_MainUI_SelectChannel_Button3", ChatChannel_World, 97, nullptr},
                {"Chat_MainUI_SelectChannel_Button2", ChatChannel_Team, 98, nullptr},
                {"Chat_MainUI_SelectChannel_Button1", ChatChannel_Guild, 100, nullptr},
                {"Chat_MainUI_SelectChannel_Button4", ChatChannel_Private, 0, nullptr},
                {"Chat_MainUI_SelectChannel_Button5", ChatChannel_Trumpet, 801, nullptr}};
            for (const PickerButton& b : buttons) {
                UI* w = m_pChannelMiddle->findUI(b.name);
                if (!w) continue;
                bind(w, TEventType_TouchEnded, &onChannelBtnUp, b.channel);
                // A zero text id keeps the label from the layout, as for the private channel here.
                if (b.text) w->setText(CText::GetText(b.text));
            }
        }
    }

    // History panel: its lines and taps are the history's.
    initHistoryUI();

    // Full panel.
    m_pLargeUI = ui->loadUI("ChatUI.ui", true, 0);
    if (m_pLargeUI) {
        // The back key on it returns to the middle panel, as its close button does.
        ui->setBackKeyStep("ChatUI.ui",
                           [] { onSwitchChatUIBtnUp(nullptr, reinterpret_cast<void*>(ChatUIType_Middle)); });
        m_pLargeUI->setMonopolizeTouch(true);
        m_pLargeUI->setVisible(false);
        // The full panel is opened and closed through this handle in switchChatUI, while the small
        // and middle ones are shown and hidden directly.
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pLargeUI, 2, false);

        m_pChannelLarge = childLayout(m_pLargeUI, "Chat_MainUI_Channel3.ui");
        if (m_pChannelLarge) {
            m_pChannelLarge->setVisible(false);
            m_pChannelLarge->setPosition(-340.f, -65.f, false);
            bind(m_pChannelLarge, TEventType_TouchBegan, &onChatSwitchPageLarge);
            const PickerButton buttons[] = {
                {"ChatUI_SelectChannel_Button3", ChatChannel_Guild, 0, kChannelPacks[3]},
                {"ChatUI_SelectChannel_Button4", ChatChannel_Team, 0, kChannelPacks[0]},
                {"ChatUI_SelectChannel_Button2", ChatChannel_All, 0, kChannelPacks[1]},
                {"ChatUI_SelectChannel_Button1", ChatChannel_Private, 0, nullptr},
                {"ChatUI_SelectChannel_Button5", ChatChannel_Trumpet, 0, kChannelPacks[2]}};
            for (const PickerButton& b : buttons) {
                UI* w = m_pChannelLarge->findUI(b.name);
                if (!w) continue;
                bind(w, TEventType_TouchEnded, &onChannelBtnUp, b.channel);
                // Buttons of this picker carry no text; the channel is told by the picture, where
                // the table gives a pack.
                w->setText(std::string());
                if (b.pack) {
                    ImageCenter::instance()->LoadResource(b.pack);
                    w->setImageByFullPath(b.pack, false);
                }
            }
        }
        bindChild(m_pLargeUI, "Button21", TEventType_TouchEnded, &onInsertAddressBtnUP);
        bindChild(m_pLargeUI, "ChatUI_Button1", TEventType_TouchEnded, &onChannelSwitchBtnUp);
        UI* lock = m_pLargeUI->findUI("Button23");
        UI* unlock = m_pLargeUI->findUI("Button24");
        // Lock and unlock form a pair, so with either one missing neither is bound. The panel
        // starts with the lock button on view and the unlock button hidden.
        if (lock && unlock) {
            bind(lock, TEventType_TouchEnded, &LockChatUI);
            bind(unlock, TEventType_TouchEnded, &UnLockChatUI);
            lock->setVisible(true);
            unlock->setVisible(false);
        }
        for (int i = 0; i < 6; ++i) {
            // Widget names count from 1 but the handler gets the index from 0:
            // "ChatUI_PageButton1" sends 0 and "ChatUI_PageButton6" sends 5.
            const std::string name = "ChatUI_PageButton" + std::to_string(i + 1);
            m_pPageButton[i] = m_pLargeUI->findUI(name);
            bind(m_pPageButton[i], TEventType_TouchEnded, &onSwitchChannelPageDown, i);
        }
        bindChild(m_pLargeUI, "ChatUI_SendMassage_Button1", TEventType_TouchEnded, &onSendBtnUp);
        m_pEditLarge = findInputBox(m_pLargeUI, "ChatUI_InputBox1");
        // A missing box is logged but not fatal: copyText skips it and getCharCount answers 0.
        if (!m_pEditLarge) Log::GetInstance()->error_out("CChat::init: the full panel has no input box");
        if (UI* close = m_pLargeUI->findUI("PlayerClose")) {
            bind(close, TEventType_TouchEnded, &onSwitchChatUIBtnUp, ChatUIType_Middle);
            close->setUIEffectType(UIMusicEffect_Close);
        }
        m_pLargeScroll = listView(m_pLargeUI);
        bindChild(m_pLargeUI, "ChatUI_Button2", TEventType_TouchEnded, &onInsertBtnUp);
        bindChild(m_pLargeUI, "Button22", TEventType_TouchEnded, &onChatSettingBtnUP);
    }

    // Insert panel: its pages, cells and taps are the insert panel's.
    initInsertUI();

    // Player-name menu: its actions are the link taps'.
    if (UI* menu = getNameMenu()) menu->setPosition(win.width / 2.f, win.height / 2.f, false);

    // Display settings.
    m_pShowChannelUI = ui->loadUI("ChatUI_Opi.ui", true, 0);
    if (m_pShowChannelUI) {
        m_pShowChannelUI->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pShowChannelUI, 2, false);
        const char* checks[] = {"ChooseUI11", "ChooseUI112", "ChooseUI113", "ChooseUI114", "ChooseUI115"};
        for (int i = 0; i < 5; ++i) {
            m_pShowChannelCheck[i] = m_pShowChannelUI->findUI(checks[i]);
            if (m_pShowChannelCheck[i]) {
                m_pShowChannelCheck[i]->setIgnoreTouch(true);
                // The marks begin at flag 1, so mark 0 shows m_bShowChannel[1] and mark 4 shows
                // m_bShowChannel[5]. The mark only displays the flag; taps are taken by the
                // "select" widgets bound below.
                m_pShowChannelCheck[i]->setVisible(m_bShowChannel[i + 1]);
            }
        }
        bindChild(m_pShowChannelUI, "CloseButton1", TEventType_TouchEnded, &onShowChatChannelColse);
        for (int i = 0; i < 5; ++i) {
            const std::string name = "select" + std::to_string(i);
            // "select0" sends 1 and "select4" sends 5, the same shift by one as the marks, so a
            // tap and its mark refer to the same flag.
            bindChild(m_pShowChannelUI, name.c_str(), TEventType_TouchEnded, &onSelectShowChatUP, i + 1);
        }
    }

    // Voice controls: voice mode and recording are the channel voice's.
    initVoiceWidgets(m_pMiddleUI, m_pLargeUI);

    setEditChannel(ChatChannel_World);
    // Comes last because the switch touches widgets of all the panels: it copies between the edit
    // boxes, hides the middle panel and closes the full one.
    switchChatUI(ChatUIType_Small);
}

void CChat::unInit() {
    // Subscriptions end first, so no level change can add a line while the rest is being taken
    // down.
    g_listening.clear();
    // The records go; their widgets stay with their views.
    forgetWidgets();
    clearHistory();
    m_listRealChat.clear();
    clearTrumpetQueue();
    releaseVoiceWidgets();
    delete m_pStateMachine;
    m_pStateMachine = nullptr;
    // The display settings do not outlive the chat: the next init shows all channels ticked.
    for (bool& on : m_bShowChannel) on = true;
    for (const char* pack : kChannelPacks) ImageCenter::instance()->UnLoadResource(pack);
}

void CChat::switchChatUI(ChatUIType type) {
    CMainUIOpenCloseHandle* panels = CMainUIOpenCloseHandle::instance();
    // Looked up by name on each switch because no pointer to it is kept here; it may be null.
    UI* insert = UIManager::Instance()->findUI("ChatUI_InsertUI.ui");
    switch (type) {
        case ChatUIType_Middle:
            // Set before the rest of the switch, since UpdateUI and getCharCount choose their
            // panel by this value.
            m_eChatUIType = type;
            // The middle box takes its text from the full panel's box. That also works when coming
            // from the small bar, because the Small case has stored the middle text there: "hi"
            // typed in the middle panel goes to the full box on closing and returns from it on
            // reopening.
            copyText(m_pEditMiddle, m_pEditLarge);
            hide(m_pSmallUI);
            panelroot::setShown(m_pMiddleUI, true);
            if (insert) panels->CloseUI(insert);
            if (m_pLargeUI) panels->CloseUI(m_pLargeUI);
            UIManager::Instance()->setOnlyMessage(nullptr);
            reloadChatText(ChatUIType_Middle);
            reaseChatText(ChatUIType_Small);
            reaseChatText(ChatUIType_Large);
            UpdateMiddleChatUI();
            showShowChatChannel(false);
            break;
        case ChatUIType_Large:
            m_eChatUIType = type;
            copyText(m_pEditLarge, m_pEditMiddle);
            hide(m_pSmallUI);
            if (m_pLargeUI) {
                panels->OpenUI(m_pLargeUI);
                m_pLargeUI->Top();
            }
            hide(m_pMiddleUI);
            reloadChatText(ChatUIType_Large);
            reaseChatText(ChatUIType_Small);
            reaseChatText(ChatUIType_Middle);
            UpdateLargeChatUI();
            // With the private page already on view there is nothing left to point out, so the
            // markers go off.
            if (m_eChannelPage == ChatChannel_Private) showPrivateMarkers(false);
            break;
        case ChatUIType_Small:
            m_eChatUIType = type;
            copyText(m_pEditLarge, m_pEditMiddle);
            panelroot::setShown(m_pSmallUI, true);
            hide(m_pMiddleUI);
            if (m_pLargeUI) panels->CloseUI(m_pLargeUI);
            if (insert) panels->CloseUI(insert);
            UIManager::Instance()->setOnlyMessage(nullptr);
            reloadChatText(ChatUIType_Small);
            reaseChatText(ChatUIType_Middle);
            reaseChatText(ChatUIType_Large);
            UpdateLittleChatUI();
            showShowChatChannel(false);
            break;
        default:
            break;
    }
}

void CChat::UpdateUI() {
    switch (m_eChatUIType) {
        case ChatUIType_Middle:
            reloadChatText(ChatUIType_Middle);
            reaseChatText(ChatUIType_Small);
            reaseChatText(ChatUIType_Large);
            UpdateMiddleChatUI();
            break;
        case ChatUIType_Large:
            reloadChatText(ChatUIType_Large);
            reaseChatText(ChatUIType_Small);
            reaseChatText(ChatUIType_Middle);
            UpdateLargeChatUI();
            break;
        // The small bar needs no layout call here; the one after the switch lays it out whichever
        // presentation is current.
        default:
            reloadChatText(ChatUIType_Small);
            reaseChatText(ChatUIType_Middle);
            reaseChatText(ChatUIType_Large);
            break;
    }
    UpdateLittleChatUI();
}

// Any type other than Small or Middle gives the full panel's list. The result is null when that
// list was not found or the widgets were forgotten.
UIScrollView* CChat::scrollOf(ChatUIType type) const {
    return type == ChatUIType_Small    ? m_pSmallScroll
           : type == ChatUIType_Middle ? m_pMiddleScroll
                                       : m_pLargeScroll;
}

void CChat::layoutList(ChatUIType type) {
    UIScrollView* view = scrollOf(type);
    if (!view) return;
    auto widgetOf = [type](const ChatText& line) -> UITextEx* {
        return type == ChatUIType_Small    ? line.smallNode
               : type == ChatUIType_Middle ? line.middleNode
                                           : line.largeNode;
    };
    float y = kLineY;
    if (type != ChatUIType_Small) {
        float total = 0.f;
        for (const ChatText& line : m_listChatText) {
            if (UITextEx* w = widgetOf(line)) total += static_cast<float>(w->getHeight());
        }
        // When the lines are taller than the view, the start moves up so the newest line ends at
        // the bottom edge. With all lines shown, a view 200 high and lines totalling 300 start at
        // -100 and end at 200. A total of 150 fits, so they start at 5. The small bar skips this
        // and starts at 5 in every case.
        if (static_cast<float>(view->getHeight()) < kLineY + total)
            y = static_cast<float>(view->getHeight()) - total;
    }
    // Only the full panel has channel pages. On a page other than All, a line must belong to that
    // channel or be a notice, and the display settings are not consulted.
    const bool pageView = type == ChatUIType_Large && m_eChannelPage != ChatChannel_All;
    for (const ChatText& line : m_listChatText) {
        UITextEx* w = widgetOf(line);
        if (!w) continue;
        bool shown;
        if (pageView) {
            shown = line.channel == m_eChannelPage || line.channel == ChatChannel_Notice;
            w->setVisible(shown);
        } else if (line.channel > ChatChannel_System) {
            // Loudspeaker, cross-server and notices ignore the display settings.
            shown = true;
            // A page view of the full panel may have hidden this widget earlier, so it has to be
            // shown again on the All page. The other two lists never hide lines of these channels.
            if (type == ChatUIType_Large) w->setVisible(true);
        } else {
            shown = isShowChannel(line.channel);
            w->setVisible(shown);
        }
        // A hidden line takes no height, so the following one closes the gap.
        if (!shown) continue;
        w->setPosition(kLineX, y, false);
        y += static_cast<float>(w->getHeight());
    }
    // The middle list jumps to its end after each layout. The full list does so only while
    // unlocked, so a player reading older lines is not pulled away. The small bar is never
    // scrolled here.
    if (type == ChatUIType_Middle || (type == ChatUIType_Large && !m_bChatLock)) view->resetEndPos();
}

void CChat::UpdateLittleChatUI() {
    layoutList(ChatUIType_Small);
}

void CChat::UpdateMiddleChatUI() {
    layoutList(ChatUIType_Middle);
}

void CChat::UpdateLargeChatUI() {
    layoutList(ChatUIType_Large);
}

void CChat::reaseChatText(ChatUIType type) {
    UIScrollView* view = scrollOf(type);
    if (!view) return;
    const auto& children = view->getChildren();
    // Walks from the last child to the first and stops at a null entry. Children that are not text
    // widgets are passed over.
    for (auto it = children.rbegin(); it != children.rend() && *it; ++it) {
        if (auto* t = dynamic_cast<UITextEx*>(*it)) t->releaseBmFont();
    }
}

void CChat::reloadChatText(ChatUIType type) {
    UIScrollView* view = scrollOf(type);
    if (!view) return;
    const auto& children = view->getChildren();
    for (auto it = children.rbegin(); it != children.rend() && *it; ++it) {
        auto* t = dynamic_cast<UITextEx*>(*it);
        if (!t) continue;
        // In the small bar, a line placed at or beyond the view's height cannot be seen and gives
        // up its font. In a view 60 high, a line at y 45 is reloaded and one at 65 released. The
        // other two lists reload every text line.
        if (type == ChatUIType_Small && t->getPositionY() >= static_cast<float>(view->getHeight()))
            t->releaseBmFont();
        else
            t->reloadBmFont();
    }
}

bool CChat::isOpenChat() const {
    // Only the middle panel counts: with the small bar or the full panel showing, this is false.
    return m_pMiddleUI && m_pMiddleUI->isVisible();
}

int CChat::getCharCount() const {
    // Counts in the box of the current presentation. The small bar has no box, so it gives 0, as
    // does a missing one.
    if (m_eChatUIType == ChatUIType_Middle && m_pEditMiddle) return m_pEditMiddle->getCharCount();
    if (m_eChatUIType == ChatUIType_Large && m_pEditLarge) return m_pEditLarge->getCharCount();
    return 0;
}

void onSwitchChatUIBtnUp(UI*, void* type) {
    // Also called by the back key with a null widget, so the widget argument must stay unused.
    CChat::instance()->switchChatUI(static_cast<ChatUIType>(reinterpret_cast<intptr_t>(type)));
}
