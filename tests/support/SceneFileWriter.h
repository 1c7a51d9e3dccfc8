#pragma once
// Writes map scene files ("Map/Map<n>.scn") from a readable description: rows of the walk
// grid as text ('#' blocked, '~' transparent, '.' open; the first row is the top), placed
// objects and bus stations with y counted from the top as the file stores them.

#include <string>
#include <vector>

namespace testsupport {

struct SceneObjectSpec {
    int kind = 0;
    int dataId = 0;
    int x = 0;
    int yFromTop = 0;
    std::vector<int> params;
};

struct SceneStationSpec {
    int id = 0;
    int x = 0;
    int yFromTop = 0;
    std::vector<int> reach;
};

struct SceneSpec {
    std::string sceneName = "scene";
    std::vector<std::string> rows;  // all of one length
    bool withObjectBlock = true;
    std::vector<SceneObjectSpec> objects;
    bool withStationBlock = true;
    std::vector<SceneStationSpec> stations;
};

std::string writeSceneFile(const SceneSpec& spec);

}  // namespace testsupport
