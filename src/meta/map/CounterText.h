// Keeps the text on its object equal to one of the player's counters.
#pragma once

#include "engine/ui/Text.h"

class CounterText : public Component {
public:
    /// `counter` is a field of `DataPlayer`.
    explicit CounterText(const int& counter) : counter(counter) {}

private:
    void OnEnable() override { Update(); }
    void Update() override { Object().Get<Text>()->text = std::to_string(counter); }

    const int& counter;
};
