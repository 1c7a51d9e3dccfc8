#pragma once
// One statistics upload: a list of key and value pairs turned into one POST to the
// statistics service ("<service>/statistics/add-statisticsinfo.do?k=v&..."), sent with the
// game's asynchronous HTTP client. The Android variant supplies the device's identity.
// The service keeps the pairs in the query (no body), so nothing secret may be put in them.

#include <memory>
#include <string>

namespace net {
class HttpClient;
class HttpResponse;
}  // namespace net

class CStatSynchroProtocol {
public:
    CStatSynchroProtocol();
    virtual ~CStatSynchroProtocol();
    CStatSynchroProtocol(const CStatSynchroProtocol&) = delete;
    CStatSynchroProtocol& operator=(const CStatSynchroProtocol&) = delete;

    virtual std::string get_imei() = 0;
    virtual std::string get_app_version() = 0;
    virtual std::string get_platform() = 0;
    virtual std::string get_device_info() = 0;
    virtual std::string get_net_use() = 0;
    virtual std::string get_carrier() = 0;

    virtual void begin();
    virtual void setValue(const char* key, const char* value);
    virtual void setValue(const char* key, int value);
    virtual void setValue(const char* key, long long value);
    virtual void end_and_send();

    // Delivers finished requests to http_response on the calling thread.
    void update();
    void http_response(net::HttpClient* client, net::HttpResponse* response);

    const std::string& requestAddress() const { return m_url; }
    bool isWorking() const;

    // The statistics service (scheme, host and port); a setting of the build.
    static void setServiceAddress(const std::string& address);
    static const std::string& serviceAddress();
    // A query value: spaces become "_", other characters a query cannot hold are encoded.
    static std::string encodeValue(const std::string& value);

private:
    bool m_first = true;
    std::string m_url;
    std::unique_ptr<net::HttpClient> m_client;
};

class CStatSynchroProtocol_Android : public CStatSynchroProtocol {
public:
    std::string get_imei() override;
    std::string get_app_version() override;
    std::string get_platform() override;
    std::string get_device_info() override;
    std::string get_net_use() override { return "TODO_win32_net"; }
    std::string get_carrier() override { return "WIFI"; }

    // Device value n from the Java side; "" (with an error line) when it cannot be asked.
    static std::string getPhoneState(int n);
    // The channel name of a platform id; "" for ids without one.
    static std::string platformName(int platformId);
};
