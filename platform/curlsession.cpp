#include "platform/curlsession.h"

#include "platform/offthread.h"

#include <QCoreApplication>
#include <mutex>

namespace platform {

CurlSession::CurlSession(int timeoutMs, int connectTimeoutMs) {
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
    if (!curl_) return;
    static const QByteArray agent = QCoreApplication::applicationName().toUtf8();
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, agent.constData());
    set(CURLOPT_TIMEOUT_MS, long(timeoutMs));
    set(CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs));
}

CurlSession::~CurlSession() {
    if (curl_) curl_easy_cleanup(curl_);
}

bool CurlSession::perform() {
    if (!curl_) return false;
    CURL* curl = curl_;
    return runOffUiThread([curl] { return curl_easy_perform(curl) == CURLE_OK; });
}

}  // namespace platform
