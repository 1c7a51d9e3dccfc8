#pragma once
// The scene table (table "Cutsence"): the lines of every scripted scene, keyed by scene id and
// sorted by their order within the scene. Loaded once per process.

#include <map>
#include <string>
#include <vector>

struct PlayBookOnceData {
    int Index = 0;   // order of the line in its scene
    int HeadID = 0;  // head picture number; 0: the hero speaks
    std::string Name;
    int Side = 0;  // 0 left, 1 right
    std::string Message;
    int sound = 0;  // kept; playback does not use it
};

struct PlayBookData {
    int id = 0;
    std::vector<PlayBookOnceData> lines;
};

bool compare_PlayBook(const PlayBookOnceData& a, const PlayBookOnceData& b);

class PlayBookCfg {
public:
    // Loads group "Cutsence" on the first call.
    static PlayBookCfg* instance();
    // Reads table "Cutsence" of the group; false for a null name or a group without it.
    bool init(const char* group);
    // The scene, or null.
    const PlayBookData* getPlayBookCfgData(int id) const;
    const std::map<int, PlayBookData>& scenes() const { return m_scenes; }

private:
    std::map<int, PlayBookData> m_scenes;
};
