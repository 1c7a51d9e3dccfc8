#pragma once
// The skill-book page of the skill window (page 1). The hero has four book kinds; each is a
// chain of levels that is learned, then upgraded with materials. Below the books, each kind
// opens a chain of meridian points, seven to a level, shown one level at a time with dotted
// lines between the opened points (CheatsUIMeridian.cpp). The server decides everything: the
// page asks for the state, sends learn, upgrade and open requests and redraws from the answers.

#include <map>
#include <memory>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UILine;
struct CheatsItemInfo;

// Book kind 0 to 3; the tables store it plus one.
enum CheatsType : int {
    CheatsType_0 = 0,
    CheatsType_1 = 1,
    CheatsType_2 = 2,
    CheatsType_3 = 3,
};

// The layout of one meridian level: seven point marks lit up to the opened point.
class CJMOperateUI {
public:
    static constexpr int kSeats = 7;
    static constexpr int kAnimTag = 2;

    // Builds the level's layout free-standing; its marks carry the ids firstId .. firstId + 6.
    void CreateUI(const char* file, int firstId);
    // Lights the points up to the point id (all seven on a level below the opened one) and
    // joins them with lines.
    void setData(int id);
    void playeAnimation(int seat);
    void RemoveAnimation();
    UI* getAnim() const;
    UI* getMainUI() const { return m_root; }
    UI* getPoint(int seat) const { return seat >= 1 && seat <= kSeats ? m_points[seat - 1] : nullptr; }
    int getAnimSeat() const { return m_animSeat; }

private:
    void drawLine(int seat);

    UI* m_root = nullptr;
    UI* m_points[kSeats] = {};
    int m_animSeat = 0;
};

class CCheatsUI : public panelroot::Life<CCheatsUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kKinds = 4;
    static constexpr int kRequestBook = 1;
    static constexpr int kRequestPoint = 2;

    virtual ~CCheatsUI();
    virtual int getNowSelectCheatsId() const { return m_nowSelectCheatsId; }
    virtual void setNowSelectCheatsId(int v) { m_nowSelectCheatsId = v; }
    virtual int getNowSelectJMId() const { return m_nowSelectJMId; }
    virtual void setNowSelectJMId(int v) { m_nowSelectJMId = v; }
    virtual int getNowJMLevel() const { return m_nowJMLevel; }
    virtual void setNowJMLevel(int v) { m_nowJMLevel = v; }
    virtual CheatsType getNowSelectCheatsType() const { return m_nowSelectCheatsType; }
    virtual void setNowSelectCheatsType(CheatsType v) { m_nowSelectCheatsType = v; }
    virtual int getFightPointShow() const { return m_fightPointShow; }
    virtual void setFightPointShow(int v) { m_fightPointShow = v; }
    virtual float getAnimationTime() const { return m_animationTime; }
    virtual void setAnimationTime(float v) { m_animationTime = v; }

    void init();
    // Forgets the page, the state and the lines; the next access builds the page again.
    void UnInit();
    bool isInit() const { return m_initialised; }

    // True asks the server for the state (the page shows when it arrives); false hides it.
    void sendMessageToGetCheatsInfo(bool show);
    void showCheatsMainUI(bool show);
    void SetCheatsInfo(pk::GS2U_CheatsInfo* msg);
    void UpdateCheatsInfo(CheatsType kind);
    void SetOpenCheatsImagine();
    void UpdateLearnedCheatsInfo(int id);
    void SetDetailAbiAndFightPoint();
    // Advances the opening animation of a point; every frame, shown or not.
    void Update(float dt);
    void onUpdateResult(const pk::GS2U_updateCheatsResult& msg);
    // The learn / upgrade (tags 0, 1) or open (tags 2, 3) request of an action button.
    void sendUpdateRequest(int tag);

    int getNowCheatsTypeLearnedCheatsId(CheatsType kind) const;
    int getNowCheatsTypeOpenJMId(CheatsType kind) const;

    // Meridian points.
    void UpdateOpenJMInfo(int id);
    void UpdateJMInfo(CheatsType kind, int id);
    void SwitchJMShowUI(CheatsType kind, int id);
    void PlayAnimation(int id);
    void AddLine(UILine* line);
    void ClearAllLine();
    void onShowJM(int tag);

    UI* getRoot() const { return m_root; }
    UI* getJMContainer() const { return m_jingmai; }
    UI* getArrowLeft() const { return m_arrowLeft; }
    UI* getArrowRight() const { return m_arrowRight; }
    CJMOperateUI* getJMOperate() const { return m_jmOperate.get(); }
    size_t getLineCount() const { return m_lines.size(); }
    const UILine* getLine(size_t i) const { return i < m_lines.size() ? m_lines[i].get() : nullptr; }
    float getElapsedTime() const { return m_elapsed; }

private:
    CCheatsUI();
    void showCostMaterials(const CheatsItemInfo& cost);
    void showDescription(const CheatsItemInfo& row);

    int m_nowSelectCheatsId = 0;
    int m_nowSelectJMId = 0;
    int m_nowJMLevel = 0;
    CheatsType m_nowSelectCheatsType = CheatsType_0;
    int m_fightPointShow = 0;
    float m_animationTime = 0.f;
    UI* m_root = nullptr;
    UI* m_actionButtons[kKinds] = {};
    UI* m_kindButtons[kKinds] = {};
    UI* m_skillIcon = nullptr;
    UI* m_materialCells[2] = {};
    std::map<CheatsType, int> m_learned;
    std::map<CheatsType, int> m_opened;
    UI* m_jingmai = nullptr;
    UI* m_arrowRight = nullptr;
    UI* m_arrowLeft = nullptr;
    std::unique_ptr<CJMOperateUI> m_jmOperate;
    std::vector<std::unique_ptr<UILine>> m_lines;
    float m_elapsed = 0.f;
    UI* m_selectFrame = nullptr;
    bool m_packLoaded = false;

    friend class CJMOperateUI;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CCheatsUI::Update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CCheatsUI::UnInit, panelroot::When::Always>;
};

void OnBtnToUpdateCheatsInfo(UI* button, void* data);
void OnBtnSendCheatsInfoToServer(UI* button, void* data);
void OnBtnShowSkillInfo(UI* button, void* data);
void OnBtnToShowJM(UI* button, void* data);
void OnClickJMDesc(UI* widget, void* data);
void showJMSeatInfo(int id);
void OnBtnToCloseJMSeatUI(UI* button, void* data);
