#pragma once
// A running game scene for widget tests: the start-up call without a JVM, the layout fixtures
// as resource root, a clean UI layer and manager for every test, manual wall time for the
// touch filter, and taps through the GL view (view pixels = design points here).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"

namespace uitest {

constexpr int kWinW = 1136;
constexpr int kWinH = 640;

class UITest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Resource root: a folder of the generated fixtures ("plain" or "localized").
    static void useFixtures(const std::string& folder);
    static void setWindow(float w, float h);
    static UIManager& manager() { return *UIManager::Instance(); }
    static eng::Node* layer();
    // Points the UI batch at the programs of the GL context made last: a test's own context
    // replaces the one an earlier test drew with.
    static void useCurrentContext();
    // Drains the release pool, as the end of a frame does.
    static void drain();
    // Runs one manager step.
    static void step(float dt = 0.025f) { manager().update(dt); }

    // Touches through the GL view (and the engine's dispatcher) at view coordinates.
    void down(float x, float y, int id = 1);
    void move(float x, float y, int id = 1);
    void up(float x, float y, int id = 1);
    void tap(float x, float y);
    // Advances the wall clock past the 300 ms filter.
    void pause(double seconds = 1.0);

    double m_wall = 1000.0;
};

// A plain widget of the given box, named, at (x, y) in its parent.
UI* widget(const std::string& name, int x, int y, int w, int h);

// A callback that appends "<name>:<tag>" to a global record.
std::vector<std::string>& calls();
void record(UI* ui, void* tag);

}  // namespace uitest
