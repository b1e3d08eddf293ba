#pragma once
// libcurl, reached through the network library, which links it and is
// loaded the first time a transfer, a mail or the online check starts:
// libcurl brings some twenty-five libraries of its own (TLS, LDAP, SSH,
// HTTP/2) that a run without a transfer need never load.

#include <curl/curl.h>

namespace platform {

// The libcurl calls we make.
struct CurlCalls {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_mime_init) mimeInit;
    decltype(&curl_mime_free) mimeFree;
    decltype(&curl_mime_addpart) mimeAddpart;
    decltype(&curl_mime_data) mimeData;
    decltype(&curl_mime_filedata) mimeFiledata;
    decltype(&curl_mime_type) mimeType;
    decltype(&curl_mime_encoder) mimeEncoder;
};

// The calls, loading the library on the first call; nullptr when it cannot
// be loaded (every transfer then fails).
const CurlCalls* curlLibrary();

}  // namespace platform

// The network library's one entry point, looked up by name when it is loaded.
extern "C" const platform::CurlCalls* vexCurlCalls();
