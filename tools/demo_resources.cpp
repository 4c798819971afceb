/*
 * Paints the program's own pictures and writes them into one folder: the icon, a clock dial, three
 * chooser backgrounds, a paper texture and the credits. Each draw function builds a fresh picture
 * with its own QPainter. Two local helpers draw a roofed platform and a snow-capped mountain for
 * the chooser scenes. writeProgramResources saves the icon as a PNG and the rest as 24-bit BMPs
 * through encodeBmp24 and writeBytes. drawPaper takes its texture from the shared fixed random
 * source.
 */
#include "tools/demo_resources.h"

#include "tools/demo_files.h"
#include "tools/demo_painting.h"
#include "tools/demo_train_art.h"

#include "platform/failure.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

void roofedPlatform(QPainter& p, int width, double roofY, double roofH, double floorY,
                    double floorH, double pillarStep) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 94, 102));
    for (double x = pillarStep / 2; x < width; x += pillarStep)
        p.drawRect(QRectF(x - 3, roofY + roofH, 6, floorY - roofY - roofH));
    p.setBrush(QColor(150, 62, 50));
    p.drawRect(QRectF(0, roofY, width, roofH));
    p.setBrush(QColor(110, 44, 36));
    p.drawRect(QRectF(0, roofY + roofH - 3, width, 3));
    p.setBrush(QColor(184, 180, 168));
    p.drawRect(QRectF(0, floorY, width, floorH));
    p.setBrush(QColor(236, 200, 40));
    p.drawRect(QRectF(0, floorY + 3, width, 3));
    p.setBrush(QColor(120, 116, 108));
    p.drawRect(QRectF(0, floorY, width, 2));
}

void snowMountain(QPainter& p, QPointF peak, double halfWidth, double baseY, QColor rock) {
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawPolygon(QPolygonF(
        {QPointF(peak.x() - halfWidth, baseY), peak, QPointF(peak.x() + halfWidth, baseY)}));
    // The cap reaches 32% of the way down and 32% of the half width to each side. With peak (160,
    // 22), half width 150 and base 130, the cap line lies at y 56.56 and its edges at x 112 and
    // 208.
    const double capY = peak.y() + (baseY - peak.y()) * 0.32;
    const double capHalf = halfWidth * 0.32;
    QPolygonF cap{peak, QPointF(peak.x() + capHalf, capY)};
    // Five inner points walk from right to left, 16 pixels apart in that example (192 down to
    // 128). Odd points drop 7 pixels below the cap line and even ones rise 2, which makes the
    // ragged snow edge.
    for (int i = 1; i <= 5; ++i) {
        const double x = peak.x() + capHalf - 2 * capHalf * i / 6.0;
        cap << QPointF(x, capY + (i % 2 ? 7 : -2));
    }
    cap << QPointF(peak.x() - capHalf, capY);
    p.setBrush(QColor(250, 250, 252));
    p.drawPolygon(cap);
}

} // namespace

// Drawn on a transparent picture, so the PNG keeps the area outside the rounded square clear.
QImage drawIcon() {
    QImage icon = blankPicture(32, 32);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 170));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    p.setBrush(QColor(240, 240, 236));
    p.drawRoundedRect(QRectF(6, 4, 20, 21), 5, 5);
    p.setBrush(QColor(60, 80, 100));
    p.drawRect(QRectF(8.5, 7, 15, 7));
    p.setBrush(QColor(40, 150, 80));
    p.drawRect(QRectF(6, 17, 20, 3));
    p.setBrush(QColor(255, 236, 120));
    p.drawEllipse(QPointF(10, 22.5), 1.6, 1.6);
    p.drawEllipse(QPointF(22, 22.5), 1.6, 1.6);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(4, 27, 24, 2));
    p.drawRect(QRectF(9, 25, 2, 3));
    p.drawRect(QRectF(21, 25, 2, 3));
    return icon;
}

QImage drawClockDial() {
    // The dial is 95 by 93 pixels on grey. The face is an ellipse with radii 42 and 40, drawn 1.5
    // pixels larger with a rim pen, around the point where the hands turn.
    QImage dial = blankPicture(95, 93, QColor(212, 208, 200));
    QPainter p(&dial);
    p.setRenderHint(QPainter::Antialiasing);
    // The hands turn about (700, 650) twips, which is this point in pixels.
    const QPointF centre(700.0 / 15, 650.0 / 15);
    const double rx = 42;
    const double ry = 40;
    p.setPen(QPen(QColor(150, 146, 140), 2));
    p.setBrush(QColor(24, 32, 52));
    p.drawEllipse(centre, rx + 1.5, ry + 1.5);
    // Sixty ticks 6 degrees apart, measured clockwise from twelve. x adds sin and y subtracts cos
    // because screen y grows downwards. Every fifth tick is an hour mark: white, 2 pixels wide and
    // starting at 0.8 of the radius instead of 0.9. All ticks end at 0.97.
    for (int tick = 0; tick < 60; ++tick) {
        const double a = tick * 6 * std::numbers::pi / 180;
        const bool hour = tick % 5 == 0;
        const double inner = hour ? 0.8 : 0.9;
        p.setPen(QPen(hour ? QColor(240, 240, 240) : QColor(150, 160, 176), hour ? 2 : 1));
        p.drawLine(
            QPointF(centre.x() + std::sin(a) * rx * inner, centre.y() - std::cos(a) * ry * inner),
            QPointF(centre.x() + std::sin(a) * rx * 0.97, centre.y() - std::cos(a) * ry * 0.97));
    }
    p.setPen(QColor(230, 230, 230));
    p.setFont(demoFont(9, true));
    const QString numerals[] = {"12", "3", "6", "9"};
    // The numerals sit at 0.64 of the radius at 0, 90, 180 and 270 degrees, which is why the array
    // runs 12, 3, 6, 9. Each is centred in a 16 by 12 box.
    for (int i = 0; i < 4; ++i) {
        const double a = i * 90 * std::numbers::pi / 180;
        const QPointF at(centre.x() + std::sin(a) * rx * 0.64,
                         centre.y() - std::cos(a) * ry * 0.64);
        p.drawText(QRectF(at.x() - 8, at.y() - 6, 16, 12), Qt::AlignCenter, numerals[i]);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(centre, 2, 2);
    return dial;
}

// The layer order decides what covers what: sky and hills, then the train, then the roof, pillars
// and floor over it, then the track bed and rails, and the name board last.
QImage drawStationChooser() {
    QImage picture = blankPicture(428, 236, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, QRectF(0, 0, 428, 170), QColor(90, 150, 220), QColor(200, 226, 246));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 150, 120));
    p.drawEllipse(QPointF(80, 175), 160, 60);
    p.setBrush(QColor(90, 130, 104));
    p.drawEllipse(QPointF(340, 180), 190, 70);
    TrainLook look;
    look.cars = 3;
    // The train's rectangle runs from x -60 to 460, wider than the 428-pixel picture, so both of
    // its ends are cut off. Its doors are drawn open.
    drawTrainSide(p, QRectF(-60, 108, 520, 62), look, true);
    roofedPlatform(p, 428, 26, 16, 170, 30, 107);
    p.setBrush(QColor(70, 60, 54));
    p.drawRect(QRectF(0, 200, 428, 36));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(0, 214, 428, 3));
    p.drawRect(QRectF(0, 228, 428, 3));
    // The station name board under the roof.
    p.setBrush(QColor(248, 248, 244));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The board is 160 by 42 at (134, 48). The name fills its top 30 pixels, and the small line of
    // Latin letters goes in a 10-pixel band from y 82.
    p.drawRect(QRectF(134, 48, 160, 42));
    p.setBrush(QColor(40, 110, 200));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(134, 78, 160, 6));
    p.setPen(QColor(20, 20, 20));
    p.setFont(demoFont(22, true));
    p.drawText(QRectF(134, 48, 160, 30), Qt::AlignCenter, QStringLiteral("くおらる駅"));
    p.setFont(demoFont(9));
    p.drawText(QRectF(134, 82, 160, 10), Qt::AlignCenter, QStringLiteral("QUORRAL2"));
    return picture;
}

QImage drawEkibenChooser() {
    QImage picture = blankPicture(320, 240, Qt::white);
    QPainter p(&picture);
    // A red and white chequered tablecloth.
    for (int y = 0; y < 240; y += 20)
        for (int x = 0; x < 320; x += 20)
            p.fillRect(x, y, 20, 20,
                       ((x + y) / 20) % 2 ? QColor(200, 40, 44) : QColor(250, 246, 240));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A translucent black copy of the box, 8 pixels right and down, is painted first as its
    // shadow.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(58, 78, 214, 136), 18, 18);
    // The lunch box wrapped in green cloth, knotted on top.
    const QColor cloth(36, 128, 64);
    p.setBrush(cloth);
    p.drawRoundedRect(QRectF(50, 70, 214, 136), 18, 18);
    p.drawEllipse(QPointF(130, 64), 34, 18);
    p.drawEllipse(QPointF(186, 64), 34, 18);
    p.setBrush(cloth.darker(130));
    p.drawEllipse(QPointF(158, 70), 14, 12);
    // White scroll pattern on the cloth.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(50, 70, 214, 136), 18, 18);
    clip.addEllipse(QPointF(130, 64), 34, 18);
    clip.addEllipse(QPointF(186, 64), 34, 18);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(245, 245, 240), 2.2));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) {
            const QPointF c(40 + col * 34 + (row % 2) * 17, 48 + row * 30);
            QPainterPath spiral;
            spiral.moveTo(c);
            // Each scroll is a 30-step spiral whose angle and radius both grow by 0.42 per step,
            // ending about two turns out at radius 12.6. Odd rows shift 17 pixels, half the
            // 34-pixel column step.
            for (int step = 1; step <= 30; ++step) {
                const double a = step * 0.42;
                const double r = step * 0.42;
                spiral.lineTo(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            }
            p.drawPath(spiral);
        }
    p.restore();
    // Chopsticks beside the box.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 120, 60));
    p.save();
    // translate and then rotate turns the chopsticks 8 degrees about their top corner at (282,
    // 120). restore undoes both.
    p.translate(282, 120);
    p.rotate(8);
    p.drawRect(QRectF(0, 0, 6, 110));
    p.drawRect(QRectF(10, 0, 6, 110));
    p.restore();
    return picture;
}

QImage drawTrainMagazineChooser() {
    QImage picture = blankPicture(320, 240, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, QRectF(0, 0, 320, 180), QColor(70, 130, 210), QColor(210, 230, 246));
    TrainLook look;
    look.cars = 2;
    look.streamlined = true;
    look.body = QColor(246, 246, 248);
    look.stripe = QColor(20, 60, 170);
    look.window = QColor(40, 50, 70);
    look.doorsPerCar = 1;
    // The train is drawn before the platform, so the roof, pillars and floor cover it. Its
    // 560-pixel rectangle reaches well past the right edge.
    drawTrainSide(p, QRectF(20, 112, 560, 70), look, false);
    roofedPlatform(p, 320, 30, 14, 182, 26, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 54, 50));
    p.drawRect(QRectF(0, 208, 320, 32));
    p.setBrush(QColor(160, 160, 164));
    p.drawRect(QRectF(0, 222, 320, 3));
    return picture;
}

QImage drawTravelMagazineChooser() {
    QImage picture = blankPicture(300, 225, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, QRectF(0, 0, 300, 150), QColor(60, 120, 200), QColor(220, 234, 248));
    // The large mountain goes in first and the smaller one in front of it. The green ground then
    // covers both bases.
    snowMountain(p, QPointF(160, 22), 150, 130, QColor(96, 110, 140));
    snowMountain(p, QPointF(58, 70), 90, 130, QColor(110, 124, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 120, 70));
    p.drawRect(QRectF(0, 126, 300, 99));
    p.setBrush(QColor(80, 150, 200));
    p.drawRect(QRectF(0, 168, 300, 57)); // the river, seen through the arches
    // A stone bridge of three arches over the river.
    QPainterPath arches;
    // Three arch ellipses 100 pixels apart, centred at y 205 with a vertical radius of 46, so each
    // arch rises to y 159 inside the deck that runs from 140 to 225.
    for (int i = 0; i < 3; ++i)
        arches.addEllipse(QPointF(50 + i * 100, 205), 40, 46);
    QPainterPath deck;
    deck.addRect(QRectF(0, 140, 300, 85));
    // Subtracting the arches leaves stone only around them, so the river painted earlier shows
    // through the openings.
    const QPainterPath stone = deck.subtracted(arches);
    p.setBrush(QColor(168, 156, 140));
    p.drawPath(stone);
    p.setBrush(QColor(120, 110, 98));
    p.drawRect(QRectF(0, 136, 300, 6));
    // Clipping to the stone keeps the mortar lines, every 10 pixels from y 148, off the river. The
    // clip can stay set because nothing is drawn after it.
    p.setClipPath(stone);
    p.setPen(QPen(QColor(130, 120, 106), 1));
    for (int y = 148; y < 225; y += 10)
        p.drawLine(0, y, 300, y);
    return picture;
}

// An opaque 767 by 640 texture drawn entirely from the fixed random source, so it repeats only
// when the same number of draws came before it.
QImage drawPaper() {
    // Four grey tones: the ground, two kinds of fibre and dark specks.
    const QRgb tones[] = {qRgb(226, 226, 226), qRgb(214, 214, 214), qRgb(238, 238, 238),
                          qRgb(192, 192, 192)};
    QImage paper(767, 640, QImage::Format_RGB32);
    paper.fill(tones[0]);
    // The 2600 fibres alternate between the two fibre tones. Each one, 4 to 18 pixels long, moves
    // right one pixel per step, adds dx on every third step (dx -1 makes that step stand still)
    // and drops a row with a one-in-four chance. Clamping keeps it inside the picture.
    for (int fibre = 0; fibre < 2600; ++fibre) {
        const QRgb tone = tones[1 + fibre % 2];
        int x = randomBetween(0, 766);
        int y = randomBetween(0, 639);
        const int length = randomBetween(4, 18);
        const int dx = randomBetween(-1, 1);
        for (int i = 0; i < length; ++i) {
            paper.setPixel(x, y, tone);
            x = std::clamp(x + (i % 3 == 0 ? dx : 0) + 1, 0, 766);
            y = std::clamp(y + (randomBetween(0, 3) == 0 ? 1 : 0), 0, 639);
        }
    }
    // The specks come last, so they sit on top of the fibres.
    for (int speck = 0; speck < 900; ++speck)
        paper.setPixel(randomBetween(0, 766), randomBetween(0, 639), tones[3]);
    return paper;
}

QImage drawCredits() {
    QImage credits(620, 1399, QImage::Format_RGB32);
    credits.fill(Qt::black);
    QPainter p(&credits);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(236, 236, 236));
    p.setFont(demoFont(40, true));
    p.drawText(QRect(0, 40, 620, 60), Qt::AlignCenter, QStringLiteral("Quorral2"));
    p.setFont(demoFont(18));
    p.setPen(QColor(190, 190, 190));
    p.drawText(QRect(0, 100, 620, 30), Qt::AlignCenter, QStringLiteral("製作協力"));

    const char* roles[] = {"企画", "駅ファイル", "時刻表", "列車走行", "情景", "絵",
                           "音",   "時計",       "売店",   "製作協力", "試験", "製作"};
    const QString team = QStringLiteral("Quorral2 プロジェクト");
    int y = 200;
    // The twelve role rows start at y 200 and step 88 pixels, so the last one spans 1168 to 1208,
    // above the rule at 1290 and the closing line at 1310. Each row shows the same team text in
    // the right column.
    for (const char* role : roles) {
        p.setFont(demoFont(20, true));
        p.setPen(QColor(200, 200, 200));
        p.drawText(QRect(60, y, 220, 40), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(role));
        p.setFont(demoFont(20));
        p.setPen(QColor(244, 244, 244));
        p.drawText(QRect(300, y, 280, 40), Qt::AlignLeft | Qt::AlignVCenter, team);
        y += 88;
    }
    p.setPen(QColor(120, 120, 120));
    p.drawLine(160, 1290, 460, 1290);
    p.setFont(demoFont(22));
    p.setPen(QColor(226, 226, 226));
    p.drawText(QRect(0, 1310, 620, 40), Qt::AlignCenter,
               QStringLiteral("ご乗車ありがとうございました"));
    p.end();
    // Converting through 8-bit grey and back gives every pixel equal red, green and blue, while
    // keeping the RGB32 format that encodeBmp24 is given.
    return credits.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

void writeProgramResources(const std::filesystem::path& folder) {
    const QImage icon = drawIcon();
    const auto iconFile = folder / "icon.png";
    // The folder is created before the icon is saved, because QImage::save does not create
    // folders. writeBytes creates its own for the BMPs.
    std::filesystem::create_directories(folder);
    if (!icon.save(QString::fromStdString(iconFile.string()), "PNG"))
        throw Failure(iconFile.string() + ": cannot be written");
    // These initialisers run in order, so the pictures are drawn in this order, and the random
    // draws taken before drawPaper shape its texture. The icon alone is a PNG and keeps its
    // transparency, while the BMPs hold colours only.
    const std::pair<const char*, QImage> pictures[] = {
        {"clock_dial.bmp", drawClockDial()},
        {"station_chooser.bmp", drawStationChooser()},
        {"ekiben_chooser.bmp", drawEkibenChooser()},
        {"train_magazine_chooser.bmp", drawTrainMagazineChooser()},
        {"travel_magazine_chooser.bmp", drawTravelMagazineChooser()},
        {"paper.bmp", drawPaper()},
        {"credits.bmp", drawCredits()},
    };
    for (const auto& [name, picture] : pictures)
        writeBytes(folder / name, encodeBmp24(picture));
}
