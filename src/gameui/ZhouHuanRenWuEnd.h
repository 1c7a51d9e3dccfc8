#pragma once
// Asks before a weekly task is finished at once without an instant-completion item
// ("ZhouHuanEnd.ui").

#include "UI/UI/PanelLife.h"
#include "gameui/ZhouHuanRenWuDialog.h"

// Built by instance() on first use and again after UnInit.
class CZhouHuanRenWuEnd : public ZhouHuanRenWuDialog, public panelroot::Life<CZhouHuanRenWuEnd> {
    friend struct panelroot::LifeAccess;

public:
    void Init() { m_initialised = build(&ZhouHuanRenWuEndBtnFun); }
    // Only forgets that it was built: the next use builds it again with the tick cleared.
    void UnInit() { m_initialised = false; }
    bool isInit() const { return m_initialised; }
    // The slot is kept with the task; only the task id travels.
    void setTask(int slot, int taskId) {
        m_slot = slot;
        m_taskId = taskId;
    }
    int slot() const { return m_slot; }
    int taskId() const { return m_taskId; }
    // Finishes the stored task without the item (kind 2).
    void SendToComplete();
    static void ZhouHuanRenWuEndBtnFun(UI* ui, void* data);

private:
    CZhouHuanRenWuEnd() : ZhouHuanRenWuDialog("ZhouHuanEnd.ui") {}
    static constexpr auto kBuildStep = &CZhouHuanRenWuEnd::Init;
    static constexpr auto kReleaseStep = &CZhouHuanRenWuEnd::UnInit;
    void confirm() override;
    int m_slot = 0;
    int m_taskId = 0;
};
