/*
 * Answers questions about the running game from its live objects and exposes the answers to Java
 * through JNI. The functions in hostq work on plain C++ types, and the exported functions at the
 * end convert arguments and results, turning a false answer into a Java null. The queries that
 * locate a widget or an actor share one path: find it by name, take its points to world space,
 * then scale and flip them into view pixels. A widget search also sorts the UI layer's children,
 * so it is not a pure read.
 */
#include "common/HostQueries.h"

#include <jni.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "android/JniHelper.h"
#include "common/AppDelegate.h"
#include "common/GameScene.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "gameui/SitDown.h"
#include "update/updateProcess.h"

namespace hostq {

namespace {

// Depth first below `from` (itself included); only shown widgets and what lies below them.
UI* findShown(eng::Node* from, std::string_view name) {
    UI* w = UI::asUI(from);
    // When asUI gives null, the whole branch is left out, just as for a hidden widget.
    if (!w || !w->isVisible()) return nullptr;
    // The name is tested before the children, so of two nested widgets with the same name the
    // outer one is found.
    if (w->getName() == name) return w;
    for (eng::Node* child : w->getChildren()) {
        if (!child) break;
        if (UI* hit = findShown(child, name)) return hit;
    }
    return nullptr;
}

// The first segment in the roots from the top one down, each later one below the one before.
UI* findPath(const std::string& path) {
    eng::Node* layer = GameScene::GetUI();
    if (!layer || path.empty()) return nullptr;
    // The views point into path, so they are valid only as long as it is; "Bag/Close" gives "Bag"
    // and "Close" without copying.
    std::vector<std::string_view> names;
    // Running on to start == size() catches a trailing slash: for "a/" the second round has start
    // 2 and slash 2, an empty segment, and the search fails.
    for (size_t start = 0; start <= path.size();) {
        size_t slash = std::min(path.find('/', start), path.size());
        if (slash == start) return nullptr;  // an empty segment names nothing
        names.emplace_back(path.data() + start, slash - start);
        start = slash + 1;
    }
    // Sorting puts the roots into drawing order, which the walk from the last one back relies on
    // to meet the top one first.
    layer->sortAllChildren();
    const std::vector<eng::Node*>& roots = layer->getChildren();
    // The test comes before the decrement, so i runs from size - 1 down to 0 and an empty list is
    // skipped without wrapping.
    for (size_t i = roots.size(); i-- > 0;) {
        UI* hit = findShown(roots[i], names[0]);
        // Only the first match of each segment is followed. If a later segment is not found below
        // it, the search goes on with the next root, not with another match in the same one.
        for (size_t n = 1; hit && n < names.size(); ++n) {
            UI* below = nullptr;
            // The search starts at the children, so a widget cannot match two segments: "A/A"
            // needs one A inside another.
            for (eng::Node* child : hit->getChildren()) {
                if (!child) break;
                if ((below = findShown(child, names[n]))) break;
            }
            hit = below;
        }
        if (hit) return hit;
    }
    return nullptr;
}

}  // namespace

int gameState() {
    GameScene* scene = GameScene::GetScene();
    return scene ? static_cast<int>(scene->GetCurState()) : -1;
}

const char* gameStateName(int state) {
    // The names are tied to the constants, not to their numbers, so renumbering the states leaves
    // the answers alone. Note that GAME_STATE_CUTSCENE answers "intro".
    switch (state) {
        case GAME_STATE_NONE:
            return "none";
        case GAME_STATE_UPDATE:
            return "update";
        case GAME_STATE_NOTICE:
            return "notice";
        case GAME_STATE_CUTSCENE:
            return "intro";
        case GAME_STATE_LOGIN:
            return "login";
        case GAME_STATE_SERVERLIST:
            return "server-list";
        case GAME_STATE_LOBBY:
            return "lobby";
        case GAME_STATE_CREATEPLAYER:
            return "create-player";
        case GAME_STATE_GAME:
            return "game";
        case GAME_STATE_LOADING:
            return "loading";
        case GAME_STATE_RECONNECT:
            return "reconnect";
        case GAME_STATE_RELOGIN:
            return "relogin";
        default:
            return "unknown";
    }
}

bool widgetRect(const std::string& path, ScreenRect& out) {
    UI* w = findPath(path);
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!w || !view) return false;
    // The touch test's box: the widget's size from its anchor point, in its own space.
    const eng::Point a = w->getAnchorPointInPoints();
    // A negative size counts as zero, so the box shrinks to a line or a point instead of turning
    // inside out.
    const float wd = static_cast<float>(std::max(w->getWidth(), 0));
    const float ht = static_cast<float>(std::max(w->getHeight(), 0));
    // All four corners are converted because in a rotated or mirrored widget any of them can be
    // the outermost; the answer is the upright box around them.
    const eng::Point corners[] = {w->convertToWorldSpace(a), w->convertToWorldSpace(a + eng::Point(wd, 0.f)),
                                  w->convertToWorldSpace(a + eng::Point(0.f, ht)),
                                  w->convertToWorldSpace(a + eng::Point(wd, ht))};
    // A scroll view moves its rows when it draws them, not in their transforms: the touch goes
    // where the row is drawn.
    eng::Point scrolled;
    // The walk starts at the parent, so a scroll view's own offset does not move its own box, and
    // the offsets of nested scroll views add up. Subtracting the converted origin cancels the
    // view's position and leaves just the offset in world units.
    for (eng::Node* up = w->getParent(); up; up = up->getParent()) {
        if (auto* view = dynamic_cast<UIScrollView*>(up))
            scrolled = scrolled + view->convertToWorldSpace(view->getStartPos()) -
                       view->convertToWorldSpace(eng::Point());
    }
    float minX = corners[0].x + scrolled.x, maxX = minX, minY = corners[0].y + scrolled.y, maxY = minY;
    for (eng::Point c : corners) {
        c = c + scrolled;
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // World points have y up; the view's pixels have y down from the top of the design area.
    const float winHeight = director->getWinSize().height;
    const eng::Rect& port = view->getViewPortRect();
    out.x = minX * view->getScaleX() + port.origin.x;
    // The upper edge is maxY, the larger world y. With a window height of 640, maxY 600, a scale
    // of 1.5 and a port origin of 0, out.y is 40 * 1.5 = 60.
    out.y = (winHeight - maxY) * view->getScaleY() + port.origin.y;
    out.width = (maxX - minX) * view->getScaleX();
    out.height = (maxY - minY) * view->getScaleY();
    return true;
}

bool fromWideScreen(float x, float y, float& outX, float& outY) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    // A scale of zero or less would put every point on the centre or mirror it, so it counts as no
    // view.
    if (!view || view->getScaleX() <= 0.f || view->getScaleY() <= 0.f) return false;
    constexpr float kWideW = 1280.f, kWideH = 720.f;
    const eng::Size wide = chooseDesignResolution(kWideW, kWideH);
    // Pixels per design unit on the wide surface. If its design height is 640, this is 1.125, and
    // x = 865 lies 225 / 1.125 = 200 units right of the centre; with a scale of 2 here, that is
    // 400 pixels right of the frame's middle.
    const float wideScale = kWideH / wide.height;
    const eng::Size frame = view->getFrameSize();
    outX = frame.width * 0.5f + (x - kWideW * 0.5f) / wideScale * view->getScaleX();
    // No flip is needed, as y runs down from the top on both surfaces.
    outY = frame.height * 0.5f + (y - kWideH * 0.5f) / wideScale * view->getScaleY();
    return true;
}

bool actorPoint(const std::string& name, float& outX, float& outY) {
    ActorManager* actors = ActorManager::current();
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!actors || !view || name.empty()) return false;
    const eng::Size win = director->getWinSize();
    // The first actor in the container's order that passes all tests wins; among several with the
    // same name it need not be the nearest.
    for (const auto& [id, a] : actors->GetMapActors()) {
        if (!a || !a->isVisible() || !a->getCanBeenClick()) continue;
        if (a->GetName() != name && a->GetShowName() != name) continue;
        const eng::Rect box = a->getSelectRect();
        if (box.size.width <= 0.f || box.size.height <= 0.f) continue;
        const eng::Point p = a->convertToWorldSpace(eng::Point(box.getMidX(), box.getMidY()));
        // The window's edges count as inside. An actor out of view is passed over, so a later one
        // with the same name can still answer.
        if (p.x < 0.f || p.y < 0.f || p.x > win.width || p.y > win.height) continue;
        // World points have y up; the view's pixels have y down from the top of the design area.
        const eng::Rect& port = view->getViewPortRect();
        outX = p.x * view->getScaleX() + port.origin.x;
        outY = (win.height - p.y) * view->getScaleY() + port.origin.y;
        return true;
    }
    return false;
}

void holdIdleSit() {
    // One call just restarts the timer, so the caller must repeat it for as long as the hero is to
    // stay standing.
    CSitDown::resetIdleTimer();
}

std::string logPath() {
    return Log::GetInstance()->path();
}

std::string resourceFolder() {
    GameScene* scene = GameScene::GetScene();
    CupdateProcess* updater = scene ? scene->getUpdater() : nullptr;
    if (!updater || updater->getResRoot().empty()) return std::string();
    // Root and relative path are joined as they are; just the final slash is added here.
    return updater->getResRoot() + updater->getDestRelativePath() + "/";
}

std::string resourceProblem() {
    return eng::FileUtils::getInstance()->resourceRootProblem();
}

}  // namespace hostq

// ---- com.brelmonto.tolvane.HostQueries

namespace {
// A Java float[2] of `values`, or null (with the pending exception cleared) when Java has no room.
jfloatArray newFloatPair(JNIEnv* env, const float (&values)[2]) {
    jfloatArray out = env->NewFloatArray(2);
    if (!out) {
        env->ExceptionClear();
        return nullptr;
    }
    env->SetFloatArrayRegion(out, 0, 2, values);
    return out;
}
}  // namespace

extern "C" {

// The exported names spell the Java package, class and method, which is how JNI finds a native
// method by default, so a rename must be made on both sides.
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_HostQueries_gameState(JNIEnv*, jclass) {
    return hostq::gameState();
}

// The GL draws of the last frame drawn.
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_HostQueries_drawCalls(JNIEnv*, jclass) {
    return static_cast<jint>(eng::Director::getInstance()->getDrawCalls());
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_HostQueries_gameStateName(JNIEnv* env, jclass,
                                                                               jint state) {
    return eng::JniHelper::newStringUTF(env, hostq::gameStateName(state));
}

// {x, y, width, height} in whole view pixels, or null when the widget is not shown.
JNIEXPORT jintArray JNICALL Java_com_brelmonto_tolvane_HostQueries_widgetRect(JNIEnv* env, jclass,
                                                                              jstring path) {
    hostq::ScreenRect r;
    // The null test comes first, so a null path is never converted.
    if (!path || !hostq::widgetRect(eng::JniHelper::jstring2string(env, path), r)) return nullptr;
    // The casts cut towards zero: 10.9 becomes 10.
    const jint values[4] = {static_cast<jint>(r.x), static_cast<jint>(r.y), static_cast<jint>(r.width),
                            static_cast<jint>(r.height)};
    jintArray out = env->NewIntArray(4);
    if (!out) {
        // Without this the failed allocation would be thrown in Java as soon as the call returns;
        // cleared, it looks like a widget that is not shown.
        env->ExceptionClear();
        return nullptr;
    }
    env->SetIntArrayRegion(out, 0, 4, values);
    return out;
}

// {x, y} on this surface, or null while no such actor is in view.
JNIEXPORT jfloatArray JNICALL Java_com_brelmonto_tolvane_HostQueries_actorPoint(JNIEnv* env, jclass,
                                                                                jstring name) {
    float values[2];
    // The values are unset until actorPoint succeeds, so they are read only after it returned
    // true.
    if (!name || !hostq::actorPoint(eng::JniHelper::jstring2string(env, name), values[0], values[1]))
        return nullptr;
    return newFloatPair(env, values);
}

// {x, y} on this surface, or null before the view exists.
JNIEXPORT jfloatArray JNICALL Java_com_brelmonto_tolvane_HostQueries_fromWideScreen(JNIEnv* env, jclass,
                                                                                    jfloat x, jfloat y) {
    float values[2];
    if (!hostq::fromWideScreen(x, y, values[0], values[1])) return nullptr;
    return newFloatPair(env, values);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_HostQueries_holdIdleSit(JNIEnv*, jclass) {
    hostq::holdIdleSit();
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_HostQueries_logPath(JNIEnv* env, jclass) {
    return eng::JniHelper::newStringUTF(env, hostq::logPath());
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_HostQueries_resourceFolder(JNIEnv* env, jclass) {
    return eng::JniHelper::newStringUTF(env, hostq::resourceFolder());
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_HostQueries_resourceProblem(JNIEnv* env, jclass) {
    return eng::JniHelper::newStringUTF(env, hostq::resourceProblem());
}

}  // extern "C"
