/*
 * Runs the mail-writing form: receiver, title, body, gold and up to two attached items. The one
 * CMailWriteUI object keeps what the editors don't hold (ids, chosen items, counts, gold), and the
 * free callbacks at the end read and change it. Load() brings the window up and blanks it, after
 * which a caller may set a receiver. Slot taps change the item fields and redraw through
 * updateItemGrid(); OnBtnMailSend() gathers editors and fields into one MailMsg. Body text goes
 * through wrapBodyInsert() and wrapLines() on its way into the field.
 */
#include "gameui/Mail/MailWriteUI.h"

#include <cstdio>
#include <cstring>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "engine/TextField.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Mail/Mail.h"
#include "gameui/Mail/MailFriendListUI.h"
#include "gameui/Mail/MailItemUI.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/Mail/MailWidgets.h"

namespace {

const char* const kFile = "Mail_Write.ui";

using panelroot::childAs;

// Shows a text by number under the fixed title, text 36. Being void, it lets a void callback leave
// with `return box(...)`.
void box(int text) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesOnly);
}

void closeTips() {
    OnEquipTipsCloseUp(nullptr, nullptr);
    ItemTipsUI::instance()->show(false);
}

constexpr float kBodyFontSize = 36.f;
constexpr int kBodyInset = 6;

// Width a body line may take: the edit box less the inset on both sides, so a box 500 wide leaves
// 488. The field must sit directly in a UIEditNew; a null field or another parent gives 0, on
// which wrapBodyInsert() stays out.
float bodyWidth(eng::TextField* field) {
    auto* body = dynamic_cast<UIEditNew*>(field ? field->getParent() : nullptr);
    return body ? static_cast<float>(body->getWidth() - 2 * kBodyInset) : 0.f;
}

// The body is a box of several lines, as a phone's mail box is: what is typed (a letter, a word
// or a whole phrase at once) is laid out again so that every line ends at a space before the
// box's right edge; a word longer than the box breaks where the box ends. The return key passes
// through and closes the keyboard.
bool wrapBodyInsert(eng::TextField* field, const char* text, int length) {
    const float width = bodyWidth(field);
    if (!field || !text || length <= 0 || width <= 0.f ||
        std::memchr(text, '\n', static_cast<size_t>(length)))
        return false;
    // Measuring writes each trial line into the live field. So the old text has to be read before
    // the first measurement, and a full text has to be put back after the last one.
    auto measure = [field](const std::string& line) {
        field->setString(line);
        return field->getContentSize().width;
    };
    const std::string before = field->getString();
    std::string typed(text, strnlen(text, static_cast<size_t>(length)));
    // At most what the box still takes, before the breaks are counted.
    const int room = CMailWriteUI::kBodyChars - eng::Utf8CharCount(before.data(), before.size());
    size_t cut = 0;
    // Finds the byte where character number `room` ends, counting lead bytes and passing over
    // UTF-8 continuation bytes. With room for 2, "aéb" is cut at byte 3, after the two-byte é.
    for (int chars = 0; cut < typed.size(); ++cut) {
        if ((static_cast<unsigned char>(typed[cut]) & 0xC0) == 0x80) continue;
        if (chars++ == room) break;
    }
    typed.resize(room > 0 ? cut : 0);
    std::string wrapped = CMailWriteUI::wrapLines(before + typed, width, measure);
    // The box's limit counts the breaks a word too long for a line adds.
    while (!typed.empty() && eng::Utf8CharCount(wrapped.data(), wrapped.size()) > CMailWriteUI::kBodyChars) {
        // Takes back one whole character per round, stepping over continuation bytes to the lead
        // byte. A break at a space replaces that space and costs nothing, but one inside a word
        // adds a character: at 599 characters, a letter that forces such a break would make 601
        // and is dropped.
        size_t last = typed.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(typed[last]) & 0xC0) == 0x80) --last;
        typed.resize(last);
        wrapped = CMailWriteUI::wrapLines(before + typed, width, measure);
    }
    // If nothing typed is left, the old text goes back as it stood. It must be written even then,
    // because measuring has overwritten the field.
    field->setString(typed.empty() ? before : wrapped);
    return true;
}

}  // namespace

// Handles each existing line on its own and cuts pieces off its front until the rest holds. With
// every letter 1 wide and a width of 5, "hello big world" becomes "hello", "big" and "world", each
// space at a break turning into the newline. The width must be positive; wrapBodyInsert() checks
// that before it calls.
std::string CMailWriteUI::wrapLines(const std::string& text, float width,
                                    const std::function<float(const std::string&)>& measure) {
    std::string out;
    size_t start = 0;
    // The `<=` lets an empty text, or the empty line after a final newline, go through once, so
    // "a\n" comes out unchanged.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Fill the line as far as it holds, then break at its last space (or inside a word
        // longer than the box).
        while (measure(line) > width) {
            size_t fits = 0;
            // Tries ever longer prefixes, only at character boundaries, and stops at the first one
            // too wide; `fits` is a length in bytes.
            for (size_t i = 1; i <= line.size(); ++i) {
                if (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
                if (measure(line.substr(0, i)) > width) break;
                fits = i;
            }
            if (fits == 0) {
                // Not even one letter holds: the first letter takes the line.
                fits = 1;
                while (fits < line.size() && (static_cast<unsigned char>(line[fits]) & 0xC0) == 0x80) ++fits;
            }
            // The search starts at index `fits` itself, so a space right behind the last letter
            // that holds still allows the full line. A space at index 0 is passed over, as
            // breaking there would give an empty line.
            const size_t space = line.rfind(' ', fits);
            const size_t at = space != std::string::npos && space > 0 ? space : fits;
            out += line.substr(0, at) + "\n";
            // Only a space at the break is dropped; a break inside a word loses nothing. At least
            // one byte leaves `line` each round, so the loop ends.
            line = line.substr(at < line.size() && line[at] == ' ' ? at + 1 : at);
        }
        out += line;
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// Looked up by layout name on each call rather than kept, so callers must be ready for null when
// the window isn't loaded.
UI* CMailWriteUI::getRoot() {
    return UIManager::Instance()->findUI(kFile);
}

bool CMailWriteUI::isShow() {
    UI* root = getRoot();
    return root && root->isVisible();
}

// Opens the window if it is already loaded, otherwise loads, wires and opens it; events are bound
// only on loading. Both ways end in init(), so a receiver set before Load() is wiped.
void CMailWriteUI::Load() {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (UI* root = getRoot()) {
        handle->OpenUI(root);
    } else if ((root = UIManager::Instance()->loadUI(kFile, true, 0))) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        handle->AddHandleUI(root, 2, true);
        handle->OpenUI(root);
        panelroot::bindTouch(root, "MailWriteClose", &OnBtnMailWriteClose);
        UI* send = root->findUI("MailSend");
        UI* slot1 = root->findUI("MailWriteItem1");
        UI* slot2 = root->findUI("MailWriteItem2");
        UI* goldInput = root->findUI("MailSendGoldInput");
        if (send && slot1 && slot2 && goldInput) {
            send->setEvent(TEventType_TouchEnded, &OnBtnMailSend, nullptr);
            // The tag is the slot's number, which _addWriteMailItem() compares with selectedSlot;
            // 0 there means no slot is selected.
            slot1->setTag(1);
            slot1->setEvent(TEventType_TouchEnded, &_addWriteMailItem, nullptr);
            slot2->setTag(2);
            slot2->setEvent(TEventType_TouchEnded, &_addWriteMailItem, nullptr);
            goldInput->setEvent(TEventType_TouchEnded, &clickForInputGold, nullptr);
        }
        panelroot::bindTouch(root, "Button11", &onBtnSelectFriend);
        if (UIEditNew* body = childAs<UIEditNew>(root, "MailContentInput")) {
            body->setIsMultiline(true);
            // Left-aligned from the box's top left corner, the lines going down from there.
            body->userDefinedInit(0, 0, kBodyFontSize, "", 0, false);
            // The y axis counts up from the box's bottom, so the top edge is the height less the
            // inset: 294 in a box 300 high.
            if (eng::TextField* field = body->getTextField()) {
                field->setAnchorPoint(eng::Point(0.f, 1.f));
                field->setPosition(eng::Point(static_cast<float>(kBodyInset),
                                              static_cast<float>(body->getHeight() - kBodyInset)));
            }
            body->setInsertTextCallBack(&wrapBodyInsert);
        }
    }
    init();
    updateItemGrid();
}

// The ids are stored even without a window, but the editors are filled only when all three are
// found. Limits are set before the texts. kBodyChars is also the limit wrapBodyInsert() keeps,
// since that callback writes the field itself.
void CMailWriteUI::initWithIDAndName(long long id, const std::string& name) {
    recieveID = id;
    UI* root = getRoot();
    UIEditNew* to = childAs<UIEditNew>(root, "MailRecNameInput");
    UIEditNew* title = childAs<UIEditNew>(root, "MailTitleInput");
    UIEditNew* body = childAs<UIEditNew>(root, "MailContentInput");
    if (to && title && body) {
        to->setMaxCharCount(kNameChars);
        to->setText(name);
        title->setMaxCharCount(kTitleChars);
        title->setText("");
        body->setMaxCharCount(kBodyChars);
        body->setText("");
    }
    if (root) {
        gold = 0;
        if (UI* g = root->findUI("MailSendGoldInput")) g->setText("");
    }
    // A slot's sent and shown ids are cleared as a pair, and only if an item was set to be sent.
    // The tiles keep their old look until updateItemGrid() runs.
    if (sentItemId1 != 0) sentItemId1 = shownItemId1 = 0;
    if (sentItemId2 != 0) sentItemId2 = shownItemId2 = 0;
}

void CMailWriteUI::resetIDAndName(long long id, const std::string& name) {
    recieveID = id;
    if (UIEditNew* to = childAs<UIEditNew>(getRoot(), "MailRecNameInput")) to->setText(name);
}

// Closing takes the number box, the friend list and the item picker along, as they serve only this
// form while it is open. The contents are left alone; blanking is init()'s work.
void CMailWriteUI::Show(bool show) {
    UI* root = getRoot();
    if (!root) return;
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (show) {
        handle->OpenUI(root);
        return;
    }
    handle->CloseUI(root);
    CNumberInputBox::instance()->Close();
    CFriendListUI* friends = &CFriendListUI::object();
    if (friends->isShow()) friends->Show(false);
    if (UI* picker = CMailItemUI::object().getRoot()) handle->CloseUI(picker);
}

// Rebuilds both slots from the shown ids and counts: everything is stripped first, then icon,
// quality effect, count and selection frame are added. A slot without an id, or whose item can't
// be found, stays bare. Call it after any change to those fields or to selectedSlot.
void CMailWriteUI::updateItemGrid() {
    UI* root = getRoot();
    UI* slots[2] = {panelroot::child(root, "MailWriteItem1"), panelroot::child(root, "MailWriteItem2")};
    if (!slots[0] || !slots[1]) return;
    const long long shown[2] = {shownItemId1, shownItemId2};
    const int counts[2] = {itemCount1, itemCount2};
    for (int i = 0; i < 2; ++i) {
        UI* slot = slots[i];
        slot->removeAllChildrenWithCleanup(true);
        // The tap handler reads this id back: 0 means an empty slot and opens the picker.
        slot->setParam64(shown[i]);
        slot->rermoveImag(1);
        ClientItem* item = shown[i] != 0 ? ItemMgr::instance()->findClientItemByDBID(shown[i]) : nullptr;
        const ItemData* data = item ? item->getItemData() : nullptr;
        if (!data) continue;
        slot->setSubImage(1, mailui::itemIconPath(*data));
        UI* cell = mailui::makeWidget("item", mailui::kPlain, slot->getWidth(), slot->getHeight());
        cell->setPosition(0, 0);
        cell->setIgnoreTouch(true);
        slot->addChild(cell);
        SetQualityAnim(cell, nullptr, data, 1, 1.f, 1.f);
        char text[16];
        std::snprintf(text, sizeof text, "%d ", counts[i]);
        cell->setText(text, 24, 68);
        if (selectedSlot == i + 1) {
            constexpr int kFrameW = 110, kFrameH = 106;
            UI* frame = mailui::makeWidget("select", mailui::kPlain, kFrameW, kFrameH, "ItemSelect.png");
            frame->setIgnoreTouch(true);
            // Centres the frame on the slot, 2 lower; on a 90 by 90 slot it lands at (-10, -10)
            // and sticks out around the edges.
            frame->setPosition((slot->getWidth() - kFrameW) / 2, (slot->getHeight() - kFrameH) / 2 - 2);
            slot->addChild(frame);
        }
    }
}

// Resets the items, the selection, requestFirstValue and the gold. The receiver id and the item
// counts keep their values, and no widget is touched.
void CMailWriteUI::Uninitialeze() {
    shownItemId1 = shownItemId2 = sentItemId1 = sentItemId2 = 0;
    selectedSlot = 0;
    requestFirstValue = 0;
    gold = 0;
}

// ---- callbacks ----

void OnBtnMailWriteClose(UI*, void*) {
    CMailWriteUI::object().init();
    CMailWriteUI::object().Show(false);
    CMailUI::instance()->Show(true, 0);
    closeTips();
}

// Checks the hero's level first, then the receiver's name. Without a hero the level and own-name
// checks are skipped and the sender's name stays empty.
void OnBtnMailSend(UI*, void*) {
    CHero* hero = currentHero();
    if (hero && hero->getLevel() < CMailWriteUI::kMinLevel) {
        MessageTips::instance()->showMessageTips(CText::GetText(3449));
        return;
    }
    UI* root = CMailWriteUI::object().getRoot();
    if (!root) return;
    UIEditNew* to = childAs<UIEditNew>(root, "MailRecNameInput");
    UIEditNew* title = childAs<UIEditNew>(root, "MailTitleInput");
    UIEditNew* body = childAs<UIEditNew>(root, "MailContentInput");
    MailMsg m;
    if (to && title && body) {
        m.receiverName = to->getText();
        m.title = title->getText();
        m.content = body->getText();
    }
    m.mailId = CMailWriteUI::object().recieveID;
    m.receiverId = CMailWriteUI::object().requestFirstValue;
    m.senderName = hero ? hero->GetName() : std::string();
    m.itemId1 = CMailWriteUI::object().sentItemId1;
    m.itemId2 = CMailWriteUI::object().sentItemId2;
    m.itemCount1 = CMailWriteUI::object().itemCount1;
    m.itemCount2 = CMailWriteUI::object().itemCount2;
    m.gold = CMailWriteUI::object().gold;
    // A missing editor also ends here, because the names are copied only when all three editors
    // exist.
    if (m.receiverName.empty()) return box(214);
    if (hero && m.receiverName == hero->GetName()) return box(215);
    CMail(m).SendMail();
}

// An empty slot opens the item picker for its number. On a filled slot the first tap selects it, a
// second tap on the same slot takes the item out, and a tap on the other filled slot moves the
// selection there.
void _addWriteMailItem(UI* slot, void*) {
    if (!slot) return;
    const int t = slot->getTag();
    if (slot->getParam64() == 0) {
        CMailItemUI::object().Load(t);
        return;
    }
    CMailWriteUI& w = CMailWriteUI::object();
    switch (w.selectedSlot) {
        case 0:
            w.selectedSlot = t;
            break;
        case 1:
        case 2:
            if (t == w.selectedSlot) {
                if (t == 1)
                    w.sentItemId1 = w.shownItemId1 = 0;
                else
                    w.sentItemId2 = w.shownItemId2 = 0;
                w.selectedSlot = 0;
            } else {
                w.selectedSlot = t;
            }
            break;
        default:
            break;
    }
    w.updateItemGrid();
}

void clickForInputGold(UI*, void*) {
    CHero* hero = currentHero();
    const int money = hero ? hero->getmoney() : 0;
    if (money > 0)
        CNumberInputBox::instance()->Open(money, &mailMoneyInput);
    else
        box(1768);
}

// Stores the amount twice: the widget's text is only for show, while OnBtnMailSend() reads `gold`.
// Both are skipped if the window has gone.
void mailMoneyInput(UI*, int value) {
    UI* root = CMailWriteUI::object().getRoot();
    if (!root) return;
    if (UI* g = root->findUI("MailSendGoldInput")) g->setText(std::to_string(value));
    CMailWriteUI::object().gold = value;
}

void onBtnSelectFriend(UI*, void*) {
    CFriendListUI::object().Show(true);
}
