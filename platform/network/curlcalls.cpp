// The network library: libcurl's calls, for the program that loads it
// (platform/curllibrary.h).
#include "platform/curllibrary.h"

extern "C" const platform::CurlCalls* vexCurlCalls() {
    static const platform::CurlCalls calls{
        &curl_global_init,  &curl_easy_init,    &curl_easy_setopt,    &curl_easy_perform,
        &curl_easy_cleanup, &curl_slist_append, &curl_slist_free_all, &curl_mime_init,
        &curl_mime_free,    &curl_mime_addpart, &curl_mime_data,      &curl_mime_filedata,
        &curl_mime_type,    &curl_mime_encoder,
    };
    return &calls;
}
