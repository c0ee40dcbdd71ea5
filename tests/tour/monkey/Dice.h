/*
 * Draws every random choice from one seeded generator. The same seed repeats a run only while the
 * calls come in the same order, so one draw added or removed shifts those after it.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include <QRandomGenerator>

/// Every choice of the monkey's, from one seed.
class Dice {
public:
    explicit Dice(quint32 seed) : m_Generator(seed) {}

    // Gives 0 to count - 1, so count must be above zero and a list to pick from must not be empty.
    int Below(qsizetype count) { return m_Generator.bounded(int(count)); }
    double Between(double low, double high) { return low + m_Generator.bounded(high - low); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(std::ssize(list)));
    }
    template <class T>
    T Pick(std::initializer_list<T> list) {
        return list.begin()[Below(std::ssize(list))];
    }

    /// The entry's chance is its share of all the weights.
    template <class List, class WeightOf>
    const auto& PickByWeight(const List& list, const WeightOf& weightOf) {
        double total = 0;
        for (const auto& entry : list) total += weightOf(entry);
        double rest = Between(0, total);
        for (const auto& entry : list) {
            // With weights 640 and 15 and a draw of 645, the first leaves 5 and the second -10, so
            // the second is chosen.
            if ((rest -= weightOf(entry)) < 0) return entry;
        }
        // Reached only when rounding leaves rest at zero or above after the last weight.
        return *std::rbegin(list);
    }

private:
    QRandomGenerator m_Generator;
};
