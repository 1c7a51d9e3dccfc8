#pragma once
// Widget tests of the shared dialogs: one frame runs the UI steps in the game scene's order
// (manager, panel animations, floating tips), and every dialog forgets its widgets afterwards.

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/SkillTips.h"
#include "UI/UI/WaitingUI.h"
#include "UITestEnv.h"

namespace uitest {

class DialogTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        forgetDialogs();  // whatever an earlier test of this program left behind
    }
    void TearDown() override {
        // The roots go before the dialogs forget them: a root's per-frame callback (the
        // waiting overlay's) would otherwise build its dialog again on the last step, onto a
        // root that the emptied layer then frees.
        step();
        MessageBoxUI::deleteAllBox();
        manager().clear();
        if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
        forgetDialogs();
        UITest::TearDown();
    }

    static void forgetDialogs() {
        MessageBoxUI::deleteAllBox();
        MessageTips::instance()->unInit();
        CWaitingUI::unInit();
        CNumberInputBox::instance()->Uninitialize();
        SkillTips::unInit();
        CMainUIOpenCloseHandle::instance()->UnInit();
    }

    static void frame(float dt = 0.025f) {
        manager().update(dt);
        CMainUIOpenCloseHandle::instance()->Update(dt);
        MessageTips::instance()->update(dt);
    }
    static void frames(int n, float dt = 0.025f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};

}  // namespace uitest
