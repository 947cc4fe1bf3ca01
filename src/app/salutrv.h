#pragma once

#include <QWidget>

struct Contexte;
class QLabel;
class ZoneCliquable;

// The credits window: who wrote the program and how to reach them.
class salutrv : public QWidget {
    Q_OBJECT
public:
    explicit salutrv(Contexte& ctx, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // "Ce programme a été écrit par" and the maker
    ZoneCliquable* Label3 = nullptr; // the mail address
    ZoneCliquable* picLogo = nullptr;
    ZoneCliquable* lblAnnees = nullptr;

Q_SIGNALS:
    // The logo or the years were clicked: back to the welcome window.
    void retour();

private:
    Contexte& ctx_;
};
