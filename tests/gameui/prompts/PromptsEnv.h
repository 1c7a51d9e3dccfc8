#pragma once
// The prompt panels' tests: the sample layouts in a scratch root, a text pool whose entry n
// reads "T<n>" unless a test gives it a text of its own, and the panels forgotten around
// every test.

#include <map>
#include <string>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "gameui/LoginQueueUI.h"
#include "gameui/SpecialBuffList.h"
#include "gameui/SystemMessageUI.h"
#include "gameui/ZORLevelPrompt.h"
#include "support/TempDir.h"

namespace promptstest {

class PromptTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        forget();
        writePool();
    }
    void TearDown() override {
        forget();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static void forget() {
        CSpecialBuffList::unInit();
        ZORLoginQueue::release();
        ZORLevelPrompt::release();
        CSystemMessageUI::release();
        MessageTips::instance()->unInit();
    }
    // Texts beyond "T<n>": set before writePool.
    void writePool() {
        useTextPool(3600, [this](int i) {
            auto it = m_texts.find(i);
            return it != m_texts.end() ? it->second : "T" + std::to_string(i);
        });
    }
    // A floating tip as the tips keep it: the text in white.
    static std::string tipOf(const std::string& text) { return "<C=255,255,255>" + text + "</C>"; }
    static bool pending(const std::string& text) {
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            if (t == tipOf(text)) return true;
        return false;
    }
    static size_t tipCount() { return MessageTips::instance()->getPendingTexts().size(); }
    static void click(UI* ui, TEventType type = TEventType_TouchEnded) {
        ASSERT_NE(ui, nullptr);
        EventFunData* e = ui->getUIEvent(type);
        ASSERT_TRUE(e && e->fun);
        e->fun(ui, e->data);
    }

    std::map<int, std::string> m_texts;
};

}  // namespace promptstest
