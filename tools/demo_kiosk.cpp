/*
 * Builds the demo drive's kiosk: three kinds (lunch boxes, a train magazine and a travel
 * magazine), each with five subject pictures, a "Null" picture and two kiosk files. kindDesigns
 * holds the fixed data. demoKiosk walks it, drawing each subject with the kind's draw function and
 * expanding each FileDesign through entries and kioskFile into encoded text. The entries name
 * pictures by the kind's own picture base names, so a file refers to the pictures made beside it.
 * lunchBox and trainScene take numbers from the shared fixed random source, so what they draw
 * depends on the calls made before them.
 */
#include "tools/demo_kiosk.h"

#include "tools/demo_painting.h"
#include "tools/demo_train_art.h"
#include "tools/station_file_writer.h"

#include "platform/drive.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Every kiosk picture, the "Null" one included, is 320 by 220 pixels, and the painters below place
// their shapes in these coordinates.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 220;

// One kiosk row: the left and right texts, the base name of its picture (empty for none) and the
// body text.
struct Entry {
    std::string left, right, picture, body;
};

// The items of a kiosk file: the title, then the entries. `onePerLine` puts every item on a
// line of its own instead of one entry per line; the reader takes both alike.
std::string kioskFile(const std::string& title, const std::vector<Entry>& entries,
                      bool onePerLine) {
    // The title goes in as a line holding one item. With twenty entries this gives 21 lines in the
    // usual layout, or 81 when onePerLine is set.
    std::vector<std::vector<std::string>> lines{{title}};
    for (const auto& e : entries) {
        if (onePerLine)
            for (const auto& item : {e.left, e.right, e.picture, e.body})
                lines.push_back({item});
        else
            lines.push_back({e.left, e.right, e.picture, e.body});
    }
    return encodeItemFile(lines);
}

// The picture stored under the base name "Null": grey, with a frame inset 12 pixels and "写真なし"
// ("no photo") centred in it.
QImage nullPicture() {
    QImage picture = blankPicture(kPictureWidth, kPictureHeight, QColor(200, 200, 200));
    QPainter p(&picture);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawRect(QRectF(12, 12, kPictureWidth - 24, kPictureHeight - 24));
    p.setPen(QColor(90, 90, 90));
    p.setFont(demoFont(28, true));
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("写真なし"));
    return picture;
}

// A lunch box seen from above: a wooden frame with its compartments.
QImage lunchBox(int kind) {
    QImage picture = blankPicture(kPictureWidth, kPictureHeight, QColor(236, 226, 206));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Subject 4 returns early as a round pot. The box code below therefore only gets 0 to 3 from
    // demoKiosk, and mains[kind % 4] gives each of those its own colour.
    if (kind == 4) { // a clay pot
        p.setBrush(QColor(120, 80, 50));
        p.drawEllipse(QPointF(160, 114), 120, 92);
        p.setBrush(QColor(246, 242, 230));
        p.drawEllipse(QPointF(160, 110), 96, 72);
        const QColor toppings[] = {QColor(240, 170, 40), QColor(60, 130, 60), QColor(180, 90, 50),
                                   QColor(230, 120, 120)};
        // Eight toppings are set 0.785 radians (about 45 degrees) apart on an ellipse with radii
        // 55 and 38, cycling through the four colours twice.
        for (int i = 0; i < 8; ++i) {
            p.setBrush(toppings[i % 4]);
            p.drawEllipse(QPointF(160 + 55 * std::cos(i * 0.785), 110 + 38 * std::sin(i * 0.785)),
                          16, 12);
        }
        return picture;
    }
    p.setBrush(QColor(150, 96, 54));
    p.drawRoundedRect(QRectF(20, 16, 280, 188), 10, 10);
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(QRectF(32, 28, 150, 164)); // rice
    p.setBrush(QColor(130, 100, 70));
    // Two 4-pixel strips divide the box: a vertical one beside the rice, and a horizontal one
    // splitting the right side into two compartments of 80 pixels each.
    p.drawRect(QRectF(182, 28, 4, 164));
    p.drawRect(QRectF(186, 108, 102, 4));
    p.setBrush(QColor(226, 216, 180));
    p.drawRect(QRectF(186, 28, 102, 80));
    p.drawRect(QRectF(186, 112, 102, 80));
    p.setBrush(QColor(40, 36, 30));
    // The specks land at random inside the rice rectangle. They come from the shared fixed source,
    // so they repeat only when the same draws came before them.
    for (int i = 0; i < 60; ++i) // black sesame over the rice
        p.drawEllipse(QPointF(randomBetween(38, 176), randomBetween(34, 186)), 1.2, 0.8);
    p.setBrush(QColor(200, 30, 60));
    p.drawEllipse(QPointF(107, 110), 12, 12); // a pickled plum on the rice
    const QColor mains[] = {QColor(240, 200, 60), QColor(240, 130, 100), QColor(150, 80, 50),
                            QColor(236, 110, 70)};
    p.setBrush(mains[kind % 4]);
    // Three pieces 28 pixels apart, at x 196, 224 and 252.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(196 + i * 28, 44, 24, 48), 8, 8);
    p.setBrush(QColor(90, 150, 60));
    p.drawEllipse(QPointF(214, 150), 20, 14);
    p.setBrush(QColor(240, 220, 90));
    p.drawRect(QRectF(246, 130, 30, 40));
    if (kind == 3) { // crab meat over the rice
        p.setBrush(QColor(236, 120, 90));
        for (int i = 0; i < 6; ++i)
            p.drawRoundedRect(QRectF(44 + (i % 3) * 44, 46 + (i / 3) * 90, 36, 50), 8, 8);
    }
    return picture;
}

// kind is the subject index and must be 0 to 4, because it indexes the five-entry sky, ground,
// body and stripe tables directly.
QImage trainScene(int kind) {
    QImage picture = blankPicture(kPictureWidth, kPictureHeight, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skies[][2] = {{QColor(90, 150, 220), QColor(210, 230, 246)},
                               {QColor(70, 140, 220), QColor(200, 230, 250)},
                               {QColor(170, 190, 210), QColor(240, 244, 248)},
                               {QColor(10, 16, 50), QColor(40, 50, 100)},
                               {QColor(250, 160, 90), QColor(250, 220, 170)}};
    paintSky(p, QRectF(0, 0, kPictureWidth, 150), skies[kind][0], skies[kind][1]);
    p.setPen(Qt::NoPen);
    const QColor grounds[] = {QColor(80, 130, 80), QColor(60, 130, 190), QColor(246, 248, 252),
                              QColor(30, 40, 40), QColor(120, 110, 70)};
    p.setBrush(grounds[kind]);
    p.drawRect(QRectF(0, 150, kPictureWidth, 70));
    if (kind == 0) { // an iron bridge
        p.setPen(QPen(QColor(170, 50, 40), 3));
        // A truss span every 40 pixels, each a pair of diagonals between the ground line at 150
        // and the top chord at 100, giving eight spans across 320 pixels.
        for (int x = 0; x < kPictureWidth; x += 40) {
            p.drawLine(x, 150, x + 20, 100);
            p.drawLine(x + 20, 100, x + 40, 150);
        }
        p.drawLine(0, 100, kPictureWidth, 100);
        p.setPen(Qt::NoPen);
    }
    if (kind == 3) { // stars
        p.setBrush(QColor(250, 250, 220));
        for (int i = 0; i < 40; ++i)
            p.drawEllipse(QPointF(randomBetween(0, kPictureWidth), randomBetween(0, 90)), 1, 1);
    }
    TrainLook look;
    // Subject 4 gets three cars and the others two. Subjects 1 and 4 are streamlined, and only the
    // night scene, 3, gets lit yellow windows.
    look.cars = kind == 4 ? 3 : 2;
    look.streamlined = kind == 4 || kind == 1;
    const QColor bodies[] = {QColor(236, 226, 200), QColor(246, 246, 248), QColor(214, 218, 222),
                             QColor(40, 60, 120), QColor(246, 246, 248)};
    const QColor stripes[] = {QColor(176, 30, 40), QColor(20, 60, 170), QColor(40, 150, 80),
                              QColor(230, 200, 80), QColor(226, 96, 24)};
    look.body = bodies[kind];
    look.stripe = stripes[kind];
    look.window = kind == 3 ? QColor(250, 230, 150) : QColor(60, 80, 110);
    // The train's rectangle runs from x 10 to 430, past the 320-pixel edge, so only part of the
    // train shows.
    drawTrainSide(p, QRectF(10, 108, 420, 44), look, false);
    p.setBrush(QColor(60, 56, 52));
    // The 6-pixel track band starts at y 152, the bottom of the train's rectangle.
    p.drawRect(QRectF(0, 152, kPictureWidth, 6));
    return picture;
}

// kind picks one of the scenes below. Any value other than 0 to 3, which from demoKiosk means 4,
// falls to the summit in default. All the scenes share the sky over the top 130 rows.
QImage landscape(int kind) {
    QImage picture = blankPicture(kPictureWidth, kPictureHeight, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    paintSky(p, QRectF(0, 0, kPictureWidth, 130), QColor(60, 130, 210), QColor(220, 236, 250));
    switch (kind) {
    case 0: // a lake below green hills
        p.setBrush(QColor(80, 140, 90));
        p.drawEllipse(QPointF(80, 140), 150, 60);
        p.drawEllipse(QPointF(260, 140), 140, 50);
        p.setBrush(QColor(70, 140, 200));
        // The water is painted after the hills and covers their lower halves, so the hills stand
        // behind the lake.
        p.drawRect(QRectF(0, 140, kPictureWidth, 80));
        break;
    case 1: // a lighthouse above the sea
        p.setBrush(QColor(40, 110, 180));
        p.drawRect(QRectF(0, 130, kPictureWidth, 90));
        p.setBrush(QColor(120, 110, 90));
        // The brown ellipse is the ground under the lighthouse. The tower is a tapered quad from y
        // 150 up to 60, topped by a red lamp room at 52.
        p.drawEllipse(QPointF(250, 200), 110, 60);
        p.setBrush(QColor(250, 250, 250));
        p.drawPolygon(
            QPolygonF({QPointF(236, 150), QPointF(244, 60), QPointF(256, 60), QPointF(264, 150)}));
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(240, 52, 20, 10));
        break;
    case 2: // an autumn wood
        p.setBrush(QColor(110, 80, 50));
        p.drawRect(QRectF(0, 150, kPictureWidth, 70));
        for (int i = 0; i < 14; ++i) {
            const QColor leaves[] = {QColor(220, 80, 30), QColor(240, 170, 40),
                                     QColor(190, 40, 30)};
            p.setBrush(leaves[i % 3]);
            // Fourteen crowns 23 pixels apart. Both height and colour step with i % 3, so
            // neighbouring crowns differ.
            p.drawEllipse(QPointF(12 + i * 23, 120 + (i % 3) * 10), 22, 30);
        }
        break;
    case 3: // steam over a hot-spring town
        p.setBrush(QColor(90, 120, 80));
        p.drawRect(QRectF(0, 130, kPictureWidth, 90));
        // Five houses 60 pixels apart, each with a roof triangle and a puff of steam at alpha 140
        // above it.
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(120, 70, 50));
            p.drawRect(QRectF(20 + i * 60, 150, 44, 40));
            p.setBrush(QColor(60, 60, 70));
            p.drawPolygon(QPolygonF(
                {QPointF(14 + i * 60, 150), QPointF(42 + i * 60, 130), QPointF(70 + i * 60, 150)}));
            p.setBrush(QColor(255, 255, 255, 140));
            p.drawEllipse(QPointF(42 + i * 60, 110), 12, 18);
        }
        break;
    default: // a summit
        p.setBrush(QColor(100, 110, 140));
        p.drawPolygon(QPolygonF({QPointF(0, 200), QPointF(160, 30), QPointF(320, 200)}));
        p.setBrush(QColor(250, 250, 252));
        // The snow cap shares the peak and dips to a notch at (160, 54) between its two shoulders
        // at y 62.
        p.drawPolygon(
            QPolygonF({QPointF(130, 62), QPointF(160, 30), QPointF(190, 62), QPointF(160, 54)}));
        p.setBrush(QColor(70, 120, 70));
        p.drawRect(QRectF(0, 190, kPictureWidth, 30));
        break;
    }
    return picture;
}

// Builds the groups × subjects cross product in group-major order, so an entry's index is group *
// subjects.size() + subject. emptyPicture is compared to that running index: with five subjects, 7
// blanks the picture of group 1, subject 2, and an index at or past the end blanks none. pictures
// needs an entry for each subject.
std::vector<Entry> entries(const std::vector<std::string>& groups,
                           const std::vector<std::string>& subjects,
                           const std::vector<std::string>& pictures, std::size_t emptyPicture,
                           const std::string& right, const std::string& body) {
    std::vector<Entry> list;
    for (const auto& group : groups)
        for (std::size_t s = 0; s < subjects.size(); ++s) {
            Entry e;
            e.left = group + subjects[s];
            e.right = right;
            e.picture = list.size() == emptyPicture ? "" : pictures[s];
            e.body = group + subjects[s] + "。" + body;
            list.push_back(e);
        }
    return list;
}

// One kiosk file of a kind: its entries are every group joined with every subject.
struct FileDesign {
    // The file name as written, with the case of its extension kept as given.
    std::string name;
    // Becomes the file's first line.
    std::string title;
    std::vector<std::string> groups;
    std::size_t emptyPicture; // the entry without a picture
    // The same right text and body tail go on every entry of the file.
    std::string right;
    std::string body;
    // Passed to kioskFile. The second file of each kind sets it.
    bool onePerLine;
};

// pictures and subjects run in step: index s names both the picture that draw(s) makes and the
// subject text that entries pairs with it.
struct KindDesign {
    std::string_view fileFolder;
    std::string_view pictureFolder;
    std::vector<std::string> pictures; // one per subject
    QImage (*draw)(int subject);
    std::vector<std::string> subjects;
    std::vector<FileDesign> files;
};

// Three kinds, each with five subjects and two files of four groups, so every file has 4 × 5 = 20
// entries.
std::vector<KindDesign> kindDesigns() {
    return {
        {folders::ekibenFiles,
         folders::ekibenPictures,
         {"幕の内", "鮭", "牛めし", "かにめし", "釜めし"},
         lunchBox,
         {"幕の内弁当", "鮭弁当", "牛めし", "かにめし", "釜めし"},
         {{"春の駅弁.CSV",
           "春の駅弁めぐり",
           {"北の駅の", "海辺の駅の", "山あいの駅の", "城下町の駅の"},
           7,
           "1,100円",
           "駅のホームで買える、できたての味です。",
           false},
          {"冬の駅弁.CSV",
           "冬の駅弁, あたたかい味",
           {"雪国の", "港町の", "高原の", "湯の町の"},
           12,
           "1,350円",
           "寒い日の車内で、ふたを開ければ湯気が立ちます。",
           true}}},
        {folders::trainMagazineFiles,
         folders::trainMagazinePictures,
         {"鉄橋", "海岸線", "雪原", "夜行", "特急"},
         trainScene,
         {"鉄橋をわたる列車", "海岸線を走る特急", "雪原を行く電車", "夜を駆ける寝台列車",
          "夕日の特急"},
         {{"列車の旅 創刊号.CSV",
           "月刊 列車の旅 創刊号",
           {"春 ", "夏 ", "秋 ", "冬 "},
           3,
           "写真特集",
           "季節ごとの線路の景色を、車窓と沿線から紹介します。",
           false},
          {"列車の旅 第2号.csv",
           "月刊 列車の旅 第2号",
           {"朝の", "昼の", "夕方の", "深夜の"},
           19,
           "連載",
           "時刻表を片手に、一日の列車を追いかけました。",
           true}}},
        {folders::travelMagazineFiles,
         folders::travelMagazinePictures,
         {"湖", "灯台", "紅葉", "温泉", "山"},
         landscape,
         {"みずうみ", "岬の灯台", "紅葉の谷", "湯けむりの町", "白い峰"},
         {{"旅の手帖 春.CSV",
           "旅の手帖 春号",
           {"春の", "初夏の", "雨の", "晴れの"},
           0,
           "駅から歩いて",
           "最寄りの駅から、のんびり歩いて出かけましょう。",
           false},
          {"旅の手帖 秋.CSV",
           "旅の手帖 秋号",
           {"秋の", "晩秋の", "霧の", "夕暮れの"},
           9,
           "各駅停車で",
           "急がない旅には、各駅停車がよく似合います。",
           true}}},
    };
}

} // namespace

std::vector<DemoKioskKind> demoKiosk() {
    std::vector<DemoKioskKind> kinds;
    for (const KindDesign& design : kindDesigns()) {
        DemoKioskKind kind;
        kind.fileFolder = design.fileFolder;
        kind.pictureFolder = design.pictureFolder;
        // Each subject is drawn once, under its picture name. "Null" is appended last, so each
        // kind ends up with six pictures.
        for (std::size_t s = 0; s < design.pictures.size(); ++s)
            kind.pictures.emplace_back(design.pictures[s], design.draw(int(s)));
        kind.pictures.emplace_back("Null", nullPicture());
        // Each file is encoded here, so the result holds finished contents. Both files of a kind
        // share its subjects and picture names.
        for (const FileDesign& file : design.files)
            kind.files.emplace_back(file.name,
                                    kioskFile(file.title,
                                              entries(file.groups, design.subjects, design.pictures,
                                                      file.emptyPicture, file.right, file.body),
                                              file.onePerLine));
        kinds.push_back(std::move(kind));
    }
    return kinds;
}
