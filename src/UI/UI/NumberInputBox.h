#pragma once
// The shared number keypad: digit keys, reset, OK and close. A panel opens it with a limit and
// a callback; OK hands the typed whole number to the callback. Keys act when pressed down.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;

typedef void (*NumberInputFun)(UI* root, int value);

class CNumberInputBox {
public:
    // No value above this is ever accepted, whatever the limit.
    static constexpr long long kMaxValue = 2000000000;

    static CNumberInputBox* instance();
    virtual ~CNumberInputBox() = default;

    // A negative limit means no limit of its own. The typed value is kept from the last time.
    void Open(int limit, NumberInputFun callback);
    void Close();
    void insertNumber(int digit);
    void resetNumber();
    // Forgets the widgets (the in-game state's teardown); the next Open builds them again.
    void Uninitialize();

    // OK: the callback gets the value, then the box hides and empties.
    void confirm();
    // The close key: hides and empties.
    void cancel();

    const std::string& getValue() const { return m_strValue; }
    int getLimit() const { return m_iLimit; }
    UI* getRoot() const { return m_pRoot; }
    bool isInit() const { return m_bInit; }

private:
    CNumberInputBox() = default;
    void build();

    UI* m_pRoot = nullptr;
    UI* m_pText = nullptr;
    UI* m_pReset = nullptr;
    UI* m_pOk = nullptr;
    UI* m_pClose = nullptr;
    bool m_bInit = false;
    std::string m_strValue = "0";
    NumberInputFun m_pCallback = nullptr;
    int m_iLimit = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CNumberInputBox::Uninitialize, panelroot::When::Always>;
};

void onNumBtnDown(UI* key, void* digit);
void onResetBtnDown(UI* key, void* data);
void onOkBtnDown(UI* key, void* data);
void onCloseBtnDown(UI* key, void* data);
