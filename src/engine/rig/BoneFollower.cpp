/*
 * Places its object on a bone by turning the bone's world placement into a local position and
 * rotation.
 */
#include "engine/rig/BoneFollower.h"

#include "engine/rig/Rigs.h"

BoneFollower::BoneFollower(Rig& rig, std::string_view bone) : rig(rig), bone(rig.data.BoneIndex(bone)) {}

void BoneFollower::Follow() {
    if (!rig) return;
    const GameObject* parent = Object().Parent();
    const Affine local = (parent ? parent->World().Inverse() : Affine{}) * rig->BoneWorld(bone);
    Object().SetLocalPosition(local.origin);
    // A mirrored placement has a negative determinant. Flipping its x axis back keeps a mere
    // mirroring, (-1, 0), from being read as a half turn.
    Object().SetLocalRotation((local.xAxis * (local.Determinant() < 0 ? -1.f : 1.f)).Angle());
}

void BoneFollower::OnEnable() {
    Rigs::Get().followers.Add(*this);
    Follow();
}

void BoneFollower::OnDisable() {
    Rigs::Get().followers.Remove(*this);
}
