/*
 * Checks how long reference-counted objects live, along with per-thread reuse of freed blocks,
 * object types and ids. Tests that read the live-object counter set it to zero first, then compare
 * it after a pool drain or a release. Some drain through frames(), where the pool is emptied as
 * part of the frame, others by clearing or popping a pool directly. The counter's single
 * definition also sits here, and tests elsewhere in the program share it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace eng;

int Tracked::alive = 0;

namespace {

class RefPool : public EngineTest {};

// Makes an autoreleased object during its update, once.
struct Maker : Ref {
    // A bare pointer: without retainIt it dangles once the frame's drain has run.
    Tracked* made = nullptr;
    bool retainIt = false;
    bool done = false;
    void update(float) override {
        // Later frames must not make another object, or the live count would no longer be 1.
        if (done) return;
        done = true;
        made = new Tracked();
        made->autorelease();
        if (retainIt) made->retain();
        // Still alive for the rest of the frame.
        EXPECT_EQ(Tracked::alive, 1);
    }
};

TEST_F(RefPool, ObjectAutoreleasedInAFrameDiesAtThatFramesDrain) {
    Tracked::alive = 0;
    Maker maker;
    Director::getInstance()->getScheduler()->scheduleUpdateForTarget(&maker, 0, false);
    frames(1, 0.025f);
    EXPECT_TRUE(maker.done);
    EXPECT_EQ(Tracked::alive, 0);
    Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(&maker);
}

// The count goes from 1 to 2 with retain() and back to 1 at the first drain; the two further
// frames leave it alone.
TEST_F(RefPool, RetainedObjectOutlivesTheDrainUntilReleased) {
    Tracked::alive = 0;
    Maker maker;
    maker.retainIt = true;
    Director::getInstance()->getScheduler()->scheduleUpdateForTarget(&maker, 0, false);
    frames(3, 0.025f);
    ASSERT_EQ(Tracked::alive, 1);
    EXPECT_EQ(maker.made->getReferenceCount(), 1u);
    maker.made->release();
    EXPECT_EQ(Tracked::alive, 0);
    Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(&maker);
}

TEST_F(RefPool, EachAutoreleaseGivesBackOneReference) {
    Tracked::alive = 0;
    Tracked* t = new Tracked();
    t->retain();
    t->autorelease();
    t->autorelease();  // two references handed to the pool
    // autorelease() does not lower the count itself; the two references go when the pool is
    // cleared.
    EXPECT_EQ(t->getReferenceCount(), 2u);
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(Tracked::alive, 0);
}

// Autoreleases another object from its destructor, as owners of members do.
struct Chained : Tracked {
    ~Chained() override { (new Tracked())->autorelease(); }
};

// Chained makes a second Tracked while it dies, so the live count touches 2 before both are gone.
// A drain that stopped at the objects present when it began would leave the new one behind.
TEST_F(RefPool, ObjectsAutoreleasedWhileDrainingDieInTheSameDrain) {
    Tracked::alive = 0;
    (new Chained())->autorelease();
    EXPECT_EQ(Tracked::alive, 1);
    frames(1, 0.f);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefPool, NestedPoolDrainsOnlyItsOwnObjects) {
    Tracked::alive = 0;
    (new Tracked())->autorelease();
    PoolManager::getInstance()->push();
    (new Tracked())->autorelease();
    EXPECT_EQ(Tracked::alive, 2);
    PoolManager::getInstance()->pop();
    EXPECT_EQ(Tracked::alive, 1);
    PoolManager::getInstance()->pop();  // the bottom pool stays
    EXPECT_EQ(PoolManager::getInstance()->depth(), 1u);
    frames(1, 0.f);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefPool, ObjectTypeTellsPlainObjectsFromNodes) {
    Tracked plain;
    EXPECT_EQ(plain.getObjectType(), -2);
    EXPECT_EQ(Node::create()->getObjectType(), -1);
    EXPECT_EQ(Scene::create()->getObjectType(), -1);
}

// Made large so that its block size differs from that of Tracked.
struct Wide : Ref {
    char bytes[300] = {};
};

// A released object's block serves the next object of its size on the thread, not one of
// another size; a thread that ends gives its kept blocks back (the sanitizer run checks).
TEST_F(RefPool, AReleasedObjectsBlockServesTheNextOfItsSize) {
    if (!Ref::keepsBlocks()) GTEST_SKIP() << "this build gives every block back at once";
    Tracked::alive = 0;
    auto* first = new Tracked();
    // Kept for comparing addresses only; the object is gone after release().
    void* block = first;
    first->release();
    const std::size_t kept = Ref::keptBlocks();
    EXPECT_GE(kept, 1u);
    auto* wide = new Wide();
    EXPECT_NE(static_cast<void*>(wide), block);
    EXPECT_EQ(Ref::keptBlocks(), kept);
    auto* second = new Tracked();
    EXPECT_EQ(static_cast<void*>(second), block);
    EXPECT_EQ(Ref::keptBlocks(), kept - 1);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(Tracked::alive, 1);
    second->release();
    wide->release();
    EXPECT_EQ(Tracked::alive, 0);
    std::thread([] {
        // Each pass can take the block the last one gave back, so the check asks for at least one
        // kept block, not 100.
        for (int i = 0; i < 100; ++i) (new Wide())->release();
        EXPECT_GE(Ref::keptBlocks(), 1u);
    }).join();
}

TEST_F(RefPool, UniqueIdsDiffer) {
    Tracked a, b;
    EXPECT_NE(a.getID(), b.getID());
}

}  // namespace
