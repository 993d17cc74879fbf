/*
 * Keeps the saved values in memory and writes them out behind the running game. The `Store`
 * functions all go through one `StoreSystem`: a `Set` that changes something makes a write due,
 * and a later `Tick` hands a copy of the values to a background thread. `Flush` waits for that
 * write and does what is left on the calling thread. Without a data folder there is no file, so
 * nothing becomes due and values last as long as the process.
 */
#include "engine/store/Store.h"

#include <future>

#include "engine/Engine.h"
#include "engine/store/FolderLock.h"
#include "engine/store/SaveFile.h"

namespace {

/// Changes gather for this long before a write, which leaves the rest of the second for the disk.
constexpr int kGatherTicks = Time::kTicksPerSecond / 2;

class StoreSystem : public System {
public:
    StoreSystem() : System(Phase::Output) {
        const std::filesystem::path& folder = Engine::Current().options.dataFolder;
        if (folder.empty()) return;
        lock.emplace(folder);
        values = file.emplace(folder).Read();
        if (file->Recovered()) MarkChanged();
    }
    ~StoreSystem() override { Flush(); }

    const Store::Value* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Store::Value value) {
        if (const auto found = values.find(key); found == values.end()) {
            values.emplace(key, std::move(value));
        } else if (found->second != value) {
            found->second = std::move(value);
        } else {
            // An equal value makes no write due, so setting the same thing on every tick costs no
            // disk access.
            return;
        }
        MarkChanged();
    }

    void Flush() {
        // The write in flight ends first, so two never use `file` at once. If it failed, `Collect`
        // makes the changes due again and the lines below retry them.
        if (writing.valid()) Collect();
        if (!dueTick) return;
        // Cleared before writing because `MarkChanged` sets only an empty `dueTick`. When the
        // folder may no longer be written, the changes are dropped, not retried.
        dueTick.reset();
        if (MayWrite() && !file->Write(values)) MarkChanged();
    }

    bool MayWrite() { return !lock || lock->Holds(); }

    void Tick() override {
        if (writing.valid()) {
            if (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            Collect();
        }
        if (!dueTick || Time::Tick() < *dueTick) return;
        if (Engine::Current().options.lockstep) return Flush();
        dueTick.reset();
        if (!MayWrite()) return;
        // The task gets its own copy, so `Set` can go on changing `values` meanwhile.
        writing = std::async(std::launch::async, [this, snapshot = values] { return file->Write(snapshot); });
    }

    void OnPause(bool paused) override {
        if (paused) Flush();
    }

private:
    void MarkChanged() {
        // Later changes do not push the write back: with changes at ticks 100 and 110 it is due at
        // 100 + `kGatherTicks`.
        if (file && !dueTick) dueTick = Time::Tick() + kGatherTicks;
    }
    void Collect() {
        // `get` also empties the future, so `writing.valid()` means a write has yet to be
        // collected.
        if (!writing.get()) MarkChanged();
    }

    SaveFile::Values values;
    std::optional<FolderLock> lock;
    std::optional<SaveFile> file;
    std::optional<int64_t> dueTick;  // Set while there are changes that no write has taken.
    std::future<bool> writing;
};

StoreSystem& TheStore() {
    return Engine::The<StoreSystem>();
}

}  // namespace

void Store::Open() {
    TheStore();
}

std::optional<Store::Value> Store::Find(std::string_view key) {
    const Value* value = TheStore().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

bool Store::HasKey(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}

int Store::GetInt(std::string_view key, int fallback) {
    // `get_if` gives null both for a missing key and for a value of another type.
    const int* value = std::get_if<int>(TheStore().Find(key));
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(TheStore().Find(key));
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    TheStore().Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, std::string(value));
}

void Store::Flush() {
    TheStore().Flush();
}

bool Store::MayWriteDataFolder() {
    return TheStore().MayWrite();
}
