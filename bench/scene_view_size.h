#pragma once

// The scene view's inner area on the main window: 14055 x 2805 twips less its 2-pixel border.
inline constexpr int kSceneWidth = 14055 / 15 - 4;
inline constexpr int kSceneHeight = 2805 / 15 - 4;
