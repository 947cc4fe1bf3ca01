#pragma once

#include <QLabel>

// The die of the board: a picture the pupil clicks, or presses Enter on, to start a
// turn. Any other key does nothing.
class De : public QLabel {
    Q_OBJECT
public:
    explicit De(QWidget* parent = nullptr);

Q_SIGNALS:
    void lance();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // With the keyboard, the die shows it has it: the program's focus frame around it.
    void paintEvent(QPaintEvent* e) override;
};
