#pragma once
// The wheel's tables: the point-exchange offer sets ("roulette_shop", by configuration id) and
// the weighted prize pool ("roulette_show"). Both are read once and kept for the run.

#include <cstddef>
#include <map>
#include <vector>

struct NewZORZPExchangeData {
    int comb_ID = 0;
    int item[3] = {0, 0, 0};
    int num[3] = {0, 0, 0};
    int bind[3] = {0, 0, 0};
    int price[3] = {0, 0, 0};
};

class NewZORZPExchangeCfg {
public:
    static NewZORZPExchangeCfg* instance();
    // (Re)reads the group; a missing table leaves the map empty.
    void Init(const char* group = "roulette_shop");
    const NewZORZPExchangeData* GetData(int id) const;
    size_t size() const { return m_rows.size(); }

private:
    NewZORZPExchangeCfg() { Init(); }
    std::map<int, NewZORZPExchangeData> m_rows;
};

struct NewZORZPRondomItemData {
    int comb_ID = 0;
    int item1 = 0;
    int num1 = 0;
    int weight = 0;  // cumulative threshold on 0..10000
};

bool sortRodomItemData(NewZORZPRondomItemData a, NewZORZPRondomItemData b);

class NewZORZPRondomItem {
public:
    static NewZORZPRondomItem* instance();
    // Reads the pool; a missing table keeps the rows read before.
    void Init(const char* group = "roulette_show");
    // The first row whose threshold reaches a draw of 0..10000, or null.
    const NewZORZPRondomItemData* GetRondomData() const;
    // The same for a given draw (what GetRondomData does after drawing).
    const NewZORZPRondomItemData* GetDataFor(int draw) const;
    const std::vector<NewZORZPRondomItemData>& rows() const { return m_rows; }

private:
    NewZORZPRondomItem() { Init(); }
    std::vector<NewZORZPRondomItemData> m_rows;
};
