#pragma once
// Opens web pages outside the game: an address in the system browser, a page in the Java
// side's web view, and the customer-service question form. The platform part sits behind
// CustomerCenterImpl; on Android it calls static methods of com/brelmonto/tolvane/C2Java.

#include <memory>
#include <string>

class CustomerCenterImpl {
public:
    virtual ~CustomerCenterImpl() = default;
    virtual void open(const char* url) = 0;
    virtual void openWithSizeFactor(const char*, float, float) {}
    virtual void onEnd() = 0;
};

class CustomerCenter_impl_Android : public CustomerCenterImpl {
public:
    void open(const char* url) override;                                  // C2Java.openBrowser
    void openWithSizeFactor(const char* url, float w, float h) override;  // C2Java.openWeb
    void onEnd() override {}
};

class CustomerCenter {
public:
    static CustomerCenter* instance();

    void open_url(const char* url);
    void openUrlWithSizeFactor(const char* url, float w, float h);
    // Opens the customer-service question form in the browser.
    void open();
    // Removes the form's node (tag 123654) from the scene's UI node, then ends the page.
    void close();

    // The form's address for a hero name ("" without a hero), percent-encoded as UTF-8.
    static std::string formAddress(const std::string& heroName);
    // The customer-service server (scheme, host, port and the path before the form); a
    // setting of the build, changeable for tests.
    static void setServiceRoot(const std::string& root);
    static const std::string& serviceRoot();

    static constexpr int kFormTag = 123654;

private:
    CustomerCenter();
    std::unique_ptr<CustomerCenterImpl> m_impl;
};

// Percent-encodes every byte outside the unreserved characters of a URI.
std::string percentEncode(const std::string& text);
