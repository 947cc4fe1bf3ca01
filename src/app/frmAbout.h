#pragma once

#include <QDialog>

struct Contexte;
class QLabel;
class QLineEdit;
class ZoneCliquable;

// The about box, opened from the board's menu; any click closes it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Contexte& ctx, QWidget* parent = nullptr);

    ZoneCliquable* sourire = nullptr;
    ZoneCliquable* lblTitle = nullptr;
    ZoneCliquable* lblVersion = nullptr;
    ZoneCliquable* lblDescription = nullptr;
    ZoneCliquable* lblJournal = nullptr;
    // The journal's path (JournalIncidents), as plain text the teacher can copy.
    QLineEdit* cheminJournal = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
