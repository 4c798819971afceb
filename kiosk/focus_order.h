#pragma once

#include <QWidget>
#include <array>

// Chains the keyboard focus through `controls` in `order`; `controls` is indexed by the
// control enum's values.
template <class Control, std::size_t N>
void chainFocus(const std::array<Control, N>& order, const std::array<QWidget*, N>& controls) {
    for (std::size_t i = 1; i < N; ++i)
        QWidget::setTabOrder(controls[static_cast<std::size_t>(order[i - 1])],
                             controls[static_cast<std::size_t>(order[i])]);
}
