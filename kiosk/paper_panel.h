#pragma once

#include <QWidget>

// A surface that shows the paper texture from its own top-left corner over its back colour.
class PaperPanel : public QWidget {
public:
    PaperPanel(const QColor& back, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
