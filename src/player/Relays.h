// Small components that hand an object's contacts and visibility on to whoever owns it.
#pragma once

#include "core/DataString.h"
#include "engine/physics/Collider.h"

/// Hands on every collider that enters.
class CollisionScript : public Component {
public:
    Callback<Collider&> OnCollision;

private:
    void OnTriggerEnter(Collider& other) override { OnCollision(other); }
};

/// Tells when the hero's sensor enters and leaves.
class Detection : public Component {
public:
    Callback<> OnCollision, ExitCollision;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(DataString::Sensor)) OnCollision();
    }
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag(DataString::Sensor)) ExitCollision();
    }
};

/// Tells when its object's renderer has left the view.
class DisableOnBecameVisible : public Component {
public:
    Callback<> callbackInVisible;

private:
    void OnBecameInvisible() override { callbackInVisible(); }
};
