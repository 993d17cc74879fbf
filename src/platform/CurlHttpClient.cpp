#include "platform/CurlHttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/Engine.h"
#include "engine/base/PlainFile.h"

namespace {

constexpr int kPollMilliseconds = 10;
constexpr long kMaxRedirects = 3;
/// Long enough for a request to notice that it is cancelled; one that is stuck in the system is left behind.
constexpr std::chrono::milliseconds kGraceAtExit{200};

struct Settings {
    std::chrono::milliseconds timeLimit;
    std::string authorities;
    std::atomic<bool> cancelled = false;
};

size_t Receive(char* bytes, size_t /*size*/, size_t count, void* target) {
    auto& result = *static_cast<HttpResult*>(target);
    if (result.body.size() + count > CurlHttpClient::kMaxBytes) {
        result.failure = "the answer is too long";
        return 0;
    }
    result.body.append(bytes, count);
    return count;
}

void Configure(CURL* request, const Settings& settings) {
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // A server must not be able to point us at a local file, or away from a checked connection.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, long(settings.timeLimit.count()));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name lookup.
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    if (!settings.authorities.empty())
        curl_easy_setopt(request, CURLOPT_CAINFO, settings.authorities.c_str());
}

/// Through the multi interface, because that can be left at any moment.
CURLcode Perform(CURL* request, const Settings& settings) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !settings.cancelled) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return code;
}

/// A file is read here rather than by curl, which would open a named pipe or a device and wait on it past any
/// time limit. Nothing when the URL is not a file's.
std::optional<HttpResult> FetchFile(const std::string& url) {
    // By its scheme alone, so that no file URL ever reaches curl, whatever curl would make of the rest.
    if (strncasecmp(url.c_str(), "file:", std::strlen("file:")) != 0) return std::nullopt;
    const HttpResult unusable{.failure = "the file name in " + url + " cannot be used"};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* path = nullptr;
    // Decoding refuses a %00 or a line break; a relative path would depend on where the game was started.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        return unusable;
    }
    const std::string file = path;
    curl_free(path);
    if (!file.starts_with('/')) return unusable;
    try {
        auto text = ReadPlainFile(file, CurlHttpClient::kMaxBytes + 1);
        if (!text) return HttpResult{.failure = url + " names no regular file"};
        if (text->size() > CurlHttpClient::kMaxBytes) return HttpResult{.failure = "the answer is too long"};
        return HttpResult{.body = std::move(*text)};
    } catch (const std::system_error& error) {
        return HttpResult{.failure = error.what()};
    }
}

HttpResult Fetch(const std::string& url, const Settings& settings) {
    if (auto read = FetchFile(url)) return std::move(*read);
    HttpResult result;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    Configure(request.get(), settings);
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &result);
    const CURLcode code = Perform(request.get(), settings);
    if (code == CURLE_OK) return result;
    return {.failure = result.Ok() ? curl_easy_strerror(code) : result.failure};
}

}  // namespace

struct CurlHttpClient::Shared : Settings {
    std::mutex mutex;
    std::condition_variable ended;
    int underWay = 0;
};

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeLimit) : shared(std::make_shared<Shared>()) {
    shared->timeLimit = timeLimit;
    if (const char* file = std::getenv("SSL_CERT_FILE")) shared->authorities = file;
}

// Without the short wait, the process could unload the TLS library under a request that is still using it.
CurlHttpClient::~CurlHttpClient() {
    shared->cancelled = true;
    std::unique_lock lock(shared->mutex);
    shared->ended.wait_for(lock, kGraceAtExit, [this] { return shared->underWay == 0; });
}

void CurlHttpClient::Get(const std::string& url, Callback<const HttpResult&> done) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::scoped_lock lock(shared->mutex);
    ++shared->underWay;
    Engine::Current().mailbox.RunInBackground([shared = shared, url, done](const Mailbox::Sender& sender) {
        sender.Post([done, result = Fetch(url, *shared)] { done(result); });
        const std::scoped_lock ending(shared->mutex);
        --shared->underWay;
        shared->ended.notify_all();
    });
}
