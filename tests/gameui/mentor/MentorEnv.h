#pragma once
// The mentor panels on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (with the formats the panels fill), a hero in a registry of its own, relation entries
// handed to the contact lists by the test, and a game-server stand-in for the requests.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/Mentor/shituUI.h"
#include "support/TestHero.h"

namespace mentortest {

// The mentor/apprentice list of the contact lists, filled by the test (relations.cpp keeps the
// entries); cleared between tests.
void addRelation(long long id, const std::string& name, int job = 1, int sex = 0);
void clearRelations();

inline std::string poolText(int n) {
    switch (n) {
        case 2024:
        case 2025:
            return "T" + std::to_string(n) + " %s";
        case 2070:
        case 2071:
        case 2072:
        case 2073:
            return "T" + std::to_string(n) + " %d/%d";
        case 3436:
            return "T3436 %d";
        default:
            return "T" + std::to_string(n);
    }
}

class MentorTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        registry.makeCurrent();
        hero = testsupport::makeTestHero(35);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
        CshituUI::object().unInit();
        CshituUI::pending() = {};
    }
    void TearDown() override {
        clearRelations();
        CshituUI::object().unInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static void click(UI* ui, TEventType type = TEventType_TouchEnded) {
        ASSERT_NE(ui, nullptr);
        EventFunData* e = ui->getUIEvent(type);
        ASSERT_TRUE(e && e->fun);
        e->fun(ui, e->data);
    }
    // UI frames: the panels' open and close animations run.
    static void run(int n) { uitest::DialogTest::frames(n, 0.025f); }
    static UI* root(const char* file) { return UIManager::Instance()->findUI(file); }
    static UI* widget(const char* file, const std::string& name) {
        UI* r = root(file);
        return r ? r->findUI(name) : nullptr;
    }
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static MessageBoxUI* lastBox() {
        return MessageBoxUI::getBoxs().empty() ? nullptr : MessageBoxUI::getBoxs().back();
    }
    static std::string boxText(MessageBoxUI* box) {
        return box && box->getContentText() ? box->getContentText()->getText() : std::string();
    }
    static void answer(MessageBoxUI* box, enMSG a) {
        ASSERT_NE(box, nullptr);
        box->GetMSGFun()(a, box->GetUserData(), nullptr);
        MessageBoxUI::deleteAllBox();
    }
    // The records of one message among everything sent so far.
    template <class R>
    std::vector<R> sentOf(size_t expectedTotal) {
        std::vector<R> out;
        for (const testsupport::SentFrame& f : frames(expectedTotal)) {
            R r;
            if (testsupport::NetTestServer::decode(f, r)) out.push_back(r);
        }
        return out;
    }

    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace mentortest
