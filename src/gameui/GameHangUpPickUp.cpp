/*
 * Shows the loot choices of automatic play and writes them into the settings record that
 * CGameHangUp gives access to. The panel is loaded on the first show, and each press reaches a
 * setter through the action in the event data and the button's tag. The kinds are separate bits of
 * one number, while level and quality each allow one mark in a row of four. Nothing is sent from
 * here; the record goes out when the settings window is closed.
 */
#include "gameui/GameHangUpPickUp.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "engine/FileUtils.h"
#include "gameui/GameHangUp.h"

namespace {

// One index ties together a mark, its button and its bit in kKindBits. Reordering one of the three
// without the others would make a button toggle the wrong kind.
const char* const kKindMarks[5] = {"doc10", "doc11", "doc12", "doc20", "doc21"};
const char* const kKindButtons[5] = {"doy10", "doy11", "doy12", "doy20", "doy21"};

enum Action : intptr_t { Action_Kind = 1, Action_Level, Action_Quality, Action_Close };

// For the kind buttons the tag is the index into the tables above; for level and quality it is the
// position in the row and is passed on as the value to store.
void onButton(UI* ui, void* data) {
    if (!ui) return;
    CGameHangUpPickUp* p = &CGameHangUpPickUp::object();
    const int tag = ui->getTag();
    switch (static_cast<Action>(reinterpret_cast<intptr_t>(data))) {
        case Action_Kind:
            if (tag == 0) p->SetMedicine();
            if (tag == 1) p->SetSkillBook();
            if (tag == 2) p->SetItem();
            if (tag == 3) p->SetOther();
            if (tag == 4) p->SetEquip();
            return;
        case Action_Level:
            return p->SetEquipLevel(tag);
        case Action_Quality:
            return p->SetEquipPinZhi(tag);
        case Action_Close:
            return p->ShowHangUpPickUp(false);
    }
}

void bind(UI* button, Action action, int tag) {
    if (!button) return;
    button->setTag(tag);
    button->setEvent(TEventType_TouchBegan, &onButton,
                     reinterpret_cast<void*>(static_cast<intptr_t>(action)));
}

}  // namespace

UI* CGameHangUpPickUp::find(const char* name) const {
    return panelroot::child(m_panel, name);
}

// If the layout is missing or fails to load, m_panel stays null and the flag unset, so the next
// show tries again.
void CGameHangUpPickUp::Init() {
    if (!panelroot::layoutExists(kFile)) return;
    m_panel = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!m_panel) return;
    m_panel->setMonopolizeTouch(true);
    char name[8];
    for (int k = 0; k < 5; ++k) {
        bind(find(kKindButtons[k]), Action_Kind, k);
        // Marks take no touches, so a press goes to the button and not to the mark.
        if (UI* mark = find(kKindMarks[k])) mark->setIgnoreTouch(true);
    }
    // Binds "doy30" to "doy33" for the level and "doy40" to "doy43" for the quality. Each name has
    // five characters plus the terminator and fits the eight-byte buffer.
    for (int n = 0; n < 4; ++n) {
        std::snprintf(name, sizeof name, "doy3%d", n);
        bind(find(name), Action_Level, n);
        std::snprintf(name, sizeof name, "doy4%d", n);
        bind(find(name), Action_Quality, n);
        for (const char* mark : {"doc3%d", "doc4%d"}) {
            std::snprintf(name, sizeof name, mark, n);
            if (UI* m = find(name)) m->setIgnoreTouch(true);
        }
    }
    bind(find("CloseButton1"), Action_Close, 0);
    m_initialised = true;
}

// Forgets the widget without removing it. ShowHangUpPickUp tests the pointer, so the next show
// loads the layout again.
void CGameHangUpPickUp::UnInit() {
    m_panel = nullptr;
    m_initialised = false;
}

void CGameHangUpPickUp::ShowHangUpPickUp(bool show) {
    if (!m_panel) Init();
    if (!m_panel) return;
    m_panel->setVisible(show);
    UpdatePanel();
}

// The mark leads and the record follows: the mark is flipped, then the bit is brought into line
// with it. With kinds 5 (bits 1 and 4) and kind 1 (bit 2), the hidden mark appears and 5 + 2
// stores 7; a second press stores 5 again.
void CGameHangUpPickUp::toggleKind(int kind) {
    UI* mark = find(kKindMarks[kind]);
    if (!mark) return;
    mark->setVisible(!mark->isVisible());
    CGameHangUp* h = CGameHangUp::GetInstance();
    // The field is a signed byte; the cast stops a negative value from spreading its sign into the
    // higher bits.
    const int kinds = static_cast<uint8_t>(h->settings().pickUpKinds);
    const int bit = kKindBits[kind];
    // Adding and subtracting stand in for setting and clearing the bit, which is right only
    // because each is guarded by a test of that bit.
    if ((kinds & bit) && !mark->isVisible()) h->setPickUpKinds(kinds - bit);
    if (!(kinds & bit) && mark->isVisible()) h->setPickUpKinds(kinds + bit);
}

// All four marks are hidden before n is checked, so an n outside 0 to 3 leaves the row blank. Row
// '3' with n = 2 shows "doc32".
bool CGameHangUpPickUp::chooseInRow(char row, int n) {
    char name[8];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "doc%c%d", row, i);
        if (UI* m = find(name)) m->setVisible(false);
    }
    if (n < 0 || n > 3) return false;
    std::snprintf(name, sizeof name, "doc%c%d", row, n);
    UI* mark = find(name);
    if (!mark) return false;
    mark->setVisible(true);
    return true;
}

// The record is written only if the mark could be shown, so an index without a mark does not
// replace the stored level.
void CGameHangUpPickUp::SetEquipLevel(int n) {
    if (chooseInRow('3', n)) CGameHangUp::GetInstance()->setPickUpEquipLevel(n);
}

void CGameHangUpPickUp::SetEquipPinZhi(int n) {
    if (chooseInRow('4', n)) CGameHangUp::GetInstance()->setPickUpEquipQuality(n);
}

// Goes through the two setters to draw the rows; they store back the values just read, which
// leaves the record as it was.
void CGameHangUpPickUp::UpdatePanel() {
    if (!m_panel) return;
    const pk::GS2U_OnHookSet_Mess& set = CGameHangUp::GetInstance()->settings();
    const int kinds = static_cast<uint8_t>(set.pickUpKinds);
    for (int k = 0; k < 5; ++k)
        if (UI* mark = find(kKindMarks[k])) mark->setVisible((kinds & kKindBits[k]) != 0);
    SetEquipLevel(set.pickUpEquipLevel);
    SetEquipPinZhi(set.pickUpEquipQuality);
}
