// HTTP and HTTPS requests through libcurl, and file requests read by the game itself, each on a thread of its
// own.
#pragma once

#include <chrono>
#include <memory>

#include "engine/outside/HttpClient.h"

/// Certificates are checked against the system's authorities, or those in the file `SSL_CERT_FILE`.
class CurlHttpClient : public HttpClient {
public:
    static constexpr size_t kMaxBytes = size_t{64} * 1024;

    explicit CurlHttpClient(std::chrono::milliseconds timeLimit = std::chrono::seconds(8));
    /// Breaks off the requests that are under way.
    ~CurlHttpClient() override;

    void Get(const std::string& url, Callback<const HttpResult&> done) override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};
