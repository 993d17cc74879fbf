/*
 * Creates the pools that the level spawns from, each on a child object of its own. Awake registers
 * the manager and then runs four methods, one for each group of prefabs. They all go through
 * CreatePool, which fills a pool at once, so the cost of making the copies falls on waking and not
 * on play.
 */
#include "core/pools/ObjectPoolerManager.h"

// The copies become free for the next wave as they go off. Other pools are left alone.
void ObjectPoolerManager::OffAll() const {
    chainPooler->DisableAllObject();
    spiderWebPooler->DisableAllObject();
}

void ObjectPoolerManager::Awake() {
    // The first manager to wake keeps the place; a later one still builds its own pools.
    if (!Instance) Instance = this;
    Player();
    EffectImplement();
    EffectEnemy();
    EffectBoss();
}

void ObjectPoolerManager::Player() {
    CreatePool(bumerangPooler, "bumerangPooler", bumerangPrefab);
    CreatePool(effectJumpPooler, "effectJumpPooler", effectJumpPrefab);
    CreatePool(effectBumerangPooler, "effectBumerangPooler", effectBumerangPrefab);
    CreatePool(effectMagnetPooler, "effectMagnetPooler", effectMagnetPrefab);
}

void ObjectPoolerManager::EffectImplement() {
    CreatePool(coinPooler, "coinPooler", coinPrefab);
    CreatePool(effectCoinPooler, "effectCoinPooler", effectCoinPrefab);
    CreatePool(effectStarPooler, "effectStarPooler", effectStarPrefab);
    CreatePool(effectSpawnPooler, "effectSpawnPooler", effectSpawnPrefab);
    CreatePool(effectCollectBumerangPooler, "effectCollectBumerangPooler", effectCollectBumerangPrefab);
}

void ObjectPoolerManager::EffectEnemy() {
    CreatePool(bulletKongPooler, "bulletKongPooler", bulletKongPrefab);
    CreatePool(bulletBatPooler, "bulletBatPooler", bulletBatPrefab);
    CreatePool(bulletPigPooler, "bulletPigPooler", bulletPigPrefab);
    CreatePool(spiderWebPooler, "spiderWebPooler", spiderWebPrefab);
    CreatePool(chainPooler, "chainPooler", chainPrefab);
    CreatePool(effectBlowitPooler, "effectBlowitPooler", effectBlowitPrefab);
    CreatePool(bulletOctopusPooler, "bulletOctopusPooler", bulletOctopusPrefab);
    CreatePool(bulletDolphinPooler, "bulletDolphinPooler", bulletDolphinPrefab);
    CreatePool(bulletSurferPooler, "bulletSurferPooler", bulletSurferPrefab);
}

void ObjectPoolerManager::EffectBoss() {
    CreatePool(rockPooler, "rockPooler", rockPrefab);
    CreatePool(impactPooler, "impactPooler", impactPrefab);
    CreatePool(warningPooler, "warningPooler", warningPrefab);
    CreatePool(weaponRoosterPooler, "weaponRoosterPooler", weaponRoosterPrefab);
    CreatePool(weaponBoarPooler, "weaponBoarPooler", weaponBoarPrefab);
    CreatePool(thunderPharaohPooler, "thunderPharaohPooler", thunderPharaohPrefab);
}

// With the default length of 10, the 24 pools make 240 copies while the level wakes.
void ObjectPoolerManager::CreatePool(Ref<ObjectPooler>& pool, std::string name, const Prefab& prefab) const {
    // A pool that was assigned beforehand is kept as it is and is not filled here.
    if (pool) return;
    pool = Object().AddChild(std::move(name)).Add<ObjectPooler>();
    // Must be set before Initialize, which makes the copies from it.
    pool->PooledObject = prefab;
    pool->Initialize();
}
