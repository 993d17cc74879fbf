// The level's pools: everything that is spawned again and again comes from one of them.
#pragma once

#include "core/pools/ObjectPooler.h"

/// Add it to the scene before anything that spawns in its `Awake`.
class ObjectPoolerManager : public Component {
public:
    static inline Ref<ObjectPoolerManager> Instance;

    // The pools exist from `Awake` on.
    Ref<ObjectPooler> bumerangPooler, effectJumpPooler, effectBumerangPooler, effectMagnetPooler;
    Ref<ObjectPooler> coinPooler, effectCoinPooler, effectStarPooler, effectSpawnPooler,
        effectCollectBumerangPooler;
    Ref<ObjectPooler> bulletKongPooler, bulletBatPooler, bulletPigPooler, spiderWebPooler, chainPooler,
        effectBlowitPooler, bulletOctopusPooler, bulletDolphinPooler, bulletSurferPooler;
    Ref<ObjectPooler> rockPooler, impactPooler, warningPooler, weaponBoarPooler, weaponRoosterPooler,
        thunderPharaohPooler;

    // What each pool copies. One that is left unset gives empty objects.
    Prefab bumerangPrefab, effectJumpPrefab, effectBumerangPrefab, effectMagnetPrefab;
    Prefab coinPrefab, effectCoinPrefab, effectStarPrefab, effectSpawnPrefab, effectCollectBumerangPrefab;
    Prefab bulletKongPrefab, bulletBatPrefab, bulletPigPrefab, spiderWebPrefab, chainPrefab,
        effectBlowitPrefab, bulletOctopusPrefab, bulletDolphinPrefab, bulletSurferPrefab;
    Prefab rockPrefab, impactPrefab, warningPrefab, weaponBoarPrefab, weaponRoosterPrefab,
        thunderPharaohPrefab;

    /// Takes back the chain links and spider threads, which do not switch themselves off.
    void OffAll() const;

private:
    void Awake() override;
    void Player();
    void EffectImplement();
    void EffectEnemy();
    void EffectBoss();
    void CreatePool(Ref<ObjectPooler>& pool, std::string name, const Prefab& prefab) const;
};
