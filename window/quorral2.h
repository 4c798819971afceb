#pragma once

#include "window/main_loop_driver.h"
#include "window/station.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class AnalogClock;
class BoardsView;
class DigitalClock;
class QLineEdit;
class QPlainTextEdit;
class SceneView;

// The main window: header boxes, clocks, both boards, the scene view and the menus of one
// running station. Its load step is the start-up sequence; a station change runs it again
// in the same window.
class Quorral2 : public QMainWindow {
    Q_OBJECT
public:
    // `showChooser` brings the station chooser back for a station change.
    Quorral2(StationServices services, std::function<void()> showChooser);
    ~Quorral2() override;

    // Stops the running loop, runs the start-up sequence for `fileName`, shows the window
    // and starts a fresh loop. Throws Failure from the sequence.
    void loadStation(const std::filesystem::path& fileName);

    Station& station() { return station_; }
    MainLoopDriver& loopDriver() { return driver_; }
    QTimer& tmcTimer() { return tmc_; }
    const AnalogClock& analogClock() const { return *analog_; }
    const BoardsView& boardsView() const { return *boards_; }
    const SceneView& sceneView() const { return *sceneView_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader(QWidget* client);
    void buildMenus();
    void showHeaders();
    void showCalendarDate();
    void tmcTick();
    void runPass();

    Station station_;
    std::function<void()> showChooser_;
    MainLoopDriver driver_;
    QTimer tmc_;
    QWidget* client_ = nullptr;
    QLineEdit* text4_ = nullptr;
    std::array<QWidget*, 7> text5_{};
    QLabel* label2_ = nullptr;
    AnalogClock* analog_ = nullptr;
    DigitalClock* digital_ = nullptr;
    SceneView* sceneView_ = nullptr;
    std::unique_ptr<BoardsView> boards_;
    bool shownOnce_ = false;
};
