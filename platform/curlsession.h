#pragma once
// One libcurl easy handle with the settings every transfer of ours shares:
// no signals, the program's name as agent and the time-outs. Used by the
// transfer and mail layers. Without the network library the session has
// no handle and every transfer fails.

#include "platform/curllibrary.h"
#include "platform/transferwait.h"

namespace platform {

class CurlSession {
public:
    // connectTimeoutMs is bounded by ConnectTimeoutMs.
    CurlSession(int timeoutMs, int connectTimeoutMs);
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    CURL* handle() const { return curl_; }
    template <typename Value>
    void set(CURLoption option, Value value) {
        if (curl_) calls_->easySetopt(curl_, option, value);
    }
    // Runs the transfer off the UI thread, the window answering meanwhile;
    // true when curl finished without an error. A transfer that cancelled
    // asks to end stops within about a second and fails.
    bool perform(const TransferCancelled& cancelled = {});

private:
    const CurlCalls* calls_;
    CURL* curl_ = nullptr;
};

}  // namespace platform
