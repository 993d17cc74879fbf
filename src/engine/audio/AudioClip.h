// Names a baked sound effect or tune.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A cheap value; the default one is empty and plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    /// The name of a recipe in assets/sounds or of a tune in assets/music. Throws `InputError` when there is
    /// none.
    explicit AudioClip(std::string_view name);

    const std::string& Name() const;
    const std::filesystem::path& File() const;
    bool IsMusic() const;

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Data;
    const Data* data = nullptr;
};
