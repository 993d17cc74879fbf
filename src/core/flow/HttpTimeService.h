// The time service, as the game asks it: one GET, answered with `{"timestamp": milliseconds}`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

struct HttpTimeResponse {
    int64_t timestamp = 0;  ///< Milliseconds since 1970, in UTC.
};

class IHttpTimeInterface {
public:
    /// Empty for an answer that holds no record.
    using Answer = std::optional<HttpTimeResponse>;

    virtual ~IHttpTimeInterface() = default;

    /// Calls one of the two on the main thread, even if this object is gone by then; `failed` hears why.
    virtual void Get(Callback<Answer> answered, Callback<std::string_view> failed) const = 0;
};

class HttpTimeService : public IHttpTimeInterface {
public:
    /// With an empty `url` every request fails at once.
    explicit HttpTimeService(std::string url) : url(std::move(url)) {}

    void Get(Callback<Answer> answered, Callback<std::string_view> failed) const override;

private:
    std::string url;
};
