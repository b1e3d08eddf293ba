/*
 * Looks up the table of libcurl calls once; the static keeps a null result too, so a failed load
 * is not retried.
 */
#include "platform/curllibrary.h"

#include "platform/modules.h"

namespace platform {

const CurlCalls* curlLibrary() {
    static const CurlCalls* const calls = [] {
        const auto entry = reinterpret_cast<decltype(&vexCurlCalls)>(
            loadModuleEntry(Module::Network, "vexCurlCalls"));
        return entry ? entry() : nullptr;
    }();
    return calls;
}

}  // namespace platform
