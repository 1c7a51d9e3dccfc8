/*
 * Runs a modal number keypad whose whole state sits in one shared object. A touch on a key enters
 * through a free handler, which finds that object and calls the matching method; the digits gather
 * in m_strValue, and accepted changes are copied to the text widget. Open builds the layout on
 * first use, so the widget pointers mean something only while m_bInit is set. OK passes the number
 * to the stored callback, and both OK and the close key leave the value empty.
 */
#include "UI/UI/NumberInputBox.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "engine/Director.h"

namespace {

constexpr const char* kFile = "NumInput.ui";

// Key digits travel as the event's user data.
void* digitData(int digit) {
    // Widening to intptr_t first matches the pointer's size. Digit 0 travels as a null pointer, so
    // the handler must read null as a digit, not as missing data.
    return reinterpret_cast<void*>(static_cast<intptr_t>(digit));
}

}  // namespace

CNumberInputBox* CNumberInputBox::instance() {
    static CNumberInputBox* box = new CNumberInputBox();
    return box;
}

void CNumberInputBox::build() {
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    m_pRoot = root;
    root->setMonopolizeTouch(true);
    root->setMasking(false);
    eng::Size win = eng::Director::getInstance()->getWinSize();
    root->setPosition(eng::Point(win.width / 2.f, win.height / 2.f));
    for (int i = 0; i <= 9; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Button%d", i);
        if (UI* key = root->findUI(name)) key->setEvent(TEventType_TouchBegan, &onNumBtnDown, digitData(i));
    }
    // The number shows in a text input of 390 x 40, font size 36, at most 8 characters.
    m_pText = root->findUI("text");
    if (auto* edit = dynamic_cast<UIEditNew*>(m_pText)) {
        edit->userDefinedInit(390, 40, 36.f, "", 1, false);
        edit->setMaxCharCount(8);
    }
    m_pReset = root->findUI("reset");
    m_pOk = root->findUI("ok");
    m_pClose = root->findUI("CloseButton1");
    if (m_pReset) m_pReset->setEvent(TEventType_TouchBegan, &onResetBtnDown, nullptr);
    if (m_pOk) m_pOk->setEvent(TEventType_TouchBegan, &onOkBtnDown, nullptr);
    if (m_pClose) {
        m_pClose->setEvent(TEventType_TouchBegan, &onCloseBtnDown, nullptr);
        m_pClose->setUIEffectType(UIMusicEffect_Close);
    }
    m_bInit = true;
}

void CNumberInputBox::Open(int limit, NumberInputFun callback) {
    if (!m_bInit) build();
    m_iLimit = limit;
    m_pCallback = callback;
    m_pRoot->setVisible(true);
    m_pRoot->Top();
}

void CNumberInputBox::Close() {
    if (m_pRoot) m_pRoot->setVisible(false);
}

void CNumberInputBox::insertNumber(int digit) {
    if (digit < 0 || digit > 9) return;
    // A lone zero is replaced, not extended: "0" then 5 gives "5", and a second 0 changes nothing,
    // so no number gains leading zeros.
    if (m_strValue == "0") {
        if (digit == 0) return;
        m_strValue.clear();
    }
    std::string candidate = m_strValue + static_cast<char>('0' + digit);
    // At most eleven digits here (ten accepted plus this one): a 64-bit value holds them.
    long long value = std::strtoll(candidate.c_str(), nullptr, 10);
    // A refused digit leaves value and display as they were. With limit 50, "4" then 9 gives 49,
    // but "5" then 1 would make 51 and stays "5".
    if (m_iLimit >= 0 && value > m_iLimit) return;
    if (value > kMaxValue) return;
    m_strValue = candidate;
    if (m_pText) m_pText->setText(m_strValue);
}

void CNumberInputBox::resetNumber() {
    m_strValue.clear();
    if (m_pText) m_pText->setText(m_strValue);
}

void CNumberInputBox::confirm() {
    // The conversion cannot overflow, since insertNumber stops at kMaxValue, below the int
    // maximum; an empty value arrives as 0. The callback runs before Close and resetNumber, so it
    // still sees the box shown.
    if (m_pCallback) m_pCallback(m_pRoot, std::atoi(m_strValue.c_str()));
    Close();
    resetNumber();
}

void CNumberInputBox::cancel() {
    Close();
    resetNumber();
}

void CNumberInputBox::Uninitialize() {
    m_pRoot = m_pText = m_pReset = m_pOk = m_pClose = nullptr;
    // Clearing the flag together with the pointers makes the next Open build afresh instead of
    // using the forgotten root.
    m_bInit = false;
    m_strValue.assign(1, '0');  // (an assignment from a literal trips a false g++ 12 warning)
    m_pCallback = nullptr;
    m_iLimit = 0;
}

void onNumBtnDown(UI*, void* digit) {
    CNumberInputBox::instance()->insertNumber(static_cast<int>(reinterpret_cast<intptr_t>(digit)));
}

void onResetBtnDown(UI*, void*) {
    CNumberInputBox::instance()->resetNumber();
}

void onOkBtnDown(UI*, void*) {
    CNumberInputBox::instance()->confirm();
}

void onCloseBtnDown(UI*, void*) {
    CNumberInputBox::instance()->cancel();
}
