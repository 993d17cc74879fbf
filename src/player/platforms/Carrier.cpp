/*
 * Makes the hero a child of the platform he stands on and releases him when he leaves. The two
 * static references let him overlap two platforms while stepping across.
 */
#include "player/platforms/Carrier.h"

#include "player/hero/PlayerPlatformerController.h"

void Carrier::OnEnable() {
    deck->SetEnabled(true);
    sensor->OnCollision = {this, &Carrier::Board};
    sensor->ExitCollision = {this, &Carrier::Leave};
    core->OnCollision = {this, &Carrier::GiveWay};
    core->ExitCollision = {this, [this] { deck->SetEnabled(true); }};
}

bool Carrier::HeroIsAbove() const {
    return Hero().Position().y >= part->Position().y;
}

void Carrier::Board() {
    if (!deck->Enabled() || !TakesRider()) return;
    stoodOn = true;
    if (latest.Get() != this) previous = std::exchange(latest, this);
    Hero().Object().SetParent(part.Get());
    OnBoarded();
}

void Carrier::Leave() {
    if (!std::exchange(stoodOn, false)) return;
    if (GameObject& hero = Hero().Object(); hero.Parent() == part.Get()) {
        // Stepping from A to B makes B `latest` and A `previous`. If he leaves B with a foot still
        // on A, they swap and he rides A again; if he leaves A first, his parent is already B and
        // this is skipped.
        if (previous && previous->stoodOn) std::swap(previous, latest);
        hero.SetParent(latest->stoodOn ? latest->part.Get() : nullptr);
    }
    OnLeft();
}

void Carrier::GiveWay() {
    deck->SetEnabled(false);
    Leave();
}
