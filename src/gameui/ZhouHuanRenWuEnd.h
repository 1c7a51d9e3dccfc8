#pragma once
// Asks before a weekly task is finished at once without an instant-completion item
// ("ZhouHuanEnd.ui").

#include "gameui/ZhouHuanRenWuDialog.h"

class CZhouHuanRenWuEnd : public ZhouHuanRenWuDialog {
public:
    // Builds the dialog on the first call and after UnInit.
    static CZhouHuanRenWuEnd* instance();
    void Init() { build(&ZhouHuanRenWuEndBtnFun); }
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
    void confirm() override;
    int m_slot = 0;
    int m_taskId = 0;
};
