/*
 * Implements the delete and the new that need both class definitions at once.
 */
#include "common/HttpClient/XHttpClient/HttpResponse.h"

#include "common/HttpClient/XHttpClient/HttpRequest.h"

namespace net {

HttpResponse::~HttpResponse() {
    delete request;
}

HttpResponse* HttpRequest::createResponse() {
    return new HttpResponse(this);
}

}  // namespace net
