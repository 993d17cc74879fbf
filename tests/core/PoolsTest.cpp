/*
 * Checks object pools inside a live scene: a pool hands out its first free copy, makes one more
 * when none is left, and a manager holds the pools of one level. The first test drives a single
 * pool by hand and counts copies through the creation callback. The second loads a level twice and
 * reaches its pools through the manager's shared instance.
 */
#include "core/pools/ObjectPoolerManager.h"
#include "support/EngineTest.h"

using PoolsTest = EngineTest;

TEST_F(PoolsTest, APoolHandsOutItsFirstFreeCopyAndGrowsByOneWhenDry) {
    int made = 0;
    auto& pool = Root().AddChild("pool", {5, 5}).Add<ObjectPooler>();
    pool.PooledObject = [&](GameObject&) { ++made; };
    pool.Initialize();
    EXPECT_EQ(&pool.GetPooledObject(), &pool.GetPooledObject());
    EXPECT_FALSE(pool.CheckPoolerObjectActive());

    // Ten copies cover these ten spawns; the eleventh finds none free and makes one.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool.Spawn({1, 2}).Position(), (Vec2{1, 2}));
    EXPECT_EQ(made, 10);
    pool.Spawn({});
    EXPECT_EQ(made, 11);
    pool.PooledObjects[3]->SetActive(false);
    EXPECT_EQ(&pool.GetPooledObject(), pool.PooledObjects[3].Get());

    // However a copy comes back, it is the first free one again.
    pool.PooledObjects[3]->SetActive(true);
    pool.Spawn({});
    EXPECT_EQ(made, 12);
    // Each copy keeps its own active flag here, yet counts as free because its parent is off.
    pool.Object().SetActive(false);
    EXPECT_EQ(&pool.GetPooledObject(), pool.PooledObjects[0].Get());
    pool.Object().SetActive(true);
    pool.Spawn({});
    EXPECT_EQ(made, 13);
    GameObject& off = Root().AddChild("off");
    off.SetActive(false);
    pool.Spawn({});
    EXPECT_EQ(made, 14);
    pool.PooledObjects[5]->SetParent(&off);
    EXPECT_EQ(&pool.GetPooledObject(), pool.PooledObjects[5].Get());
}

TEST_F(PoolsTest, EachLevelGetsItsOwnPoolsAndAWaveChangeTakesBackOnlyChainsAndThreads) {
    engine.scenes.Register("Level",
                           [](GameObject& root) { root.AddChild("Pools").Add<ObjectPoolerManager>(); });
    for (int load = 0; load < 2; ++load) {
        engine.scenes.Load("Level");
        Step();
        const ObjectPoolerManager& pools = *ObjectPoolerManager::Instance;
        // 24 pools of ten copies make 240; an equal total on the second load shows that nothing of
        // the first level stayed behind.
        EXPECT_EQ(engine.scenes.AllObjects().size(), 1 + 24 + 240);
        const GameObject &chain = pools.chainPooler->Spawn({}), &web = pools.spiderWebPooler->Spawn({});
        const GameObject& rock = pools.rockPooler->Spawn({});
        pools.OffAll();
        EXPECT_FALSE(chain.ActiveSelf() || web.ActiveSelf());
        EXPECT_TRUE(rock.ActiveSelf());
    }
}
