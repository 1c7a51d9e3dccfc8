/*
 * Builds the address of the question form from a changeable root and the hero's name, and hands
 * addresses to a platform object that calls static Java methods. The singleton owns that object,
 * and its methods test the pointer before they use it. A failed JNI call ends in the error log;
 * callers are not told, since the open methods return nothing.
 */
#include "CustomerCenter/CustomerCenter.h"

#include "UI/UI/UIManager.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "engine/Node.h"
#include "game/Actor/Hero.h"

namespace {

// The string is built on the first call, so it is ready whenever another function asks for it; the
// plain reference lets setServiceRoot overwrite it.
std::string& root() {
    static std::string r = "http://cs.brelmonto.com/";
    return r;
}

// The hero's name, empty without a hero.
std::string heroName() {
    CHero* hero = currentHero();
    return hero ? hero->GetName() : std::string();
}

}  // namespace

std::string percentEncode(const std::string& text) {
    return StringUtil::percentEncode(text);
}

void CustomerCenter_impl_Android::open(const char* url) {
    if (!javacall::callVoid(javacall::kQuiet, javacall::kC2JavaClass, "openBrowser", "(Ljava/lang/String;)V",
                            url))
        Log::GetInstance()->error_out("CustomerCenter_impl_Android::open %s %d: jni call fail", __FILE__,
                                      __LINE__);
}

void CustomerCenter_impl_Android::openWithSizeFactor(const char* url, float, float) {
    // The Java web view takes the address alone.
    if (!javacall::callVoid(javacall::kQuiet, javacall::kC2JavaClass, "openWeb", "(Ljava/lang/String;)V",
                            url))
        Log::GetInstance()->error_out("CustomerCenter_impl_Android::openWithSizeFactor %s %d: jni call fail",
                                      __FILE__, __LINE__);
}

CustomerCenter::CustomerCenter() : m_impl(new CustomerCenter_impl_Android()) {}

CustomerCenter* CustomerCenter::instance() {
    static CustomerCenter s_centre;
    return &s_centre;
}

void CustomerCenter::setServiceRoot(const std::string& r) {
    root() = r;
}
const std::string& CustomerCenter::serviceRoot() {
    return root();
}

std::string CustomerCenter::formAddress(const std::string& name) {
    // The parts are joined as they stand, so the root has to end with its own slash. The name "Al
    // Bo" ends the address with userName=Al%20Bo, and an empty name leaves nothing after the
    // equals sign.
    return root() + "customer/add-question.do?game=Zorawen&userName=" + percentEncode(name);
}

void CustomerCenter::open_url(const char* url) {
    if (m_impl) m_impl->open(url);
}

void CustomerCenter::openUrlWithSizeFactor(const char* url, float w, float h) {
    if (m_impl) m_impl->openWithSizeFactor(url, w, h);
}

void CustomerCenter::open() {
    if (!m_impl) return;
    // Held in a local so that the pointer from c_str() stays valid during the call.
    const std::string address = formAddress(heroName());
    m_impl->open(address.c_str());
}

void CustomerCenter::close() {
    if (!m_impl) return;
    if (eng::Node* ui = UIManager::uiLayer()) {
        if (ui->getChildByTag(kFormTag)) ui->removeChildByTag(kFormTag, true);
    }
    m_impl->onEnd();
}
