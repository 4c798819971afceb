/*
 * Builds the two demo station scenes. Each scene function fills a Scene with image names and layer
 * rectangles, then paints the background, every layer and the overlay panel, and pairs each
 * picture with the name the Scene gives it. A Band is a transparent strip as wide as the scene
 * whose painter is shifted so that drawing uses scene coordinates; masked() ends painting and
 * passes the picture through maskedSprite. The helpers share fixed scene rows: the far rails at
 * 110, the island slab at 100 and the near rails at 156. The skyline, trees and people come from
 * randomBetween.
 */
#include "tools/demo_scenes.h"

#include "tools/demo_files.h"
#include "tools/demo_painting.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Short names for the picture size (960 x 190) that every band, rail and full-width rectangle
// below is drawn against.
constexpr int W = kScenePictureWidth;
constexpr int H = kScenePictureHeight;

// Every layer spans the whole picture width from x 0; only its top and height vary, narrowed to
// the int16_t the Scene stores.
SceneLayer layerAt(const std::string& name, int y, int height) {
    return SceneLayer{name, 0, std::int16_t(y), std::int16_t(W), std::int16_t(height)};
}

// A transparent band of the scene, drawn in scene coordinates (its top at `y`).
struct Band {
    // Declared before the painter so that it already exists when `p(&picture)` binds the painter
    // to it in the constructor.
    QImage picture;
    QPainter p;
    Band(int y, int height) : picture(blankPicture(W, height)), p(&picture) {
        // After this shift, a rectangle drawn at scene row y lands at row y minus the band's top.
        // For example, in Band(150, 18) the near ballast drawn at 158 lands on the band's row 8.
        p.translate(0, -y);
        // Shapes are filled without an outline. Text and lines set their own pen and reset it
        // where needed.
        p.setPen(Qt::NoPen);
    }
    // end() must come before the picture is handed on, and the painter cannot draw afterwards, so
    // this is the band's last step.
    QImage masked() {
        p.end();
        return maskedSprite(picture);
    }
};

// railTop is the rail's lower edge: the rail strip covers railTop - 1 to railTop + 1, the ballast
// railTop + 1 to railTop + 9, and the sleepers sit on the ballast every 14 px. The rail is painted
// last so that it lies over the sleepers.
void rails(QPainter& p, int railTop, QColor ballast) {
    p.setPen(Qt::NoPen);
    p.setBrush(ballast);
    p.drawRect(QRectF(0, railTop + 1, W, 8));
    p.setBrush(QColor(84, 64, 50));
    for (int x = 4; x < W; x += 14)
        p.drawRect(QRectF(x, railTop + 2, 8, 3));
    p.setBrush(QColor(170, 170, 176));
    p.drawRect(QRectF(0, railTop - 1, W, 2));
    p.setBrush(QColor(96, 92, 90));
    p.drawRect(QRectF(0, railTop + 1, W, 1));
}

// The ground from `top` down, the far track's rails on it and the ground between the tracks.
void groundWithFarTrack(QPainter& p, int top, QColor far, QColor ballast, QColor between) {
    // The far ground fills everything from `top` to the bottom. The two fills after it repaint the
    // lower part, so only rows top..110 stay in this colour.
    p.setBrush(far);
    p.drawRect(QRectF(0, top, W, H - top));
    // The far rails are always at row 110 whatever `top` is. Their ballast ends at 119, which is
    // where the ground between the tracks starts.
    rails(p, 110, ballast);
    p.setBrush(between);
    p.drawRect(QRectF(0, 120, W, H - 120));
}

// Draws a wall with darker windows every 22 px, each placed 30% down and as tall as 30% of the
// wall; a window is drawn only if it ends 10 px short of the right edge. The roof is a trapezoid
// 16 px high that overhangs 6 px on each side, with a darker eave strip.
void tiledRoof(QPainter& p, QRectF body, QColor wall, QColor roof) {
    p.setBrush(wall);
    p.drawRect(body);
    p.setBrush(wall.darker(140));
    for (double x = body.left() + 8; x + 10 < body.right(); x += 22)
        p.drawRect(QRectF(x, body.top() + body.height() * 0.3, 10, body.height() * 0.3));
    QPolygonF top{QPointF(body.left() - 6, body.top()), QPointF(body.left() + 10, body.top() - 16),
                  QPointF(body.right() - 10, body.top() - 16),
                  QPointF(body.right() + 6, body.top())};
    p.setBrush(roof);
    p.drawPolygon(top);
    p.setBrush(roof.darker(130));
    p.drawRect(QRectF(body.left() - 6, body.top() - 2, body.width() + 12, 3));
}

// The island platform between the tracks: slab, canopy and its pillars, a name board.
QImage islandPlatform(int top, int height, QColor canopy, const QString& stationName) {
    Band b(top, height);
    QPainter& p = b.p;
    p.setBrush(QColor(96, 100, 108));
    // The canopy pillars stand at x 60, 300, 540 and 780 and reach from below the canopy (34) down
    // to the slab (102).
    for (int x = 60; x < W; x += 240)
        p.drawRect(QRectF(x, 34, 7, 68));
    p.setBrush(canopy);
    p.drawRect(QRectF(0, 24, W, 9));
    p.setBrush(canopy.darker(140));
    p.drawRect(QRectF(0, 33, W, 2));
    // Platform slab: its top, the yellow line and the face towards the near track.
    p.setBrush(QColor(200, 196, 186));
    p.drawRect(QRectF(0, 100, W, 5));
    p.setBrush(QColor(238, 204, 40));
    p.drawRect(QRectF(0, 102, W, 2));
    p.setBrush(QColor(150, 146, 138));
    p.drawRect(QRectF(0, 105, W, 19));
    p.setBrush(QColor(110, 106, 100));
    p.drawRect(QRectF(0, 121, W, 3));
    // The name board hangs from the canopy.
    p.setBrush(QColor(40, 40, 40));
    // Two hangers at x 412 and 506 link the canopy's lower edge (35) to the board's top (40).
    p.drawRect(QRectF(412, 35, 2, 5));
    p.drawRect(QRectF(506, 35, 2, 5));
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(QRectF(396, 40, 128, 20));
    p.setBrush(QColor(30, 100, 190));
    p.drawRect(QRectF(396, 56, 128, 4));
    p.setPen(QColor(20, 20, 20));
    p.setFont(demoFont(13, true));
    // The name is centred in the board's upper 16 rows. The 4-row blue strip drawn just before it
    // fills the rest.
    p.drawText(QRectF(396, 40, 128, 16), Qt::AlignCenter, stationName);
    p.setPen(Qt::NoPen);
    // Benches on the platform.
    p.setBrush(QColor(60, 110, 170));
    // Benches stand at x 180 and 660 only. Their legs end at 100, on the slab top.
    for (int x = 180; x < W; x += 480) {
        p.drawRect(QRectF(x, 92, 30, 4));
        p.drawRect(QRectF(x + 2, 96, 3, 4));
        p.drawRect(QRectF(x + 25, 96, 3, 4));
    }
    // People waiting on the platform.
    const QColor coats[] = {QColor(40, 50, 90), QColor(150, 40, 40), QColor(60, 60, 60),
                            QColor(200, 170, 90), QColor(70, 110, 80)};
    for (int i = 0; i < 9; ++i) {
        // Nine people roughly 103 px apart, each shifted right by up to 40 px so that the spacing
        // looks uneven.
        const double x = 40 + i * 103 + randomBetween(0, 40);
        const double height = randomBetween(20, 25);
        p.setBrush(coats[i % 5]);
        // The body runs from 105 - height down to 96, where the legs begin, and the feet end at
        // 100 on the slab. For a height of 22 the body covers 83..96 and the head is centred at
        // 80.
        p.drawRoundedRect(QRectF(x, 100 - height + 5, 7, height - 9), 2, 2);
        p.setBrush(QColor(30, 30, 34));
        p.drawRect(QRectF(x + 1, 96, 2, 4));
        p.drawRect(QRectF(x + 4, 96, 2, 4));
        p.setBrush(QColor(236, 200, 170));
        p.drawEllipse(QPointF(x + 3.5, 100 - height + 2), 3, 3);
        p.setBrush(QColor(40, 30, 24));
        // A half-ellipse of hair over the top of the head. Angles are in sixteenths of a degree,
        // so 180 * 16 is the upper half.
        p.drawChord(QRectF(x + 0.5, 100 - height - 1, 6, 5), 0, 180 * 16);
    }
    return b.masked();
}

QImage nearRails(int top, int height, QColor ballast) {
    Band b(top, height);
    b.p.setBrush(ballast);
    // The ballast runs from 158 to the band's bottom: to 168 for the city (150, 18) and to 190 for
    // the birch scene (150, 40). The rails at 156 are drawn over it.
    b.p.drawRect(QRectF(0, 158, W, top + height - 158));
    rails(b.p, 156, ballast);
    return b.masked();
}

} // namespace

DemoScene cityScene() {
    DemoScene demo;
    Scene& s = demo.scene;
    s.backgroundImage = "中央背景";
    s.overlayImage = "中央ホーム";
    s.overlayX = 0;
    // The overlay lies along the bottom from row 168, so it is H - 168 = 22 rows high.
    s.overlayY = 168;
    s.layers[1] = layerAt("中央屋根", 30, 78);
    s.layers[2] = layerAt("中央島ホーム", 20, 106);
    s.layers[3] = layerAt("中央線路", 150, 18);
    s.layers[4] = layerAt("中央柱", 0, H);
    s.layers[5] = layerAt("中央柵", 160, 30);
    // A train whose left edge reaches x 937 or beyond is treated as out of sight, even though the
    // picture is 960 wide.
    demo.hiddenFromX = 937;

    {
        QImage bg = blankPicture(W, H, Qt::black);
        QPainter p(&bg);
        paintSky(p, QRectF(0, 0, W, 110), QColor(96, 150, 218), QColor(214, 230, 244));
        p.setPen(Qt::NoPen);
        // Distant skyline.
        for (int x = 0; x < W; x += randomBetween(26, 44)) {
            const int top = randomBetween(40, 80);
            p.setBrush(QColor(150, 164, 186));
            p.drawRect(QRectF(x, top, randomBetween(20, 40), 110 - top));
        }
        // Drawn after the skyline: the ground from row 104 covers the lowest six rows of the
        // buildings and of the sky.
        groundWithFarTrack(p, 104, QColor(118, 128, 110), QColor(128, 120, 110),
                           QColor(90, 84, 78));
        p.end();
        demo.pictures.emplace_back(s.backgroundImage, bg);
    }
    {
        // Covers scene rows 30..108: the roofs rise at most 16 px above wall tops of 66 or lower,
        // and the far platform's wall ends at 108.
        Band b(30, 78);
        QPainter& p = b.p;
        // Shops and houses behind the far track.
        int x = 0;
        for (int i = 0; x < W; ++i) {
            // Width and top step through fixed sequences. Building 0 is 70 wide with its top at
            // 66, building 1 is 107 wide at 79, and building 2 is 84 wide at 76. All walls end at
            // row 104.
            const int width = 70 + (i * 37) % 60;
            const int top = 66 + (i * 13) % 16;
            tiledRoof(p, QRectF(x + 8, top, width, 104 - top),
                      i % 2 ? QColor(226, 214, 190) : QColor(200, 196, 188),
                      i % 3 ? QColor(70, 76, 90) : QColor(150, 70, 50));
            // The 24 px gap is what leaves room for the roof overhangs. The last building may run
            // past the right edge, and the picture clips it.
            x += width + 24;
        }
        p.setBrush(QColor(160, 156, 150));
        p.drawRect(QRectF(0, 100, W, 8)); // the far platform's wall
        demo.pictures.emplace_back(s.layers[1].imageName, b.masked());
    }
    demo.pictures.emplace_back(s.layers[2].imageName,
                               islandPlatform(20, 106, QColor(70, 90, 120), "くおらる中央"));
    demo.pictures.emplace_back(s.layers[3].imageName, nearRails(150, 18, QColor(120, 112, 104)));
    {
        // The near platform, opaque along the bottom.
        QImage floor = blankPicture(W, H - s.overlayY, QColor(196, 192, 182));
        QPainter p(&floor);
        p.fillRect(QRectF(0, 0, W, 3), QColor(120, 116, 108));
        p.fillRect(QRectF(0, 5, W, 4), QColor(238, 204, 40));
        for (int x = 0; x < W; x += 6)
            p.fillRect(QRectF(x, 6, 3, 2), QColor(214, 180, 30));
        p.fillRect(QRectF(0, 14, W, 1), QColor(176, 172, 164));
        p.end();
        demo.pictures.emplace_back(s.overlayImage, floor);
    }
    {
        // Covers rows 160..190. The posts are 60 px apart and reach from 172 to the bottom, with
        // rails at 172 and 181.
        Band b(160, 30);
        QPainter& p = b.p;
        // A railing at the back of the near platform.
        p.setBrush(QColor(60, 64, 70));
        for (int x = 10; x < W; x += 60)
            p.drawRect(QRectF(x, 172, 4, 18));
        p.drawRect(QRectF(0, 172, W, 3));
        p.drawRect(QRectF(0, 181, W, 2));
        demo.pictures.emplace_back(s.layers[5].imageName, b.masked());
    }
    {
        // The full-height band, so the roof edge at the top and the pillars down to 190 share one
        // layer.
        Band b(0, H);
        QPainter& p = b.p;
        // The near platform's roof edge and its pillars in front of everything.
        p.setBrush(QColor(110, 56, 44));
        p.drawRect(QRectF(0, 0, W, 12));
        p.setBrush(QColor(80, 40, 30));
        p.drawRect(QRectF(0, 12, W, 3));
        // Gives pillars at x 300 and 720 only. Each has a lighter stripe 2 px in from its left
        // edge.
        for (int x = 300; x < W; x += 420) {
            p.setBrush(QColor(92, 96, 104));
            p.drawRect(QRectF(x, 15, 12, H - 15));
            p.setBrush(QColor(130, 136, 146));
            p.drawRect(QRectF(x + 2, 15, 3, H - 15));
        }
        // A clock under the roof.
        p.setBrush(QColor(40, 40, 40));
        // The hanger runs from the eave (15) to 23, which is where the 9 px dial centred at row 32
        // begins.
        p.drawRect(QRectF(304, 15, 4, 8));
        p.setBrush(QColor(250, 250, 250));
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawEllipse(QPointF(306, 32), 9, 9);
        // The pen set just before this line also outlines the dial. The two hands point up and to
        // the right from the centre.
        p.drawLine(QPointF(306, 32), QPointF(306, 26));
        p.drawLine(QPointF(306, 32), QPointF(311, 32));
        demo.pictures.emplace_back(s.layers[4].imageName, b.masked());
    }
    return demo;
}

DemoScene birchScene() {
    DemoScene demo;
    Scene& s = demo.scene;
    s.backgroundImage = "白樺背景";
    s.overlayImage = "白樺駅舎";
    // The building panel starts at x 850, so it is 110 px wide and as tall as the scene.
    s.overlayX = 850;
    s.overlayY = 0;
    s.layers[1] = layerAt("白樺林", 20, 90);
    s.layers[2] = layerAt("白樺ホーム", 20, 106);
    s.layers[3] = layerAt("白樺線路", 150, 40);
    s.layers[4] = layerAt("白樺架線柱", 0, 170);
    s.layers[5] = layerAt("白樺柵", 146, 44);
    // Trains are out of sight as soon as they reach the building, not at the picture's edge.
    demo.hiddenFromX = s.overlayX;

    {
        QImage bg = blankPicture(W, H, Qt::black);
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        paintSky(p, QRectF(0, 0, W, 110), QColor(70, 130, 210), QColor(230, 238, 246));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(126, 150, 170));
        // The mountain outline closes along row 110, the bottom of the sky. Its peaks at (180, 34)
        // and (520, 28) are the points the two snow caps share.
        p.drawPolygon(
            QPolygonF({QPointF(0, 90), QPointF(180, 34), QPointF(330, 80), QPointF(520, 28),
                       QPointF(760, 86), QPointF(960, 50), QPointF(960, 110), QPointF(0, 110)}));
        p.setBrush(QColor(246, 248, 252));
        p.drawPolygon(QPolygonF({QPointF(150, 43), QPointF(180, 34), QPointF(212, 44),
                                 QPointF(190, 48), QPointF(178, 44)}));
        p.drawPolygon(QPolygonF({QPointF(484, 38), QPointF(520, 28), QPointF(560, 40),
                                 QPointF(532, 45), QPointF(516, 40)}));
        // Starts at 96, higher than the city's 104, so more ground shows below the mountains.
        groundWithFarTrack(p, 96, QColor(96, 140, 84), QColor(140, 132, 118), QColor(86, 120, 70));
        p.end();
        demo.pictures.emplace_back(s.backgroundImage, bg);
    }
    {
        Band b(20, 90);
        QPainter& p = b.p;
        // Birches behind the far track: white trunks with dark marks, light green crowns.
        for (int x = 6; x < W; x += randomBetween(18, 34)) {
            const int top = randomBetween(34, 56);
            p.setBrush(QColor(110, 160, 80));
            p.drawEllipse(QPointF(x + 2, top + 6), 12, 14);
            p.setBrush(QColor(236, 236, 230));
            p.drawRect(QRectF(x, top + 8, 4, 104 - top - 8));
            p.setBrush(QColor(40, 40, 40));
            for (int y = top + 16; y < 100; y += 9)
                p.drawRect(QRectF(x, y, 3, 1));
        }
        p.setBrush(QColor(120, 100, 80));
        p.drawRect(QRectF(0, 102, W, 6)); // the far platform's wooden edge
        demo.pictures.emplace_back(s.layers[1].imageName, b.masked());
    }
    demo.pictures.emplace_back(s.layers[2].imageName,
                               islandPlatform(20, 106, QColor(60, 110, 70), "しらかば台"));
    demo.pictures.emplace_back(s.layers[3].imageName, nearRails(150, 40, QColor(150, 140, 124)));
    {
        // The station building closes the scene on the right.
        QImage building = blankPicture(W - s.overlayX, H, QColor(96, 140, 84));
        QPainter p(&building);
        p.setPen(Qt::NoPen);
        // The sky above the roof fades to a lighter blue than the background's horizon.
        paintSky(p, QRectF(0, 0, building.width(), 40), QColor(70, 130, 210),
                 QColor(180, 206, 236));
        p.setBrush(QColor(150, 60, 46));
        p.drawPolygon(
            QPolygonF({QPointF(0, 40), QPointF(30, 14), QPointF(110, 14), QPointF(110, 40)}));
        p.setBrush(QColor(222, 206, 176));
        p.drawRect(QRectF(0, 40, building.width(), 130));
        p.setBrush(QColor(120, 84, 56));
        // Vertical planks every 12 px across the wall's rows 40..170. The door and windows are
        // drawn over them.
        for (int x = 0; x < building.width(); x += 12)
            p.drawRect(QRectF(x, 40, 2, 130));
        p.setBrush(QColor(60, 50, 40));
        p.drawRect(QRectF(30, 100, 40, 70)); // the door
        p.setBrush(QColor(90, 140, 190));
        p.drawRect(QRectF(18, 56, 26, 22));
        p.drawRect(QRectF(58, 56, 26, 22));
        p.setBrush(QColor(130, 120, 108));
        p.drawRect(QRectF(0, 170, building.width(), 20));
        p.end();
        demo.pictures.emplace_back(s.overlayImage, building);
    }
    {
        // Covers rows 146..190. The posts are 48 px apart, and the top rail lies at rows 150..152.
        Band b(146, 44);
        QPainter& p = b.p;
        // A wire fence along the line: posts, top rail and a diamond mesh.
        p.setBrush(QColor(70, 74, 70));
        for (int x = 8; x < W; x += 48)
            p.drawRect(QRectF(x, 150, 3, 40));
        p.drawRect(QRectF(0, 150, W, 2));
        p.setPen(QPen(QColor(90, 96, 92), 1));
        // Each pass draws both diagonals of one diamond 38 px wide between rows 152 and 190.
        // Starting at -40 fills in the mesh at the left edge.
        for (int x = -40; x < W; x += 10) {
            p.drawLine(QPointF(x, 152), QPointF(x + 38, 190));
            p.drawLine(QPointF(x + 38, 152), QPointF(x, 190));
        }
        demo.pictures.emplace_back(s.layers[5].imageName, b.masked());
    }
    {
        Band b(0, 170);
        QPainter& p = b.p;
        // Overhead line masts with their beam and wires.
        p.setBrush(QColor(80, 86, 80));
        // Masts stand only left of the building, at x 140, 440 and 740. Each beam reaches from 20
        // px left of its mast to 40 px right of it, at row 16.
        for (int x = 140; x < s.overlayX; x += 300) {
            p.drawRect(QRectF(x, 8, 6, 160));
            p.drawRect(QRectF(x - 20, 16, 60, 3));
        }
        p.setBrush(QColor(50, 50, 50));
        // The two wires run the full width, unlike the masts.
        p.drawRect(QRectF(0, 22, W, 1));
        p.drawRect(QRectF(0, 28, W, 1));
        demo.pictures.emplace_back(s.layers[4].imageName, b.masked());
    }
    return demo;
}
