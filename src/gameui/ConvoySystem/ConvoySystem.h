#pragma once
// The hero's escort: the carriage type and quality, the escort quest and whether a carriage
// follows the hero now. Teleports, flights, mounting, ladder duels and coolie actions ask it.
// The one object lives for the whole process; only the operations below change it.

#include <string>

#include "game/Convoy/EscortState.h"

class ConvoySystem {
public:
    static ConvoySystem* Instance();

    int getFreeCnt() const { return m_freeCnt; }
    void setFreeCnt(int n) { m_freeCnt = n; }
    int getCurTaskID() const { return m_taskId; }
    void setCurTaskID(int id) { m_taskId = id; }
    int getCurConvoyType() const { return m_type; }
    void setCurConvoyType(int type) { m_type = type; }
    int getCurCarriageQuality() const { return m_quality; }
    void setCurCarriageQuality(int q) { m_quality = q; }
    int getLowConvoyCnt() const { return m_lowCnt; }
    void setLowConvoyCnt(int n) { m_lowCnt = n; }
    int getHighConvoyCnt() const { return m_highCnt; }
    void setHighConvoyCnt(int n) { m_highCnt = n; }
    // Milliseconds left of the running escort.
    int getRemainTime() const { return m_remainMs; }
    void setRemainTime(int ms) { m_remainMs = ms; }
    // True while the hero escorts a carriage (the escort's state, which the hero reads directly).
    bool getConvoyFlag() const { return EscortState::get().getConvoyFlag(); }
    void setConvoyFlag(bool on) { EscortState::get().setConvoyFlag(on); }
    bool getBuyState() const { return m_buy; }
    void setBuyState(int on) { m_buy = on != 0; }
    bool getRefreshLegendState() const { return m_legend; }
    void setRefreshLegendState(int on) { m_legend = on != 0; }
    bool getRefreshFlag() const { return m_refreshed; }
    void setRefreshFlag(int on) { m_refreshed = on != 0; }
    bool getOpenFlags() const { return m_openPending; }
    void setOpenFlags(bool on) { m_openPending = on; }

    // The carriage row's name of a quality; empty without one.
    std::string getConvoyName(int quality) const;
    // "r,g,b" of the quality's colour row (rows 4 to 7 for qualities 2 to 5), "255,255,255"
    // otherwise; valid until the next call.
    const char* getColorByQuality(int quality);
    // Whether a quality refresh may be asked for now; a refusal shows its tip.
    bool canRefreshConvoy(int convoyType, bool buy);
    void refreshConvoy(int convoyType, bool legend, bool buy);
    void startConvoy(int convoyType);
    // One panel-open request at a time; the reply opens the panel.
    void sendOpenConvoyUIMsg();
    // The escort is over: not escorting, no time, type and quality 0, not refreshed.
    void clearEscort();
    // An escort quest (first aim 8 or 9) was chosen at an NPC: the panel's type, the title
    // lines and the open request; the destination line only for a known destination NPC (null
    // without one). False, with tip 721, when the refreshed carriage belongs to the other type.
    bool chooseEscortQuest(int taskId, int aimKind, int npcDataId, const std::string* destNpcName);
    // The escort quest was completed or given up: the state ends and the hero's carriage goes.
    void escortQuestEnded();
    // Back to a fresh process's values (tests).
    void reset() {
        *this = ConvoySystem();
        setConvoyFlag(false);
    }

private:
    int raisedQuality();

    int m_freeCnt = 3;
    int m_taskId = 0;
    int m_type = 0;
    int m_quality = 2;
    int m_lowCnt = 2;
    int m_highCnt = 2;
    int m_remainMs = 0;
    bool m_buy = false;
    bool m_legend = false;
    std::string m_color;
    bool m_refreshed = false;
    bool m_openPending = false;
};

// The one escort state of the client.
extern ConvoySystem gConvoySystem;
