// Roots: placement, registration, the top stack, late removal, the child map, the event
// queues and the per-frame step of the game scene.
#include "UI/UI/PanelRoot.h"
#include "UITestEnv.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

void pushOther(UI* ui, void* tag) {
    record(ui, tag);
}

// A callback that queues another widget's event while the queue runs.
UI* g_chained = nullptr;
void pushChained(UI* ui, void* tag) {
    record(ui, tag);
    if (g_chained) g_chained->OnEvent(TEventType_TouchEnded, nullptr);
}

// A callback that destroys the other widget whose callback is queued after it.
UI* g_victim = nullptr;
void removeVictim(UI* ui, void* tag) {
    record(ui, tag);
    if (g_victim && g_victim->getParent()) g_victim->getParent()->removeChild(g_victim, true);
    g_victim = nullptr;
}

}  // namespace

class Manager : public UITest {};

TEST_F(Manager, RootsArePlacedByTheGroupFlagsAndLoadedOnce) {
    struct Case {
        int flags;
        float x, y;
    } cases[] = {
        {0, kWinW / 2, kWinH / 2}, {1, 0, kWinH / 2},  {4, kWinW, kWinH / 2},  {1 | 4, kWinW, kWinH / 2},
        {8, kWinW / 2, kWinH},     {32, kWinW / 2, 0}, {8 | 32, kWinW / 2, 0}, {1 | 8, 0, kWinH},
    };
    testsupport::TempDir dir;
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    for (const Case& c : cases) {
        // A file with no records and these group flags.
        std::string key = "flags" + std::to_string(c.flags) + ".ui";
        std::string bytes(8, '\0');
        bytes[4] = static_cast<char>(c.flags);
        ASSERT_TRUE(testsupport::writeFile(dir.file("UI/" + key), bytes));
        UI* root = manager().loadUI(key, false, 0);
        EXPECT_EQ(root->getPosition(), eng::Point(c.x, c.y)) << c.flags;
    }
    useFixtures("plain");

    UI* panel = manager().loadUI("Panel.ui", true, 0);
    panel->setPosition(eng::Point(1, 2));
    EXPECT_EQ(manager().loadUI("Panel.ui", false, 7), panel);
    EXPECT_EQ(panel->getPosition(), eng::Point(1, 2));
    EXPECT_EQ(panel->getZOrder(), 0);

    // Numbered instances of one file live under "%s_%d".
    UI* box0 = manager().loadUIWithIndex("Panel.ui", 0, true, 0);
    UI* box1 = manager().loadUIWithIndex("Panel.ui", 1, true, 0);
    EXPECT_NE(box0, box1);
    EXPECT_EQ(manager().findUI("Panel.ui_1"), box1);
    EXPECT_EQ(manager().findUI("Panel.ui", 0), box0);
    EXPECT_EQ(box1->getName(), "Panel.ui");
}

TEST_F(Manager, MarkedRootsGoOnePerFrameInKeyOrder) {
    UI* b = manager().loadUI("Front.ui", false, 0);
    UI* a = manager().loadUI("Back.ui", false, 0);
    b->retain();
    a->retain();
    manager().removeUI("Front.ui");
    manager().removeUI(a);
    manager().removeUI("NotThere.ui");
    // Still registered and in the layer until the next step.
    EXPECT_EQ(a->getParent(), layer());
    EXPECT_EQ(manager().findUI("Back.ui"), a);

    step();
    EXPECT_EQ(a->getParent(), nullptr);  // "Back.ui" < "Front.ui"
    EXPECT_EQ(manager().findUI("Back.ui"), nullptr);
    EXPECT_EQ(b->getParent(), layer());
    step();
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(manager().findUI("Front.ui"), nullptr);
    a->release();
    b->release();

    // A removed key loads anew.
    UI* again = manager().loadUI("Front.ui", false, 0);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->getParent(), layer());
}

TEST_F(Manager, AMarkedRootCanBeDroppedAtOnceAndLoadedAfresh) {
    UI* old = manager().loadUI("Front.ui", false, 0);
    UI* kept = manager().loadUI("Back.ui", false, 0);
    old->retain();
    manager().dropRemovedRoot("Front.ui");  // not marked: stays
    EXPECT_EQ(manager().findUI("Front.ui"), old);
    manager().removeUI("Front.ui");
    manager().dropRemovedRoot("Front.ui");
    EXPECT_EQ(manager().findUI("Front.ui"), nullptr);
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    UI* fresh = manager().loadUI("Front.ui", false, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isRemove());
    EXPECT_EQ(manager().findUI("Back.ui"), kept);
}

TEST_F(Manager, AMissingLayoutLoadsAsNothingAndLeavesNoRootBehind) {
    useFixtures("plain");
    EXPECT_EQ(manager().loadUIOrNull("Missing.ui", true, 0), nullptr);
    // No dead root stays findable until the next frame: a panel looking for its window
    // would build itself under it and be destroyed with it.
    EXPECT_EQ(manager().findUI("Missing.ui"), nullptr);
    EXPECT_FALSE(manager().GetUIMap().count("Missing.ui"));
    step();
    EXPECT_EQ(manager().findUI("Missing.ui"), nullptr);

    UI* panel = manager().loadUIOrNull("Panel.ui", true, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(manager().findUI("Panel.ui"), panel);
    EXPECT_EQ(manager().loadUIOrNull("Panel.ui", false, 0), panel);
}

// A panel's lookup of its root: an empty one already held (its layout was missing when it was
// loaded) is gone at once, like one that is loaded empty.
TEST_F(Manager, AnEmptyHeldRootIsGoneAtOnceForThePanelAskingForIt) {
    useFixtures("plain");
    ASSERT_NE(manager().loadUI("Missing.ui", true, 0), nullptr);
    EXPECT_EQ(panelroot::heldOrLoaded("Missing.ui"), nullptr);
    EXPECT_EQ(manager().findUI("Missing.ui"), nullptr);
    EXPECT_FALSE(manager().GetUIMap().count("Missing.ui"));
    EXPECT_EQ(panelroot::heldOrLoaded("Missing.ui"), nullptr);
    UI* panel = panelroot::heldOrLoaded("Panel.ui");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panelroot::heldOrLoaded("Panel.ui"), panel);
}

// A panel built again in the frame its old root was removed in gets a live root, not the dying
// one still held under the name until the sweep.
TEST_F(Manager, AHiddenLoadAfterARemovalInTheSameFrameGivesALiveRoot) {
    useFixtures("plain");
    UI* old = panelroot::loadHidden("Panel.ui", true);
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(panelroot::loadHidden("Panel.ui", true), old);
    old->retain();
    manager().removeUI("Panel.ui");
    UI* fresh = panelroot::loadHidden("Panel.ui", true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->isRemove());
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_EQ(manager().findUI("Panel.ui"), fresh);
    old->release();
}

// A root built by hand and added under the name of one removed in the same frame takes the
// name at once; the root itself added again while held changes nothing.
TEST_F(Manager, ARootAddedAfterARemovalInTheSameFrameIsPlacedAndFound) {
    auto make = [] {
        UI* ui = UI::node();
        ui->setName("Hand.ui");
        return ui;
    };
    UI* old = make();
    manager().addUI(old, true);
    ASSERT_EQ(manager().findUI("Hand.ui"), old);
    manager().addUI(old, true);
    EXPECT_EQ(manager().findUI("Hand.ui"), old);
    old->retain();
    manager().removeUI(old);
    UI* fresh = make();
    manager().addUI(fresh, true);
    EXPECT_EQ(manager().findUI("Hand.ui"), fresh);
    EXPECT_NE(fresh->getParent(), nullptr);
    EXPECT_EQ(old->getParent(), nullptr);
    step();
    EXPECT_EQ(manager().findUI("Hand.ui"), fresh);
    EXPECT_FALSE(fresh->isRemove());
    old->release();
    manager().removeUI(fresh);
    step();
}

int g_backSteps[2];

TEST_F(Manager, TheBackKeyRunsTheStepItsRootsPanelSet) {
    UI* back = manager().loadUI("Back.ui", true, 0);
    UI* front = manager().loadUI("Front.ui", true, 0);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    g_backSteps[0] = g_backSteps[1] = 0;
    manager().setBackKeyStep("Back.ui", [] { ++g_backSteps[0]; });
    manager().setBackKeyStep("Front.ui", [] { ++g_backSteps[0]; });
    // A second step for a root replaces the first.
    manager().setBackKeyStep("Front.ui", [] { ++g_backSteps[1]; });
    EXPECT_TRUE(manager().hideTopUI());
    EXPECT_FALSE(front->isVisible());
    EXPECT_EQ(g_backSteps[0], 0);
    EXPECT_EQ(g_backSteps[1], 1);
    EXPECT_TRUE(manager().hideTopUI());
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(g_backSteps[0], 1);
    EXPECT_FALSE(manager().hideTopUI());
    // Without a step the root is only hidden.
    manager().setBackKeyStep("Back.ui", nullptr);
    back->setVisible(true);
    EXPECT_TRUE(manager().hideTopUI());
    EXPECT_EQ(g_backSteps[0], 1);
    manager().setBackKeyStep("Front.ui", nullptr);
}

TEST_F(Manager, TopStackFollowsLoadShowHideAndRemoval) {
    UI* a = manager().loadUI("Back.ui", true, 0);
    UI* b = manager().loadUI("Front.ui", true, 0);
    EXPECT_EQ(manager().getTopUIs(), (std::list<UI*>{a, b}));
    EXPECT_TRUE(b->isTop());
    EXPECT_FALSE(a->isTop());
    EXPECT_FALSE(a->findUI("btn")->isTop());

    a->Top();
    EXPECT_EQ(manager().getTopUIs(), (std::list<UI*>{b, a}));
    EXPECT_TRUE(a->isTop());
    EXPECT_TRUE(a->findUI("btn")->isTop());
    EXPECT_FALSE(b->isTop());
    layer()->sortAllChildren();
    EXPECT_EQ(layer()->getChildren().back(), a);

    // Removing the front-most root hands the top to the next one at once.
    manager().removeUI("Back.ui");
    EXPECT_TRUE(b->isTop());
    EXPECT_EQ(manager().getTopUIs(), (std::list<UI*>{b}));

    // The back key hides the front-most visible root, then finds nothing.
    EXPECT_TRUE(manager().hideTopUI());
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(manager().hideTopUI());
    b->setVisible(true);
    EXPECT_EQ(manager().getTopUIs(), (std::list<UI*>{b}));
    EXPECT_TRUE(b->isTop());
}

TEST_F(Manager, ChildMapLocatesTreesLoadedIntoWidgets) {
    UI* root = manager().loadUI("Back.ui", false, 0);
    UI* holder = root->findUI("btn");
    UI* loaded = holder->loadChild("Front.ui");
    EXPECT_EQ(loaded->getName(), "Front.ui");
    EXPECT_EQ(manager().findUIInChildMap("Front.ui"), loaded);
    EXPECT_EQ(manager().findUIByName("Front.ui"), loaded);
    EXPECT_EQ(manager().findTopRootName("Front.ui"), "Back.ui");
    EXPECT_EQ(manager().findTopRootName("Back.ui"), "Back.ui");
    EXPECT_EQ(manager().findTopRootName("Nothing.ui"), "");
    EXPECT_EQ(manager().findUsingUI("Back.ui", "btn"), holder);

    holder->setName("renamed");
    EXPECT_EQ(manager().findUIInChildMap("Front.ui"), nullptr);
    holder->setName("btn");
    // Removing the tree erases its entry.
    holder->removeChild(loaded, true);
    EXPECT_EQ(manager().findUIInChildMap("Front.ui"), nullptr);
    EXPECT_EQ(manager().findTopRootName("Front.ui"), "");
}

TEST_F(Manager, CallbacksRunAtTheNextUpdateMainQueueFirst) {
    UI* root = manager().loadUI("Panel.ui", false, 0);
    UI* ok = root->findUI("ok");
    UI* silent = root->findUI("silent");
    static char main[] = "main", other[] = "other", chained[] = "chained";
    ok->setEvent(TEventType_TouchEnded, pushChained, main);
    ok->setOtherEvent(TEventType_TouchEnded, pushOther, other);
    silent->setEvent(TEventType_TouchEnded, record, chained);
    g_chained = silent;

    ok->OnEvent(TEventType_TouchEnded, nullptr);
    ok->OnEvent(TEventType_TouchBegan, nullptr);  // no callback bound there
    EXPECT_TRUE(calls().empty());
    step();
    g_chained = nullptr;
    // The event queued by a callback runs in the same walk, before the other queue.
    EXPECT_EQ(calls(), (std::vector<std::string>{"ok:main", "silent:chained", "ok:other"}));
    calls().clear();
    step();
    EXPECT_TRUE(calls().empty());
}

TEST_F(Manager, ACopiedWidgetQueuesItsOwnBindingsAndAnUnboundOneNothing) {
    static char main[] = "main", other[] = "other", again[] = "again";
    UI* model = widget("model", 0, 0, 10, 10);
    model->setEvent(TEventType_TouchEnded, record, main);
    model->setOtherEvent(TEventType_TouchEnded, pushOther, other);
    UI* bare = widget("bare", 0, 0, 10, 10);
    // Unbinding a widget that never had a binding, then touching it: nothing is queued.
    bare->setEvent(TEventType_TouchEnded, nullptr, nullptr);
    bare->setOtherEvent(TEventType_TouchBegan, nullptr, nullptr);
    UI* copy = model->copyPlainTree();
    ASSERT_NE(copy, nullptr);
    UI* bareCopy = bare->copyPlainTree();
    ASSERT_NE(bareCopy, nullptr);
    for (TEventType type :
         {TEventType_TouchBegan, TEventType_TouchEnded, TEventType_TouchMoved, TEventType_DragEnded}) {
        bare->OnEvent(type, nullptr);
        bareCopy->OnEvent(type, nullptr);
    }
    copy->OnEvent(TEventType_TouchEnded, nullptr);
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"model:main", "model:other"}));
    calls().clear();

    // The copy's bindings are its own: rebinding it leaves the model's as they were.
    copy->setEvent(TEventType_TouchEnded, record, again);
    copy->setOtherEvent(TEventType_TouchEnded, nullptr, nullptr);
    model->OnEvent(TEventType_TouchEnded, nullptr);
    copy->OnEvent(TEventType_TouchEnded, nullptr);
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"model:main", "model:again", "model:other"}));
    calls().clear();

    // A disabled widget queues nothing; the table asked for on an unbound widget is empty.
    model->setEnable(false);
    model->OnEvent(TEventType_TouchEnded, nullptr);
    step();
    EXPECT_TRUE(calls().empty());
    for (int type = 0; type < TEventType_Max; ++type) {
        const EventFunData* e = bare->getUIEvent(type);
        ASSERT_NE(e, nullptr) << type;
        EXPECT_EQ(e->fun, nullptr) << type;
        EXPECT_EQ(e->data, nullptr) << type;
    }
}

TEST_F(Manager, ADestroyedWidgetsQueuedCallbacksNeverRun) {
    UI* root = manager().loadUI("Panel.ui", false, 0);
    UI* ok = root->findUI("ok");
    UI* silent = root->findUI("silent");
    static char a[] = "a", b[] = "b";
    ok->setEvent(TEventType_TouchEnded, removeVictim, a);
    silent->setEvent(TEventType_TouchEnded, record, b);
    drain();  // the tree alone owns the widgets now
    g_victim = silent;
    ok->OnEvent(TEventType_TouchEnded, nullptr);
    silent->OnEvent(TEventType_TouchEnded, nullptr);
    step();
    EXPECT_EQ(calls(), std::vector<std::string>{"ok:a"});
}

TEST_F(Manager, TheGameSceneFrameRunsTheManagerStep) {
    UI* root = manager().loadUI("Panel.ui", false, 0);
    static char tag[] = "frame";
    root->findUI("ok")->setEvent(TEventType_TouchEnded, record, tag);
    root->findUI("ok")->OnEvent(TEventType_TouchEnded, nullptr);
    // The start-up's first frames may end early (the cover image); a few frames are enough.
    for (int i = 0; i < 3; ++i) eng::Director::getInstance()->mainLoop(0.025f);
    EXPECT_EQ(calls(), std::vector<std::string>{"ok:frame"});
    manager().removeUI("Panel.ui");
    eng::Director::getInstance()->mainLoop(0.025f);
    EXPECT_EQ(manager().findUI("Panel.ui"), nullptr);
}

TEST_F(Manager, ModalWidgetIsDroppedOnceHidden) {
    UI* root = manager().loadUI("Panel.ui", false, 0);
    manager().setOnlyMessage(root);
    step();
    EXPECT_EQ(manager().getOnlyMessage(), root);
    root->setVisible(false);
    step();
    EXPECT_EQ(manager().getOnlyMessage(), nullptr);
}

TEST_F(Manager, RootsDestroyedWithTheUILayerLeaveNoRegistration) {
    manager().loadUI("Back.ui", true, 0);
    manager().loadUI("Front.ui", true, 0);
    drain();
    // The in-game teardown empties the UI layer itself.
    layer()->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(manager().findUI("Back.ui"), nullptr);
    EXPECT_EQ(manager().findUI("Front.ui"), nullptr);
    EXPECT_TRUE(manager().getTopUIs().empty());
    step();
    EXPECT_FALSE(manager().hideTopUI());
    EXPECT_NE(manager().loadUI("Back.ui", true, 0), nullptr);
}

TEST_F(Manager, RemovingAWidgetInsideARootTakesItOutAtOnce) {
    UI* root = manager().loadUI("Panel.ui", false, 0);
    UI* ok = root->findUI("ok");
    manager().removeUI(ok);
    EXPECT_EQ(root->findUI("ok"), nullptr);
    EXPECT_FALSE(root->isRemove());
    EXPECT_EQ(manager().findUI("Panel.ui"), root);
}
