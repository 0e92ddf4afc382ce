// The five libcurl entries Tesseract's static archive refers to, for the
// programs and libraries that link that archive (cmake/ScandeskTesseract.cmake).
// Tesseract calls them only to fetch an image named by URL; nothing here
// reads one, so every transfer fails as an unsupported protocol. Linked this
// way, a process that starts Tesseract does not load libcurl and the forty
// libraries behind it (TLS, Kerberos, LDAP, ...), which cost about a fifth
// of an engine run.
#include <curl/curl.h>

extern "C" {

CURL* curl_easy_init() { return nullptr; }

CURLcode curl_easy_setopt(CURL*, CURLoption, ...) { return CURLE_UNSUPPORTED_PROTOCOL; }

CURLcode curl_easy_perform(CURL*) { return CURLE_UNSUPPORTED_PROTOCOL; }

void curl_easy_cleanup(CURL*) {}

const char* curl_easy_strerror(CURLcode) { return "no network access in this program"; }

}  // extern "C"
