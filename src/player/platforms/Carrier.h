// Base of the platforms that move: the hero rides as a child of the moving object while he stands on it.
#pragma once

#include "player/Relays.h"

class Carrier : public Component {
public:
    Ref<GameObject> part;   ///< What moves.
    Ref<Detection> sensor;  ///< The standing zone.
    Ref<Collider> deck;
    /// Inside the deck. The hero gets there only when he is pressed against something else, and then the deck
    /// lets him through.
    Ref<Detection> core;

protected:
    /// An override calls this one first.
    void OnEnable() override;

    /// Asked as the hero enters the standing zone.
    virtual bool TakesRider() const { return true; }
    virtual void OnBoarded() {}
    virtual void OnLeft() {}
    bool HeroIsAbove() const;

private:
    /// Switched off under its rider, as at a change of wave, it never hears him leave.
    void OnDisable() override { stoodOn = false; }
    void Board();
    void Leave();
    void GiveWay();

    /// The platform that he stepped off from; he may still have a foot on it.
    static inline Ref<Carrier> previous;
    static inline Ref<Carrier> latest;
    bool stoodOn = false;
};
