// The second ad network: video placements, which it loads by itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"

class VideoAdClient {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    virtual ~VideoAdClient() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    /// `done` is called on the main thread, in a later tick.
    virtual void Show(std::string_view placement, Callback<ShowResult> done) = 0;
};
