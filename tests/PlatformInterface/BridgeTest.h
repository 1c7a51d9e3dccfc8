#pragma once
// Shared steps of the bridge tests: the in-process JVM with the host classes, the host's
// recorded calls and properties, the library's exports bound as the host classes' natives,
// a running game scene with plain states, and a login-server stand-in that records frames.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "common/GameScene.h"
#include "game/Actor/ActorManager.h"
#include "support/NetTestServer.h"

class CHero;

namespace bridgetest {

// The VM's environment; fails the test (returns null) without a VM. Binds the exports once.
JNIEnv* env();

void hostSet(const std::string& key, const std::string& value);
std::vector<std::string> calls();
void clearCalls();
// Recorded calls starting with the prefix.
std::vector<std::string> callsStartingWith(const std::string& prefix);

// The scene (started once, with plain states) in the given state.
GameScene* sceneIn(GAME_STATE state);

// Calls a static Java method of a host class with jvalue arguments (the natives included).
void callJavaVoid(const char* cls, const char* name, const char* sig, const std::vector<jvalue>& args);
jobject callJavaObject(const char* cls, const char* name, const char* sig);
jint callJavaInt(const char* cls, const char* name, const char* sig, const std::vector<jvalue>& args = {});
jlong callJavaLong(const char* cls, const char* name, const char* sig);
// A jvalue of a new local Java string (null for a null text).
jvalue jstr(const char* text);
jvalue jint_(int v);
std::string fromJava(jobject s);  // "<null>" for null

// The login connection to a fresh test server.
struct Server {
    testsupport::NetTestServer server;
    Server();
    ~Server();
    // The frames received within the wait (none expected: waits 200 ms).
    std::vector<testsupport::SentFrame> frames(size_t expected);
};

// A hero of the given actor id in a registry of its own while it lives; the registry that was
// current before comes back after it.
struct HeroInWorld {
    explicit HeroInWorld(long long actorId);
    ~HeroInWorld();
    ActorManager* before = nullptr;
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace bridgetest
