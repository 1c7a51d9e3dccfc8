#pragma once
// The update server's HTTP: GET and HEAD of files under <content>/update/, one byte range per
// request, and the address placeholders of served .xml files filled in.

#include <string>
#include <string_view>

namespace devserver {

struct Ports {
    int http = 0;
    int login = 0;
    int game = 0;
};

struct HttpRequest {
    std::string method;
    std::string target;
    std::string range;  // the Range header's value, empty without one
};

enum class HttpParse { complete, needMore, bad };

// Parses the head of a request (the bytes up to the blank line); `used` is its length.
HttpParse parseHttpRequest(std::string_view bytes, HttpRequest& out, size_t& used);

// The whole response (head and, for GET, the body) to a request.
std::string answerHttp(const HttpRequest& req, const std::string& updateRoot, const Ports& ports);
// A response with only a status line and an empty body.
std::string httpStatus(int code, const char* reason);

// Replaces @HOST@, @HTTP_PORT@, @LOGIN_PORT@ and @GAME_PORT@.
std::string fillPlaceholders(std::string text, const Ports& ports);

}  // namespace devserver
