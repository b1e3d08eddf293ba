/*
 * Owns one curl easy handle: the constructor leaves it null when the library or the handle cannot
 * be had, and set, perform and the destructor each test for that.
 */
#include "platform/curlsession.h"

#include "platform/offthread.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform {
namespace {

// Called by curl on the transfer's thread, at least about once a second.
int abortWhenAsked(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero makes curl abort the transfer, so easyPerform returns an error and perform gives
    // false.
    return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

}  // namespace

CurlSession::CurlSession(int timeoutMs, int connectTimeoutMs) : calls_(curlLibrary()) {
    if (!calls_) return;
    static std::once_flag started;
    // The global set-up must come before the first handle, and runs once even when sessions start
    // on several threads together.
    std::call_once(started, [this] { calls_->globalInit(CURL_GLOBAL_DEFAULT); });
    curl_ = calls_->easyInit();
    if (!curl_) return;
    static const QByteArray agent = QCoreApplication::applicationName().toUtf8();
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, agent.constData());
    set(CURLOPT_TIMEOUT_MS, long(timeoutMs));
    set(CURLOPT_CONNECTTIMEOUT_MS, long(std::min(connectTimeoutMs, ConnectTimeoutMs)));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, long(IdleTimeoutS));
}

CurlSession::~CurlSession() {
    if (curl_) calls_->easyCleanup(curl_);
}

bool CurlSession::perform(const TransferCancelled& cancelled) {
    if (!curl_) return false;
    // Curl keeps this local's address, so the transfer must have ended before perform returns;
    // atomic because the transfer's thread reads it while the waiting side sets it.
    std::atomic<bool> stop{false};
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, abortWhenAsked);
    set(CURLOPT_XFERINFODATA, &stop);
    CURL* curl = curl_;
    const auto perform = calls_->easyPerform;
    return runOffUiThread([curl, perform] { return perform(curl) == CURLE_OK; },
                          [&] {
                              if (cancelled && cancelled()) stop = true;
                          });
}

}  // namespace platform
