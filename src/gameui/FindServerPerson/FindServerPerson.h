#pragma once
// The player lookup: the lookup item opens "chazhao.ui", the player types a name, and the
// server's answer goes into the chat as a line with a position link.

#include <string>

class UI;
class UIEditNew;
namespace pk {
struct GS2U_lookupPlayerResult;
}

class CFindServerPerson {
public:
    // Builds the panel while it is not built (again after UnInit or when its root is gone).
    static CFindServerPerson* instance();
    static void releaseIfBuilt();
    virtual ~CFindServerPerson() = default;

    void Init();
    void UnInit();
    void ShowUI(bool show);
    bool isShow() const;
    // "YES": sends the typed name unless it is empty or the hero's own.
    void SendToPlayer();
    void onResult(const pk::GS2U_lookupPlayerResult& msg);
    UI* getRoot() const { return m_root; }

    static void FindServerPersonBtn(UI* button, void* data);

private:
    UI* m_root = nullptr;
    UIEditNew* m_nameBox = nullptr;
    bool m_initialised = false;
};
