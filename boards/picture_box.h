#pragma once

#include "boards/board_layout.h"

#include <QWidget>

#include <vector>

// A picture box of the boards: a background, an optional border and line figures beneath
// its children. Children go into client(), the area inside the border, which clips them.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, const FrameLayout& layout, std::vector<LineFigure> lines = {});

    QWidget* client() const { return client_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border border_;
    std::uint32_t background_;
    std::vector<LineFigure> lines_;
    QWidget* client_;
};
