// What the map's pager tells its listener.
#pragma once

class GameObject;

class OnScollSnapRect {
public:
    /// The pager has settled on the page `obj`.
    virtual void OnChangePageCompleted(GameObject& obj, bool isPageChanged) = 0;
    /// At every step of a drag: how far it has gone towards the next page.
    virtual void OnDrag(float difference) = 0;
    virtual void OnEndDrag() {}

protected:
    ~OnScollSnapRect() = default;
};
