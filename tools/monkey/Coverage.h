// What a monkey has come across, and what it has missed.
#pragma once

#include <map>
#include <string>

class Coverage {
public:
    /// Names, each with the times that it was met; 0 for one that is only known to exist.
    using Tally = std::map<std::string, int>;

    Coverage();

    /// Notes the scene that has just been built, and the windows and buttons that it holds.
    void SurveyScene();
    /// Notes the windows that are open, and a level that is won.
    void Glance();
    /// How many different things have been met.
    int Variety() const;
    /// A line for each tally, with the names that were missed.
    std::string Report() const;

    Tally scenes, levels, wins, windows, buttons;
};
