#pragma once
// The NPC dialogue's state and its steps: whom the hero talks to, which NPC's entries the
// window lists, whether the window is shown, the click lock of its quest entries and the quest
// the hero walks on with once the window closes. The quest manager reads and sets it directly;
// what it asks of the window (load it, close it, take a quest change into it, walk the hero on,
// start a quest's scene) it raises as npcDialogEvents(), which the dialogue panel answers.
// Main thread only.

#include "common/Events/ModelEvents.h"

struct NpcDialogEvents {
    // A talk was answered: the dialogue opens for this NPC data id (the panel builds its window
    // on the first one, so it hears this for the whole run).
    ModelEvent<int> loadDialog;
    // The dialogue's window closes (heard while the window is built).
    ModelEvent<> hideDialog;
    // A quest changed: the open window follows it (its scene, its story, the next entry), or
    // the hero walks on. Heard for the whole run: the walk runs without a window too.
    ModelEvent<int> processTaskDialogAck;
    // The hero walks on to the quest's next step (its NPC, or its current aim).
    ModelEvent<int> dealTaskAutoRun;
    // The hero walks on to the quest's current aim.
    ModelEvent<int> dealAcceptTaskAim;
    // A quest's scripted scene starts, automatic play stopped first.
    ModelEvent<int> goAction;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
NpcDialogEvents& npcDialogEvents();

class NpcDialogState {
public:
    // Seconds a carried-out entry keeps the quest entries from answering taps.
    static constexpr float kClickLock = 3.f;

    // The one state, for the whole run.
    static NpcDialogState& get();

    // The 64-bit actor id of the NPC the hero talks to (0: none); the requests name it.
    long long getNpcActorID() const { return m_npcActorId; }
    void setNpcActorID(long long id) { m_npcActorId = id; }
    // The NPC data id whose entries the window lists.
    int getUINpcID() const { return m_uiNpcId; }
    void setUINpcID(int id) { m_uiNpcId = id; }
    // The quest the hero walks on with when the window is closed by its button (0: none).
    int getAutoRunTaskID() const { return m_autoRunTaskId; }
    void setAutoRunTaskID(int id) { m_autoRunTaskId = id; }
    // The window is shown: the panel sets it where it opens or closes the window and takes it
    // from the window once a frame (another panel or the back key may close it).
    bool IsVisible() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

    // ---- the click lock ----
    // A carried-out entry locks the quest entries until the server answers or kClickLock passes.
    void lockClicks() {
        m_clickLockTimer = 0.f;
        m_clickLockRunning = true;
    }
    // Ends the lock at once (an accept or hand-in result arrived).
    void canClickTaskItem() { m_clickLockTimer = kClickLock + 1.f; }
    bool isClickLocked() const { return m_clickLockTimer != 0.f && m_clickLockTimer < kClickLock; }
    // The lock's clock, in the dialogue's frame step.
    void update(float dt);

    // ---- what the quest manager asks of the window ----
    void Load(int npcId) { npcDialogEvents().loadDialog.emit(npcId); }
    void hide() { npcDialogEvents().hideDialog.emit(); }
    void processTaskDialogAck(int taskId) { npcDialogEvents().processTaskDialogAck.emit(taskId); }
    void dealTaskAutoRun(int taskId) { npcDialogEvents().dealTaskAutoRun.emit(taskId); }
    void dealAcceptTaskAim(int taskId) { npcDialogEvents().dealAcceptTaskAim.emit(taskId); }
    void GoAction(int sceneId) { npcDialogEvents().goAction.emit(sceneId); }

    // Back to the first state: no NPC, no window, no lock, no walk pending.
    void reset();

private:
    NpcDialogState() = default;

    long long m_npcActorId = 0;
    int m_uiNpcId = 0;
    int m_autoRunTaskId = 0;
    bool m_shown = false;
    float m_clickLockTimer = 0.f;
    bool m_clickLockRunning = false;
};
