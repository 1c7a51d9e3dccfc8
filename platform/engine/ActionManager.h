#pragma once
// Runs actions on their target nodes, stepped once a frame by the director's scheduler.
// Actions are retained while they run; targets are not (a dying node drops its actions).

#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target; an action already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // One step of every running action; done actions stop and go.
    void update(float dt) override;

private:
    struct Entry {
        Node* target;
        Action* action;
        bool paused;
    };
    void removeAt(size_t index);
    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    bool m_inUpdate = false;
};

}  // namespace eng
