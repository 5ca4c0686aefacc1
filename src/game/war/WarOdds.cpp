/*
 * Computes the odds of war battles and dispatches and formats the map's timers, keeping no state
 * between calls.
 */
#include "game/war/WarOdds.h"

#include <algorithm>
#include <cmath>

namespace Game::WarOdds {

float GetNewWeight(int attackers, int defenders, const WarTuning& tuning) {
    // 30 attackers against 10 defenders give 20 / 40 = 0.5. The two counts mustn't add up to 0.
    const float x = (static_cast<float>(attackers) - static_cast<float>(defenders)) /
                    (static_cast<float>(attackers) + static_cast<float>(defenders));
    // Returns before the power, as an even exponent would turn a disadvantage into a gain.
    if (x < 0)
        return tuning.matchedOddBonus + 0.5f;
    const float grown =
        tuning.matchedOddBonus + 0.5f + 0.5f * std::pow(x, static_cast<float>(tuning.scalingOddsExponent));
    return std::min(grown, tuning.scalingOddsCap);
}

double Factorial(double n) { return n <= 0 ? 1.0 : n * Factorial(n - 1); }

double CalculateWinPercentage(int attackers, int defenders) {
    if (attackers == defenders)
        return 0.5;
    if (defenders <= 0)
        return 1.0;
    if (attackers <= 0)
        return 0.0;
    // The sum is the larger side's chance to win m even duels before losing as many as it has
    // units; k counts its losses. For 2 against 1, m is 1 and n is 2: 0.5 + 0.25 = 0.75. Fewer
    // attackers get the remainder, 0.25.
    const int m = std::min(attackers, defenders);
    const int n = attackers + defenders - 1;
    double sum = 0;
    for (int k = 0; m + k <= n; ++k)
        sum += std::pow(0.5, m + k) * Factorial(m + k - 1) / (Factorial(k) * Factorial(m - 1));
    return attackers > defenders ? sum : 1.0 - sum;
}

float GetDispatchCritPercentage(int power, int required) {
    const int difference = power - required;
    if (difference < 1)
        return 0;
    const float x = static_cast<float>(difference) / static_cast<float>(required);
    // Double the requirement or more ends here. 130 against 120 goes on and gives 8.
    if (x >= 1)
        return 100;
    return std::nearbyint(x * 100.0f); // the default rounding mode sends a half to the even neighbour
}

std::string FormatTimer(int t) {
    int days = t / 86400;
    int hours = t % 86400 / 3600;
    int minutes = t % 3600 / 60;
    int seconds = t % 60;
    // The first hour past a full day stays in hours: 89000 reads "24h 43m 20s", and 90000 reads
    // "1d 1h 0m 0s".
    if (t >= 86400 && t <= 89999) {
        days = 0;
        hours = 24;
    }
    // Likewise 3630 reads "60m 30s", and exactly 60 reads "60s".
    if (t >= 3600 && t <= 3659) {
        hours = 0;
        minutes = 60;
    }
    if (t == 60) {
        minutes = 0;
        seconds = 60;
    }
    const bool showDays = days > 0;
    const bool showHours = showDays || hours > 0;
    const bool showMinutes = showHours || minutes > 0;
    std::string text;
    if (showDays)
        text += std::to_string(days) + "d ";
    if (showHours)
        text += std::to_string(hours) + "h ";
    if (showMinutes)
        text += std::to_string(minutes) + "m ";
    // Negative times give an empty text, while 0 still reads "0s".
    if (!showMinutes && seconds <= 0 && t != 0)
        return text;
    return text + std::to_string(seconds) + "s";
}

} // namespace Game::WarOdds
