#pragma once

#include "platform/twips.h"

#include <array>
#include <cstdint>
#include <string_view>

// The three kinds of reading matter the kiosk sells; every per-kind table follows this order.
enum class KioskKind { ekiben, trainMagazine, travelMagazine };

inline constexpr std::array<KioskKind, 3> kioskKinds = {KioskKind::ekiben, KioskKind::trainMagazine,
                                                        KioskKind::travelMagazine};

inline constexpr int kindIndex(KioskKind kind) {
    return static_cast<int>(kind);
}

// The controls of a kiosk file chooser, named for its focus order.
enum class ChooserControl { driveList, folderList, fileList, choose, quit };

struct ChooserLayout {
    std::string_view title; // window title and title label
    int clientWidth = 0;    // twips
    int clientHeight = 0;
    std::string_view pictureResource;
    TwipsRect label, driveList, folderList, fileList, choose, quit;
    std::uint32_t labelBack = 0;
    std::uint32_t labelText = 0;
    std::array<ChooserControl, 5> focusOrder{};
};

// The controls of a kiosk page viewer, named for its focus order.
enum class ViewerControl {
    leftCaption,
    rightCaption,
    pageFrame,
    pagePicture,
    verticalPan,
    horizontalPan,
    body,
    pre,
    next
};

struct ViewerLayout {
    std::string_view designCaption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    TwipsRect leftCaption, rightCaption, pageFrame, verticalPan, horizontalPan, body, pre, next;
    std::uint32_t windowBack = 0;
    std::uint32_t rightCaptionText = 0;
    double buttonPointSize = 0; // 0: the window's default font
    std::array<ViewerControl, 9> focusOrder{};
};

struct KioskKindInfo {
    std::string_view fileFolder;    // the kiosk files, "*.CSV"
    std::string_view pictureFolder; // the page pictures, "<name>.bmp"
    ChooserLayout chooser;
    ViewerLayout viewer;
};

const KioskKindInfo& kioskKindInfo(KioskKind kind);
