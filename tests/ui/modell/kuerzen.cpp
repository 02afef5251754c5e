/*
 * Shortens a failing action list by delta debugging. It removes one chunk at a time and keeps the
 * rest whenever that rest still fails. Chunks grow smaller when no removal fails, and each failing
 * run also cuts everything after the failing action.
 */
#include "kuerzen.h"

#include <algorithm>

std::vector<Aktion> kuerze(std::vector<Aktion> liste, Zeitpunkt frist, const Probelauf& lauf) {
    auto scheitert = [&](std::vector<Aktion>& kandidat) {
        const auto aktion = lauf(kandidat);
        if (!aktion)
            return false;
        // Keeps the actions up to and including the failing one; -1 keeps the first action.
        kandidat.resize(std::size_t(std::max(*aktion, 0)) + 1);
        return true;
    };
    std::size_t teile = 2;
    while (liste.size() >= 2 && std::chrono::steady_clock::now() < frist) {
        // Rounds up: 10 actions in 3 parts give chunks of 4, 4 and 2.
        const std::size_t stueck = (liste.size() + teile - 1) / teile;
        bool kuerzer = false;
        for (std::size_t anfang = 0; anfang < liste.size(); anfang += stueck) {
            if (std::chrono::steady_clock::now() >= frist)
                break;
            std::vector<Aktion> rest(liste.begin(), liste.begin() + anfang);
            rest.insert(rest.end(), liste.begin() + std::min(anfang + stueck, liste.size()),
                        liste.end());
            if (!rest.empty() && scheitert(rest)) {
                liste = std::move(rest);
                // After a successful removal the chunks grow coarser again, but never fewer than
                // two.
                teile = std::max<std::size_t>(teile - 1, 2);
                kuerzer = true;
                break;
            }
        }
        if (!kuerzer) {
            // Single-action chunks all still pass, so nothing more can be removed.
            if (teile >= liste.size())
                break;
            teile = std::min(liste.size(), teile * 2);
        }
    }
    return liste;
}
