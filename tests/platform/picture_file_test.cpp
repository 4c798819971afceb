#include "platform/failure.h"
#include "platform/little_endian.h"
#include "platform/picture_file.h"
#include "platform/whole_file.h"
#include "tests/support/bmp_file.h"
#include "tests/support/file_folder.h"
#include "tests/support/station_fixture.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class PictureFile : public FileFolderTest {
protected:
    // A 3 x 2 picture in the given storage format: red, green, blue over white, grey, black.
    fs::path writeBmp(const std::string& name, QImage::Format format) const {
        QImage image(3, 2, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(0, 0, 255),
                                qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 0)};
        for (int i = 0; i < 6; ++i)
            image.setPixel(i % 3, i / 3, colours[i]);
        image.convertTo(format);
        ::writeBmp(image, path(name));
        return path(name);
    }
};

const std::vector<std::uint32_t> kBmpPixels = {toPixel(0x000000FF), toPixel(0x0000FF00),
                                               toPixel(0x00FF0000), toPixel(0x00FFFFFF),
                                               toPixel(0x00808080), toPixel(0x00000000)};

TEST_F(PictureFile, BitmapsOfEveryDepthLoadAsPixelsOfTheirColours) {
    for (QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        const Surface s = loadPicture(writeBmp("p" + std::to_string(int(format)) + ".bmp", format));
        EXPECT_EQ(s.width, 3);
        EXPECT_EQ(s.height, 2);
        EXPECT_EQ(s.pixels, kBmpPixels) << "format " << int(format);
    }
}

TEST_F(PictureFile, GifLoadsFromItsPalette) {
    // 2 x 1 GIF, palette red and blue, pixels 0 and 1.
    const std::string gif = std::string("GIF89a\x02\x00\x01\x00\x80\x00\x00", 13) +
                            std::string("\xFF\x00\x00\x00\x00\xFF", 6) +
                            std::string("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10) +
                            std::string("\x02\x02\x44\x0A\x00\x3B", 6);
    const Surface s = loadPicture(write("p.gif", gif));
    EXPECT_EQ(s.width, 2);
    EXPECT_EQ(s.height, 1);
    EXPECT_EQ(s.pixels, (std::vector<std::uint32_t>{toPixel(0x000000FF), toPixel(0x00FF0000)}));
}

TEST_F(PictureFile, FailuresNameTheFileAndTheReason) {
    fs::create_directory(path("folder.bmp"));
    struct Case {
        fs::path file;
        std::string reason;
    };
    const Case cases[] = {
        {path("missing.bmp"), "no such file"},
        {path("folder.bmp"), "is a folder, not a file"},
        {write("empty.bmp", ""), "not a picture"},
        {write("text.bmp", "this is no picture\n"), "not a picture"},
        {write("short.bmp", "BM\x36\x00\x00\x00"), "not a picture"},
    };
    for (const Case& c : cases) {
        try {
            loadPicture(c.file);
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Failure& f) {
            const std::string text = f.what();
            EXPECT_NE(text.find(c.file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
}

// A bitmap as Qt writes it: cut just before its last row's padding it loads with every pixel;
// one byte more cut off, it is refused with how much pixel data it holds and its rows need.
TEST_F(PictureFile, ABitmapLoadsWithoutItsLastRowsPaddingButNotOneByteShorter) {
    for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_Indexed8}) {
        for (int width : {1, 2, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ", width " << width);
            QImage image(width, 2, QImage::Format_RGB32);
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, 0, qRgb(40 * x, 0, 255));
                image.setPixel(x, 1, qRgb(0, 255, 40 * x));
            }
            image.convertTo(format);
            const std::string name = "w" + std::to_string(width) + ".bmp";
            ::writeBmp(image, path(name));
            const std::string whole = readWholeFile(path(name), "picture");
            // Qt chooses the depth it writes (4 bits for a few colours); the header says it.
            const std::size_t rowBytes =
                (std::size_t(width) * littleEndianAt(whole, 28, 2) + 7) / 8;
            const std::size_t padding = (4 - rowBytes % 4) % 4;
            const std::size_t loads = whole.size() - padding;

            const Surface s = loadPicture(write(name, whole.substr(0, loads)));
            EXPECT_EQ(s.width, width);
            EXPECT_EQ(s.height, 2);
            EXPECT_EQ(s.at(width - 1, 1), image.pixel(width - 1, 1));

            const std::string failure =
                failureOf([&] { loadPicture(write(name, whole.substr(0, loads - 1))); });
            const std::size_t needed = rowBytes + padding + rowBytes;
            EXPECT_NE(failure.find(path(name).string() +
                                   ": its pixel data is cut short: " + std::to_string(needed - 1) +
                                   " bytes, its rows need " + std::to_string(needed)),
                      std::string::npos)
                << failure;
        }
    }
}

TEST_F(PictureFile, NamesInCodePage932OpenByTheirBytesAndAreShownReadably) {
    // "背景.bmp", "駅.bmp" and "層.bmp", named in code page 932.
    EXPECT_EQ(loadPicture(writeBmp("\x94\x77\x8C\x69.bmp", QImage::Format_RGB32)).pixels,
              kBmpPixels);
    const std::string shown = folder().string();
    const struct {
        fs::path file;
        std::string says;
    } cases[] = {
        {write("\x89\x77.bmp", "no picture"), shown + "/駅.bmp: not a picture"},
        {path("\x91\x77.bmp"), shown + "/層.bmp: no such file"},
    };
    for (const auto& c : cases) {
        const std::string failure = failureOf([&] { loadPicture(c.file); });
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
    }
}

} // namespace
