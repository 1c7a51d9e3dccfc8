#pragma once
// The locks of one type group of the function-unlock table: an image over the button of each
// function of the group, shown while the function is closed.

#include <vector>

#include "common/OpenFunctionConfig.h"

class UI;

class OpenFunctionGroupProcess {
public:
    OpenFunctionGroupProcess() = default;
    virtual int getObjectId() const { return m_objectId; }
    virtual void setObjectId(int id) { m_objectId = id; }
    virtual ~OpenFunctionGroupProcess() = default;

    void init(int objectId, int type);
    void update(float dt);
    void addMaskButtom();
    void openMaskUiUnable(int position);

    bool isLaid() const { return m_laid; }
    // The lock over the button of the position, or null.
    UI* lockOf(int position) const;

private:
    UI* findRoot();

    int m_objectId = -1;
    GroupProppertyData m_group;
    bool m_hasGroup = false;
    UI* m_root = nullptr;
    // Index for index with the group's positions; null where the button was not found.
    std::vector<UI*> m_locks;
    bool m_laid = false;
};
