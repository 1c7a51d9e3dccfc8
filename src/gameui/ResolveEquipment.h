#pragma once
// The resolving page of the equipment window: up to five pieces broken into the six
// resolving materials.
class ClientItem;
namespace pk {
struct ResultEquipDecompose;
}

class CResolveEquipment {
public:
    static CResolveEquipment* Instance();
    void init();
    void Uninit();
    void IsShowResolveUI(bool show);
    void ClearAllUIData();
    void SetSelectEquipInfo(ClientItem* item);
    void setResolveMessage(const pk::ResultEquipDecompose* msg);
    void showResloveMessage();
    bool getResloveOnPage() const { return m_onPage; }
    void setResloveOnPage(bool on) { m_onPage = on; }

private:
    bool m_onPage = false;
};
