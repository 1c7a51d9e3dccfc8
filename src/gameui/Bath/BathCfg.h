#pragma once
// The bath's two tables: the bubble texts and expressions of each interaction ("bathAnim") and
// the cooldowns and count limits ("batheBase").

#include <map>
#include <string>

struct BathData {
    int id = 0;  // the op type
    int animSrc[5] = {};
    int animDes[5] = {};
    std::string textSrc[5];  // formats of (acting name, target name)
    std::string textDes[5];  // formats of (target name, acting name)
};

struct BathBaseData {
    int opType = 0;
    int friendValue = 0;
    int maxCount = 0;  // the count shown is out of maxCount + 1
    int cdTime = 0;    // milliseconds
    int acceptCount = 0;
};

class CBathCfg {
public:
    static CBathCfg* instance();
    const BathData* getBathData(int id) const;
    void setRows(const std::map<int, BathData>& rows) { m_rows = rows; }

private:
    CBathCfg();
    std::map<int, BathData> m_rows;
};

class CBathBaseCfg {
public:
    static CBathBaseCfg* instance();
    const BathBaseData* getBathBaseData(int opType) const;
    void setRows(const std::map<int, BathBaseData>& rows) { m_rows = rows; }

private:
    CBathBaseCfg();
    std::map<int, BathBaseData> m_rows;
};
