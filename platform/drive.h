#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program's drive: the folder that stands for the current drive of the original
// system, holding "Program Files/Quorral2/..." with the station, picture, sound and
// kiosk folders.
class Drive {
public:
    explicit Drive(std::filesystem::path root) : root_(std::move(root)) {}

    // <exe dir>/../share/quorral2, beside the running executable.
    static Drive programDrive();

    const std::filesystem::path& root() const { return root_; }

    // A fixed folder given in the system's own form, e.g. "\Program Files\Quorral2\駅ファイル".
    std::filesystem::path folder(std::string_view windowsFolder) const;

    // A file named by a station or kiosk file (UTF-8) inside `folder`. A backslash (or a
    // slash) separates folders; each part is matched case-insensitively against the readings
    // (nameReadings) of each name the folder holds, extension included: the exact name first,
    // else the first match in byte order. The path holds the matching names' bytes on disk.
    // An absolute name (leading separator, drive letter) or one with a ".." part throws
    // Failure naming it. A name that matches nothing gives the path as written, so that
    // opening it fails clearly.
    static std::filesystem::path resolve(const std::filesystem::path& folder,
                                         std::string_view name);

private:
    std::filesystem::path root_;
};

// The fixed folders of the program's drive.
namespace folders {
inline constexpr std::string_view stations = "\\Program Files\\Quorral2\\駅ファイル";
inline constexpr std::string_view pictures = "\\Program Files\\Quorral2\\駅素材";
inline constexpr std::string_view sounds = "\\Program Files\\Quorral2\\駅サウンド";
inline constexpr std::string_view ekibenFiles = "\\Program Files\\Quorral2\\駅弁ファイル";
inline constexpr std::string_view trainMagazineFiles =
    "\\Program Files\\Quorral2\\列車雑誌ファイル";
inline constexpr std::string_view travelMagazineFiles = "\\Program Files\\Quorral2\\旅雑誌ファイル";
inline constexpr std::string_view ekibenPictures = "\\Program Files\\Quorral2\\駅弁素材";
inline constexpr std::string_view trainMagazinePictures = "\\Program Files\\Quorral2\\列車雑誌素材";
inline constexpr std::string_view travelMagazinePictures = "\\Program Files\\Quorral2\\旅雑誌素材";
} // namespace folders
