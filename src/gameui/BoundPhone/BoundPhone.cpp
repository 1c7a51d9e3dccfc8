// The phone-binding window. The number and the code stay in memory and on the wire only.
#include "gameui/BoundPhone/BoundPhone.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"

namespace {

using panelroot::intData;

constexpr const char* kLayout = "RegM.ui";
constexpr int kWaitSeconds = 60;
// These exact lengths decide what is sent: requestCode and confirm both test the number, confirm
// also the code.
constexpr size_t kNumberLength = 11;
constexpr size_t kCodeLength = 8;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// An edit box is read through its own type, other widgets through the base class. A missing field
// reads as empty, which the callers' length checks then refuse.
std::string fieldText(UI* root, const char* name) {
    UI* w = panelroot::child(root, name);
    if (!w) return {};
    if (auto* edit = dynamic_cast<UIEditNew*>(w)) return edit->getText();
    return w->getText();
}

}  // namespace

// An empty string passes, as it holds no character that is not a digit; requestCode rules it out
// with its length check. Null is refused.
bool CBoundPhone::check_str(const char* text) {
    if (!text) return false;
    for (const char* c = text; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

// Takes the window the UI manager already holds, or loads it hidden. Events, texts and gifts are
// set in both cases, while the registration with the open and close handler is done only for a
// fresh load. Without a layout m_regUI stays null, and show and close do nothing.
void CBoundPhone::init() {
    // Set first: a missing layout is not looked for again until the game state ends.
    m_initialised = true;
    m_getCodeTime = 0;
    m_accumulator = 0.f;
    m_phoneNumber.clear();
    UIManager* manager = UIManager::Instance();
    UI* held = manager->findUI(kLayout);
    UI* root = held ? held : manager->loadUIOrNull(kLayout, true, 0);
    if (!root) return;
    m_regUI = root;
    if (!held) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    }
    if ((m_getCodeButton = root->findUI("Button11"))) {
        m_getCodeButton->setEvent(TEventType_TouchEnded, &OnBtnPlayerGetCodeButton, nullptr);
        m_getCodeButton->setUIEffectType(UIMusicEffect_Select);
        m_getCodeButton->setText(CText::GetText(1015));
    }
    if (UI* quit = root->findUI("btnQuit")) {
        quit->setEvent(TEventType_TouchEnded, &OnBtnRegMClose, nullptr);
        quit->setUIEffectType(UIMusicEffect_Close);
    }
    if (auto* number = dynamic_cast<UIEditNew*>(root->findUI("InputPhoneNumber"))) {
        number->setOnlyNumber(true);
        // The limit is one above the length requestCode accepts, and the code box below likewise
        // allows 9 against 8. The box therefore does not guarantee a valid length; the checks
        // before sending do.
        number->setMaxCharCount(12);
    }
    if (auto* code = dynamic_cast<UIEditNew*>(root->findUI("InputBox2"))) code->setMaxCharCount(9);
    if (UI* confirm = root->findUI("Button12")) {
        confirm->setEvent(TEventType_TouchEnded, &OnBtnPlayerConfirmButton, nullptr);
        confirm->setUIEffectType(UIMusicEffect_Select);
    }
    const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    const int gifts[4][2] = {{g->rewardId1, g->amount1},
                             {g->rewardId2, g->amount2},
                             {g->rewardId3, g->amount3},
                             {g->rewardId4, g->amount4}};
    for (int k = 0; k < 4; ++k) {
        m_rewards[k][0] = gifts[k][0];
        m_rewards[k][1] = gifts[k][1];
    }
    fillGifts();
}

// Packs the gifts to the left: with items 5, 0, 7, 0 the first frame shows 5, the second shows 7
// and the last two stay hidden. All frames are hidden first, so a refill with fewer gifts leaves
// no old one visible. Needs m_regUI to be set.
void CBoundPhone::fillGifts() {
    for (int k = 1; k <= 4; ++k)
        if (UI* cell = m_regUI->findUI(SafeFormat("FrameBase%d", k))) cell->setVisible(false);
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const int itemId = m_rewards[k][0];
        if (itemId == 0) continue;
        UI* cell = m_regUI->findUI(SafeFormat("FrameBase%d", ++n));
        if (!cell) continue;
        // The touch handler reads the item from this tag, not from the event data.
        cell->setTag(itemId);
        cell->setEvent(TEventType_TouchEnded, &onPlayerClickItemIcon, intData(itemId));
        cell->setVisible(true);
        // Built once: a window taken again from the UI manager keeps its label.
        UI* label = cell->findUI("EquipQualityIcon");
        if (!label) {
            UIData record;
            record.name = "EquipQualityIcon";
            record.image = "Null.png";
            record.type = UIType_Text;
            record.width = 64;
            record.height = 64;
            record.align = 4;
            if ((label = record.createUI())) {
                // Lets a tap on the amount reach the cell, which opens the item tips.
                label->setIgnoreTouch(true);
                cell->addChild(label);
            }
        }
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId)) {
            cell->setSubImage(1, "Icon/ItemIcon/" + item->iconFile);
            SetQualityAnim(cell, nullptr, item, 2, 1.f, 1.f);
        }
        if (label) {
            label->setText(SafeFormat("%d", m_rewards[k][1]), 20, 68);
            label->setPosition(cell->getWidth() - label->getWidth(), 0);
        }
    }
}

// Only forgets the pointers; the window itself is not released here, and init looks for it again
// in the UI manager. The countdown is left as it is, which is why setCodeButtonText has to cope
// with a null button.
void CBoundPhone::unInit() {
    m_regUI = nullptr;
    m_getCodeButton = nullptr;
    m_phoneNumber.clear();
    m_initialised = false;
    for (auto& r : m_rewards) r[0] = r[1] = 0;
}

void CBoundPhone::show(bool on) {
    if (!m_regUI) return;
    if (on)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_regUI);
    else
        close();
}

void CBoundPhone::close() {
    if (m_regUI) CMainUIOpenCloseHandle::instance()->CloseUI(m_regUI);
}

// Shows the plain request text at 0 and otherwise the waiting text with the seconds left in
// brackets, such as (60) right after a request.
void CBoundPhone::setCodeButtonText() {
    if (!m_getCodeButton) return;
    if (m_getCodeTime == 0)
        m_getCodeButton->setText(CText::GetText(1015));
    else
        m_getCodeButton->setText(SafeFormat("%s(%d)", CText::GetText(1016), m_getCodeTime));
}

// Takes off at most one second per call and drops the surplus: with frames of 0.4 s the third
// reaches 1.2, counts one second and starts again from 0. The wait can therefore last somewhat
// longer than its nominal seconds. The button text changes only on such a tick.
void CBoundPhone::updateGetCodeTime(float dt) {
    if (m_getCodeTime == 0) return;
    m_accumulator += dt;
    if (m_accumulator < 1.f) return;
    m_accumulator = 0.f;
    // setGetCodeTime accepts any number, so a negative value is brought back to 0 here, which
    // frees the button again.
    if (--m_getCodeTime < 0) m_getCodeTime = 0;
    setCodeButtonText();
}

// Ignored without a tip while the wait runs. A number of the wrong length or with other characters
// shows a tip and does not start the wait.
void CBoundPhone::requestCode() {
    if (m_getCodeTime != 0) return;
    const std::string number = fieldText(m_regUI, "InputPhoneNumber");
    if (number.size() != kNumberLength || !check_str(number.c_str())) {
        tip(1017);
        return;
    }
    m_getCodeTime = kWaitSeconds;
    m_accumulator = 0.f;
    // Kept because confirm sends this number and not the field's current text: the code belongs to
    // the number it was requested for, even if the field is edited afterwards.
    m_phoneNumber = number;
    pk::BoundPhoneRequestCodeRequest ask;
    ask.phoneNumber = number;
    ask.loginServerId = Session::get().loginServerId();
    ask.gameServerId = Session::get().gameServerId();
    ask.Send();
    setCodeButtonText();
}

// The code is checked for length only, not for digits. The stored number is tested last; it is
// empty until a code has been requested or setThePhoneNumber has filled it, and then tip 1019
// appears instead of a request.
void CBoundPhone::confirm() {
    const std::string code = fieldText(m_regUI, "InputBox2");
    if (code.empty()) {
        tip(1018);
        return;
    }
    if (code.size() != kCodeLength) {
        tip(1027);
        return;
    }
    if (m_phoneNumber.size() != kNumberLength) {
        tip(1019);
        return;
    }
    pk::BoundPhoneBoundCodeRequest ask;
    ask.phoneNumber = m_phoneNumber;
    ask.code = code;
    ask.Send();
}

// Results other than 1 to 3 show nothing.
void CBoundPhone::onRequestCodeResult(int result) {
    // The wait keeps running whatever the answer.
    if (result == 1) tip(1020);
    if (result == 2) tip(1021);
    if (result == 3) tip(1022);
}

// Only result 0 closes the window. Results 5 and 6 empty the code field so that a new code can be
// typed, while the stored number stays valid for another confirm. Values not listed are ignored.
void CBoundPhone::onBoundCodeResult(int result) {
    switch (result) {
        case 0:
            tip(1023);
            close();
            CGiftShortUI::instance()->SetShortShowAnimation(0, 1, false);
            break;
        case 3:
            tip(1022);
            break;
        case 4:
            tip(1024);
            break;
        case 5:
        case 6:
            tip(result == 5 ? 1025 : 1026);
            if (UI* code = panelroot::child(m_regUI, "InputBox2")) code->setText("");
            break;
        default:
            break;
    }
}

void OnBtnPlayerGetCodeButton(UI*, void*) {
    CBoundPhone::instance()->requestCode();
}

void OnBtnPlayerConfirmButton(UI*, void*) {
    CBoundPhone::instance()->confirm();
}

void OnBtnRegMClose(UI*, void*) {
    CBoundPhone::instance()->close();
}

void onPlayerClickItemIcon(UI* cell, void*) {
    if (!cell) return;
    // The cell's real position and its size form the rectangle handed to the tips along with the
    // item.
    const eng::Point at = cell->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        cell->getTag(),
        eng::Rect(at.x, at.y, static_cast<float>(cell->getWidth()), static_cast<float>(cell->getHeight())),
        0);
}

void pk::OnBoundPhoneRequestCodeResult(pk::BoundPhoneRequestCodeResult* msg) {
    if (msg) CBoundPhone::instance()->onRequestCodeResult(msg->result);
}

void pk::OnBoundPhoneBoundCodeResult(pk::BoundPhoneBoundCodeResult* msg) {
    if (msg) CBoundPhone::instance()->onBoundCodeResult(msg->result);
}
