#include "common/AppUpdater/FSMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Machine = TFSMachine<int, float, void>;
using State = TFSMState<int, float, void>;

// Records every hook into a shared journal; answers `next` from checkTrans_impl and can
// store enter data there.
struct Probe : State {
    Probe(int id, std::vector<std::string>* journal) : State(id), log(journal) {}
    ~Probe() override { log->push_back("delete" + std::to_string(mId)); }

    void onEnter() override {
        std::string data;
        int number = 0;
        std::string note = "enter" + std::to_string(mId);
        if (getParent()->getEnterStateData(data)) note += ":" + data;
        if (getParent()->getEnterStateData(number)) note += ":#" + std::to_string(number);
        log->push_back(note);
    }
    void onExit() override { log->push_back("exit" + std::to_string(mId)); }
    void onUpdate(const float& dt) override {
        ++updates;
        lastDt = dt;
        log->push_back("update" + std::to_string(mId));
    }
    bool onInit() override {
        log->push_back("init" + std::to_string(mId));
        return initOk;
    }
    void onDestroy() override { log->push_back("destroy" + std::to_string(mId)); }
    int checkTrans_impl() const override {
        log->push_back("check" + std::to_string(mId));
        if (!sendData.empty()) const_cast<Machine*>(getParent())->setEnterStateData(sendData);
        return next;
    }

    std::vector<std::string>* log;
    int next = -1000;  // set per test; -1000 means "stay" below
    bool initOk = true;
    std::string sendData;
    int updates = 0;
    float lastDt = -1.f;
};

class FSMachineTest : public ::testing::Test {
protected:
    Probe* add(int id) {
        auto* p = new Probe(id, &log);
        p->next = id;
        EXPECT_TRUE(m.addState(p));
        return p;
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;
    Machine m{0};
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(FSMachineTest, UpdateWithoutStatesDoesNothing) {
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), nullptr);
    EXPECT_TRUE(m.init());
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), nullptr);
}

TEST_F(FSMachineTest, FirstUpdateEntersTheDefaultAndSwitchesHappenOneUpdateLater) {
    Probe* a = add(3);
    Probe* b = add(1);
    Probe* c = add(2);
    ASSERT_TRUE(m.init());
    EXPECT_EQ(take(), (Lines{"init1", "init2", "init3"}));  // ascending ids

    b->next = 3;  // the smallest id is the default: 1
    m.update(0.5f);
    EXPECT_EQ(m.getCurrentState(), b);
    EXPECT_FLOAT_EQ(b->lastDt, 0.5f);
    EXPECT_EQ(take(), (Lines{"enter1", "update1", "check1"}));

    a->next = 2;
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), a);
    EXPECT_EQ(m.getPreviousState(), b);
    EXPECT_EQ(take(), (Lines{"exit1", "enter3", "update3", "check3"}));

    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), c);
    EXPECT_EQ(take(), (Lines{"exit3", "enter2", "update2", "check2"}));

    m.update(0.f);  // 2 stays
    EXPECT_EQ(take(), (Lines{"update2", "check2"}));
}

TEST_F(FSMachineTest, ExplicitDefaultAndRefusals) {
    Probe* a = add(1);
    Probe* b = add(2);
    auto* dup = new Probe(2, &log);
    EXPECT_FALSE(m.addState(dup));  // stays ours
    EXPECT_EQ(dup->getParent(), nullptr);
    EXPECT_EQ(a->getParent(), &m);
    delete dup;
    take();

    EXPECT_FALSE(m.setDefaultStateId(9));
    EXPECT_TRUE(m.setDefaultStateId(2));
    ASSERT_TRUE(m.init());
    take();
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), b);

    // An unregistered answer leaves the state where it is, updated once per update.
    b->next = 77;
    for (int i = 0; i < 3; ++i) m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), b);
    EXPECT_EQ(b->updates, 4);
    EXPECT_EQ(a->updates, 0);

    // transTo to an unknown id keeps an earlier pending switch.
    b->next = 2;
    EXPECT_TRUE(m.transTo(1));
    EXPECT_FALSE(m.transTo(42));
    take();
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), a);
    EXPECT_EQ(take(), (Lines{"exit2", "enter1", "update1", "check1"}));
}

TEST_F(FSMachineTest, TransToTheOwnIdReentersAndALaterCallReplacesThePendingState) {
    Probe* a = add(1);
    add(2);
    Probe* c = add(3);
    ASSERT_TRUE(m.init());
    m.update(0.f);
    take();

    EXPECT_TRUE(m.transTo(1));
    m.update(0.f);
    EXPECT_EQ(take(), (Lines{"exit1", "enter1", "update1", "check1"}));
    EXPECT_EQ(m.getCurrentState(), a);

    EXPECT_TRUE(m.transTo(2));
    EXPECT_TRUE(m.transTo(3));
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), c);
    EXPECT_EQ(take(), (Lines{"exit1", "enter3", "update3", "check3"}));
}

TEST_F(FSMachineTest, EnterDataReachesOnlyTheNextEnteredState) {
    Probe* a = add(1);
    Probe* b = add(2);
    Probe* c = add(3);
    ASSERT_TRUE(m.init());
    a->next = 2;
    a->sendData = "from1";
    m.update(0.f);
    take();
    b->next = 3;
    m.update(0.f);  // enters 2 with the data, which is cleared right after
    EXPECT_EQ(take(), (Lines{"exit1", "enter2:from1", "update2", "check2"}));
    c->next = 3;
    m.update(0.f);
    EXPECT_EQ(take(), (Lines{"exit2", "enter3", "update3", "check3"}));

    // A different type answers false and leaves the target untouched; so does an empty slot.
    m.setEnterStateData(7);
    int n = 0;
    std::string s = "keep";
    EXPECT_TRUE(m.getEnterStateData(n));
    EXPECT_EQ(n, 7);
    EXPECT_FALSE(m.getEnterStateData(s));
    EXPECT_EQ(s, "keep");

    // Without a switch the value stays; it is seen by the next onEnter and then cleared.
    m.update(0.f);
    n = 0;
    EXPECT_TRUE(m.getEnterStateData(n));
    m.transTo(1);
    m.update(0.f);
    EXPECT_EQ(take(), (Lines{"update3", "check3", "exit3", "enter1:#7", "update1", "check1"}));
    n = 0;
    EXPECT_FALSE(m.getEnterStateData(n));
    EXPECT_EQ(n, 0);
}

TEST_F(FSMachineTest, HandlersCompareByType) {
    EXPECT_TRUE(TFSMParamHanderGen<int>::invoke() == TFSMParamHanderGen<int>::invoke());
    EXPECT_FALSE(TFSMParamHanderGen<int>::invoke() == TFSMParamHanderGen<long>::invoke());
    TFSMParamHander h = TFSMParamHanderGen<std::string>::invoke();
    EXPECT_FALSE(h.empty());
    EXPECT_EQ(h.size(), sizeof(std::string));
    void* v = h.create();
    EXPECT_EQ(*static_cast<std::string*>(v), "");
    h.destroy(v);
    h.clear();
    EXPECT_TRUE(h.empty());

    TFSMStateEnterParam p;
    EXPECT_TRUE(p.empty());
    p.mHander = TFSMParamHanderGen<std::string>::invoke();
    std::string value = "x";
    p.mData = p.mHander.clone(&value);
    EXPECT_FALSE(p.empty());
    p.clear();
    EXPECT_TRUE(p.empty());
    EXPECT_TRUE(p.mHander.empty());
}

TEST_F(FSMachineTest, InitStopsAtTheFirstFailingState) {
    add(1);
    Probe* b = add(2);
    add(3);
    b->initOk = false;
    EXPECT_FALSE(m.init());
    EXPECT_EQ(take(), (Lines{"init1", "init2"}));
    // No default was chosen: an update waits for one instead of entering anything.
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState(), nullptr);
}

TEST_F(FSMachineTest, DestroyDeletesEveryStateWithoutExitAndTheMachineCanBeRefilled) {
    add(2);
    add(1);
    ASSERT_TRUE(m.init());
    m.update(0.f);
    take();
    m.destroy();
    EXPECT_EQ(take(), (Lines{"destroy1", "delete1", "destroy2", "delete2"}));
    EXPECT_EQ(m.getCurrentState(), nullptr);
    m.update(0.f);
    EXPECT_TRUE(take().empty());

    add(5);
    ASSERT_TRUE(m.init());
    m.update(0.f);
    EXPECT_EQ(m.getCurrentState()->getId(), 5);
}

TEST_F(FSMachineTest, RenderReachesTheCurrentStateOnly) {
    struct Painter : State {
        explicit Painter(int id, int* count) : State(id), n(count) {}
        void onRender() override { ++*n; }
        int* n;
    };
    int renders = 0;
    m.addState(new Painter(1, &renders));
    m.render();
    EXPECT_EQ(renders, 0);
    ASSERT_TRUE(m.init());
    m.update(0.f);
    m.render();
    EXPECT_EQ(renders, 1);
}
