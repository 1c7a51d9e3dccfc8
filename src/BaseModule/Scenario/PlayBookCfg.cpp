/*
 * Builds one ordered list of dialogue lines per scene id from the flat rows of a table. The first
 * access runs the load, which groups the rows by scene and then sorts each group; lookups
 * afterwards only read the finished map.
 */
#include "BaseModule/Scenario/PlayBookCfg.h"

#include <algorithm>

#include "common/FeatureTable.h"

bool compare_PlayBook(const PlayBookOnceData& a, const PlayBookOnceData& b) {
    return a.Index < b.Index;
}

PlayBookCfg* PlayBookCfg::instance() {
    static PlayBookCfg cfg;
    static bool loaded = false;
    // The flag is set before the load, so a failed load is not tried again and lookups then find
    // no scene.
    if (!loaded) {
        loaded = true;
        cfg.init("Cutsence");
    }
    return &cfg;
}

bool PlayBookCfg::init(const char* group) {
    if (!group) return false;
    return withTable(group, "Cutsence", [&](const TTable& t) {
        m_scenes.clear();
        const int scene = t.GetFiledIndex("CutsenceID");
        const int index = t.GetFiledIndex("Index");
        const int head = t.GetFiledIndex("HeadID");
        const int name = t.GetFiledIndex("Name");
        const int side = t.GetFiledIndex("Side");
        const int message = t.GetFiledIndex("Message");
        const int sound = t.GetFiledIndex("sound");
        for (int r = 1; r <= t.m_recordCount; ++r) {
            const int id = ftab::cell(t, r, scene);
            PlayBookOnceData line;
            line.Index = ftab::cell(t, r, index);
            line.HeadID = ftab::cell(t, r, head);
            if (line.HeadID != 0) line.Name = ftab::text(t, r, name);
            line.Side = ftab::cell(t, r, side);
            line.Message = ftab::text(t, r, message);
            line.sound = ftab::cell(t, r, sound);
            PlayBookData& data = m_scenes[id];
            data.id = id;
            data.lines.push_back(std::move(line));
        }
        // Rows with the same Index keep their table order: Index 2, 1, 2 becomes 1, then the two
        // 2s as they stood.
        for (auto& [id, data] : m_scenes)
            std::stable_sort(data.lines.begin(), data.lines.end(), compare_PlayBook);
    });
}

const PlayBookData* PlayBookCfg::getPlayBookCfgData(int id) const {
    return ftab::find(m_scenes, id);
}
