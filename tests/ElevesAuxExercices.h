#pragma once

// The pupils at the modal windows of a game played through the real windows: exercise 1
// answered from the question record (or "zzz" for a wrong answer), the correction table
// closed, and what each exercise asked noted.
#include "PartieDeTest.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "help/aide.h"

#include <QPointer>
#include <QTimer>

// What the pupil answered at one exercise, as the test saw it.
struct Vu {
    int joueur;
    QString infinitif;
    QString tapee;
    QString attendue;
    QString temps;
};

// The pupils at the modal windows: exercise 1 answered from the question record (or
// "zzz"), the correction table closed.
class Eleves : public QObject {
public:
    explicit Eleves(PartieDeTest& run) : run_(run) {
        connect(&minuteur_, &QTimer::timeout, this, &Eleves::regarder);
        minuteur_.start(2);
    }
    bool prochaineJuste = true;
    QList<Vu> vus;

private:
    void regarder() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || deja_.contains(w)) return;
        if (auto* e = qobject_cast<Exercice1*>(w)) {
            if (!e->isVisible()) return;
            deja_ << w;
            const QString tapee = prochaineJuste ? run_.q.reponseAttendue.trimmed()
                                                 : QStringLiteral("zzz");
            vus.append({run_.etat.joueurCourant, run_.q.infinitif, tapee,
                        run_.q.reponseAttendue.simplified(), run_.q.tempsDemande});
            e->ecrisVerbeTxt->setFocus();
            // Key by key, accented letters included, as a French keyboard sends them.
            for (QChar c : tapee)
                QTest::sendKeyEvent(QTest::Click, e->ecrisVerbeTxt, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            run_.p.secondes += 7.0;
            QTimer::singleShot(0, e, [e] { QTest::mouseClick(e->Command1, Qt::LeftButton); });
        } else if (auto* a = qobject_cast<aide*>(w)) {
            deja_ << w;
            QTimer::singleShot(0, a, [a] { a->Command1->click(); });
        }
    }
    PartieDeTest& run_;
    QTimer minuteur_;
    QList<QPointer<QWidget>> deja_;
};
