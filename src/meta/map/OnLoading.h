// What a listener can hear of the map's curtains.
#pragma once

class OnLoading {
public:
    virtual void OnShowCompleted() {}
    virtual void OnHideCompleted() {}
    virtual void OnShowStart() {}
    virtual void OnHideStart() {}

protected:
    ~OnLoading() = default;
};
