#include "support/TaskFileWriter.h"

#include <cstdint>

namespace testsupport {

namespace {
void put(std::string& o, int v, int bytes) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < bytes; ++i) o.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
void putStr(std::string& o, const std::string& s) {
    put(o, static_cast<int>(s.size()), 2);
    o += s;
}
}  // namespace

std::string writeTaskRecord(const TaskSpec& t) {
    std::string o;
    for (int v : {t.id, t.acceptNpcId, t.acceptMapId, t.acceptX, t.acceptY, t.deliverNpcId, t.deliverMapId,
                  t.deliverX, t.deliverY})
        put(o, v, 2);
    put(o, t.kind, 1);
    for (int v : {t.camp, t.minLevel, t.maxLevel, t.acceptLock, t.faction}) put(o, v, 2);
    putStr(o, t.preTasks);
    putStr(o, t.name);
    putStr(o, t.acceptDesc);
    putStr(o, t.commitDesc);
    put(o, static_cast<int>(t.aims.size()), 1);
    for (const auto& a : t.aims) {
        put(o, a.type, 2);
        put(o, a.targetId, 2);
        put(o, a.needCount, 4);
        for (int v : {a.sourceId, a.param5, a.param6, a.param7, a.showNumber, a.grade, a.copyMapId, a.param15,
                      a.mapId, a.x, a.y, a.talkFlag})
            put(o, v, 2);
    }
    put(o, static_cast<int>(t.rewards.size()), 1);
    for (const auto& [k, n] : t.rewards) {
        put(o, k, 2);
        put(o, n, 4);
    }
    for (const auto* story : {&t.acceptStory, &t.commitStory}) {
        put(o, static_cast<int>(story->size()), 2);
        for (const auto& [text, sub] : *story) {
            putStr(o, text);
            putStr(o, sub);
        }
    }
    put(o, t.storyValue, 2);
    putStr(o, t.scenes);
    putStr(o, t.triggers);
    put(o, t.boundMapId, 2);
    put(o, t.stars, 2);
    return o;
}

std::string writeTaskFile(const std::vector<TaskSpec>& tasks) {
    std::string o;
    for (const auto& t : tasks) o += writeTaskRecord(t);
    return o;
}

}  // namespace testsupport
