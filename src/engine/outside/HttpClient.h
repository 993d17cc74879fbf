// Fetches a URL without holding up the game.
#pragma once

#include <string>

#include "engine/base/Callback.h"

struct HttpResult {
    std::string body;
    std::string failure;  ///< Why there is no body; an error status is a failure too.

    bool Ok() const { return failure.empty(); }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Returns at once. The request has a time limit and a size limit, and `done` is called on the main
    /// thread, in a later tick.
    virtual void Get(const std::string& url, Callback<const HttpResult&> done) = 0;
};
