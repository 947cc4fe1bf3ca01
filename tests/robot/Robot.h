#pragma once

// A robot pupil that plays whole runs of the program through its real windows, on the
// scripted platform: a setup drawn at random (one or two players, every level, tenses,
// groups, families, exercises, both reuse modes, and now and then a choice that cannot be
// played and must be refused), then the game: the die, every kind of exercise answered
// right or wrong on purpose, the correction table, the help buttons, the error records,
// the menus at random moments, the victory, the leaderboard and Yes or No to another game.
// Every step is followed by a check of what must always hold; a run that breaks one, or
// that does not end within its bound of steps, fails with its seed.
#include "app/FluxEcrans.h"
#include "app/accueil.h"
#include "app/frmAbout.h"
#include "app/salutrv.h"
#include "board/De.h"
#include "board/tempolino.h"
#include "exercises/cadre/CadreExercice.h"
#include "help/Contexte.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "help/texteaide.h"
#include "help/Conjugueur.h"
#include "help/RechercheVerbe.h"
#include "engine/Catalogue.h"
#include "results/classement.h"
#include "results/classementTable.h"
#include "results/victoire.h"
#include "setup/ChoixFamilles.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <random>

// The scripted platform, which also tells when one of the program's pauses is running:
// the pupil's input is held back meanwhile.
class PlateformeRobot : public PlateformeScriptee {
public:
    int pausesEnCours = 0;
    void attendre(int ms) override {
        ++pausesEnCours;
        PlateformeScriptee::attendre(ms);
        --pausesEnCours;
    }
};

class Robot : public QObject {
public:
    // What a run did, and why it failed (empty when it did not).
    struct Bilan {
        quint64 graine = 0;
        QString echec;
        int pas = 0;
        int exercices = 0;
        int justes = 0;    // answers given right
        int fausses = 0;   // answers given wrong (or nothing)
        int refus = 0;     // impossible choices refused by the setup
        int victoires = 0;
        int parties = 0;   // boards opened
        std::array<int, 20> parGenre{};
    };

    // Steps a run may take before it counts as a hang.
    static constexpr int pasMax = 6000;

    explicit Robot(quint64 graine) : alea_(graine) { bilan_.graine = graine; }

    Bilan jouer() {
        {
            Partie partie;
            partie_ = &partie;
            PlateformeRobot& p = partie.p;
            p.reponseParDefaut = false;
            p.secondes = 8 * 3600 + entre(0, 10 * 3600);
            p.instant = QDateTime(QDate(2026, 12, 1).addDays(entre(0, 40)), QTime(9, 0));
            completerTirages();
            connect(&partie.flux, &FluxEcrans::fin, this, [this] { fin_ = true; });
            connect(&partie.flux, &FluxEcrans::partieLancee, this, [this] { ++bilan_.parties; });

            QTimer pas;
            connect(&pas, &QTimer::timeout, this, &Robot::unPas);
            pas.start(0);
            if (partie.flux.demarrer()) {
                QEventLoop boucle;
                boucle_ = &boucle;
                boucle.exec();
                boucle_ = nullptr;
            } else {
                echouer(QStringLiteral("écran refusé"));
            }
            pas.stop();
            if (bilan_.echec.isEmpty()) verifierClassements();
            fermerLesModales();
            partie_ = nullptr;
        }
        // Whatever the flow opened must be gone with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) || qobject_cast<tempolino*>(w) ||
                qobject_cast<accueil*>(w) || qobject_cast<salutrv*>(w))
                if (bilan_.echec.isEmpty())
                    bilan_.echec = QStringLiteral("fenêtre restée après la fin : ") +
                                   QString::fromLatin1(w->metaObject()->className());
        return bilan_;
    }

private:
    // One run of the program on a store of its own.
    struct Partie {
        QTemporaryDir dossier;
        EtatJeu etat;
        Question q;
        PlateformeRobot p;
        Magasin magasin;
        imprimerc erreurs{p};
        Contexte ctx{etat, q, p, magasin, erreurs};
        FluxEcrans flux{ctx};
        Partie() : magasin(dossier.filePath(QStringLiteral("zolma.ini"))) {
            etat.cheminAppli = QCoreApplication::applicationDirPath();
            p.facteurVitesse = 0;
        }
    };

    // An exercise being answered: what the robot gave, and the error record before.
    struct Suivi {
        QPointer<CadreExercice> fenetre;
        int genre = 0;
        int joueur = 1;
        bool donnee = false;
        bool juste = false;
        bool aideDemandee = false;
        bool crayon = false;
        qsizetype messages = 0;
        std::array<int, 3> longueurs{};
        QString description;
    };

    // --- chance ---
    double hasard() { return std::uniform_real_distribution<double>(0.0, 1.0)(alea_); }
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }
    bool piece(double p) { return hasard() < p; }
    // The clock of the scripted platform: time passes as the pupil plays, past midnight too.
    void avancerHorloge(double secondes) {
        double& s = partie_->p.secondes;
        s += secondes;
        if (s >= 86400) {
            s -= 86400;
            partie_->p.instant = partie_->p.instant.addDays(1);
        }
    }

    void completerTirages() {
        // The program's own draws come from the robot's seed too.
        auto& t = partie_->p.tirages;
        while (t.size() < 400)
            t.push_back(hasard());
    }

    // --- the run ---
    void echouer(const QString& pourquoi) {
        if (!bilan_.echec.isEmpty()) return;
        bilan_.echec = pourquoi;
        if (boucle_) boucle_->quit();
    }

    void fermerLesModales() {
        // A failed run leaves windows inside their own loops: each is closed so that the
        // loops unwind. Bounded: a window that refuses to go stops the attempt.
        for (int i = 0; i < 50; ++i) {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) break;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(0);
            else
                w->close();
            QCoreApplication::processEvents();
        }
    }

    void unPas() {
        if (!partie_ || enAction_ || partie_->p.pausesEnCours > 0) return;
        if (fin_ || !bilan_.echec.isEmpty()) {
            if (!QApplication::activeModalWidget() && boucle_) boucle_->quit();
            return;
        }
        if (++bilan_.pas > pasMax) {
            echouer(QStringLiteral("pas de fin après %1 pas").arg(pasMax));
            return;
        }
        completerTirages();
        avancerHorloge(hasard());
        verifierInvariants();
        if (!bilan_.echec.isEmpty()) return;
        agir();
    }

    // Runs an action from a fresh event: an action that opens a modal window runs that
    // window's loop, in which the robot keeps stepping.
    // The pupil's input is held back during the program's pauses (the die rolling): an
    // action waits for the pause to end, as a click would.
    void plusTard(std::function<void()> action) {
        enAction_ = true;
        QTimer::singleShot(0, this, [this, action] {
            if (partie_ && partie_->p.pausesEnCours > 0) return plusTard(action);
            enAction_ = false;
            action();
        });
    }

    void cliquer(QAbstractButton* b) {
        if (!b || !b->isVisible() || !b->isEnabled()) return;
        plusTard([b = QPointer<QAbstractButton>(b)] {
            if (b) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        });
    }

    // Types a text key by key, accented letters included, as a French keyboard sends them.
    static void taper(QWidget* w, const QString& texte) {
        for (QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void appuyer(QWidget* w) {
        plusTard([w = QPointer<QWidget>(w)] {
            if (!w) return;
            QTest::mousePress(w, Qt::LeftButton);
            QTest::mouseRelease(w, Qt::LeftButton);
        });
    }

    void declencher(QAction* a, std::optional<bool> oui = std::nullopt) {
        if (!a || !a->isEnabled()) return;
        plusTard([this, a = QPointer<QAction>(a), oui] {
            if (!a) return;
            if (oui) partie_->p.reponses = {*oui};
            a->trigger();
            partie_->p.reponses.clear();
        });
    }

    // --- what must always hold ---
    void verifierInvariants() {
        const EtatJeu& e = partie_->etat;
        for (int j = 1; j <= 2; ++j)
            if (e.caseJoueur[j] < 0 || e.caseJoueur[j] > 57)
                return echouer(QStringLiteral("pion %1 sur la case %2").arg(j).arg(e.caseJoueur[j]));
        if (e.nbJoueurs != 1 && e.nbJoueurs != 2)
            return echouer(QStringLiteral("%1 joueurs").arg(e.nbJoueurs));
        // While a board is up, the player to play is one of its players (leaving the
        // board sets a number past the last one, which every way back chooses again).
        tempolino* plateauOuvert = partie_->flux.fenetrePlateau();
        if (plateauOuvert && plateauOuvert->isVisible() &&
            (e.joueurCourant < 1 || e.joueurCourant > e.nbJoueurs))
            return echouer(QStringLiteral("au tour du joueur %1 sur %2")
                               .arg(e.joueurCourant)
                               .arg(e.nbJoueurs));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                return echouer(QStringLiteral("boîte de message sans réponse : ") +
                               static_cast<QMessageBox*>(w)->text());
        // One screen of the flow at a time (a modal window may stand over it).
        int ecrans = 0;
        QStringList noms;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (qobject_cast<tempolino*>(w) || qobject_cast<accueil*>(w) ||
                qobject_cast<salutrv*>(w) || qobject_cast<parametres*>(w) ||
                qobject_cast<Parametrage*>(w) || qobject_cast<choixtemps*>(w) ||
                qobject_cast<ChoixFamilles*>(w) || qobject_cast<param3*>(w) ||
                qobject_cast<choixExo*>(w)) {
                ++ecrans;
                noms << QString::fromLatin1(w->metaObject()->className());
            }
        }
        if (ecrans > 1)
            return echouer(QStringLiteral("plusieurs écrans ouverts : ") +
                           noms.join(QStringLiteral(", ")));
        if (ecrans == 0 && !QApplication::activeModalWidget())
            return echouer(QStringLiteral("plus aucune fenêtre"));
        // A right turn: the board shows whose turn it is.
        tempolino* t = partie_->flux.fenetrePlateau();
        if (t && t->isVisible() && e.nbJoueurs == 2 && !t->marcheEnCours() && !t->bondEnCours() &&
            !QApplication::activeModalWidget()) {
            const QString statut = t->Label2->text();
            const QString autre = e.nomJoueur(e.joueurCourant == 1 ? 2 : 1);
            if (statut.startsWith(QStringLiteral("C'est à   ")) &&
                !statut.startsWith(QStringLiteral("C'est à   ") + e.nomJoueur(e.joueurCourant)))
                return echouer(QStringLiteral("le plateau dit « %1 » au tour de %2 (l'autre : %3)")
                                   .arg(statut, e.nomJoueur(e.joueurCourant), autre));
        }
    }

    void verifierClassements() {
        for (int n = 1; n <= ClassementTable::nbNiveaux; ++n) {
            const ClassementTable t = ClassementTable::lire(partie_->magasin, n);
            int precedent = ClassementTable::pointsMax + 1;
            bool libre = false;
            for (const PlaceClassement& place : t.places) {
                if (place.libre()) {
                    libre = true;
                    continue;
                }
                if (libre || place.points > precedent)
                    return echouer(QStringLiteral("classement %1 mal rangé").arg(n));
                precedent = place.points;
            }
        }
    }

    int longueurRecord(int joueur) const {
        return int(partie_->erreurs.rtb(joueur)->toPlainText().size());
    }

    // --- acting on the window in front ---
    void agir() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* e = qobject_cast<CadreExercice*>(w)) return exercice(e);
        if (auto* a = qobject_cast<aide*>(w)) return cliquer(a->Command1);
        if (auto* t = qobject_cast<texteaide*>(w)) return cliquer(t->Command1);
        if (auto* c = qobject_cast<Conjugueur*>(w)) return conjugueur(c);
        if (auto* r = qobject_cast<imprimerc*>(w)) return recordErreurs(r);
        if (auto* v = qobject_cast<victoire*>(w)) {
            if (victoireVue_ != v) ++bilan_.victoires;
            victoireVue_ = v;
            return cliquer(v->Command1());
        }
        if (auto* c = qobject_cast<classement*>(w)) return tableauClassement(c);
        if (auto* f = qobject_cast<frmAbout*>(w)) return appuyer(f);
        if (auto* n = qobject_cast<parametres*>(w)) return noms(n);
        if (auto* n = qobject_cast<Parametrage*>(w)) return niveaux(n);
        if (auto* c = qobject_cast<choixtemps*>(w)) return temps(c);
        if (auto* f = qobject_cast<ChoixFamilles*>(w)) return familles(f);
        if (auto* p = qobject_cast<param3*>(w)) return pions(p);
        if (auto* c = qobject_cast<choixExo*>(w)) return exercices(c);
        if (w)
            return echouer(QStringLiteral("fenêtre inattendue : ") +
                           QString::fromLatin1(w->metaObject()->className()));
        FluxEcrans& flux = partie_->flux;
        if (tempolino* t = flux.fenetrePlateau(); t && t->isVisible()) return plateau(t);
        if (accueil* a = flux.fenetreAccueil(); a && a->isVisible()) {
            if (piece(0.1)) return appuyer(a->Picture1);
            return appuyer(a->Picture2);
        }
        if (salutrv* s = flux.fenetreCredits(); s && s->isVisible()) return appuyer(s->picLogo);
    }

    // The exercise: now and then the help first; then an answer, right or wrong on purpose,
    // sometimes nothing at all; then the pencil, and "Suite" under a correction.
    void exercice(CadreExercice* e) {
        if (suivi_.fenetre != e) commencerExercice(e);
        switch (e->etape()) {
        case CadreExercice::Etape::Question:
            if (suivi_.crayon) {
                // The pencil was pressed and the window still asks: it must have said why
                // (nothing answered), and then the right answer follows.
                suivi_.crayon = false;
                if (partie_->p.messages.size() == suivi_.messages)
                    return echouer(QStringLiteral("réponse ni jugée ni refusée, ") +
                                   suivi_.description);
                if (suivi_.juste)
                    return echouer(QStringLiteral("bonne réponse refusée, ") + suivi_.description);
                e->donnerReponse(e->reponseJuste());
                suivi_.juste = true;
                ++bilan_.justes;
                --bilan_.fausses;
                return crayon(e);
            }
            if (!suivi_.aideDemandee && piece(0.05)) {
                suivi_.aideDemandee = true;
                return cliquer(e->Command2);
            }
            if (!suivi_.donnee) donner(e);
            return crayon(e);
        case CadreExercice::Etape::Corrigee:
            return cliquer(e->Command2);
        default:
            return; // the thumbs-up closes the window by itself
        }
    }

    void crayon(CadreExercice* e) {
        suivi_.crayon = true;
        suivi_.messages = partie_->p.messages.size();
        cliquer(e->Command1);
    }

    void commencerExercice(CadreExercice* e) {
        suivi_ = Suivi{};
        suivi_.fenetre = e;
        suivi_.genre = e->genre().numero;
        suivi_.joueur = partie_->etat.joueurCourant;
        for (int j = 1; j <= 2; ++j)
            suivi_.longueurs[size_t(j)] = longueurRecord(j);
        ++bilan_.exercices;
        ++bilan_.parGenre[size_t(qBound(0, suivi_.genre, 19))];
        connect(e, &QDialog::finished, this, [this, e] { finExercice(e); });
    }

    void donner(CadreExercice* e) {
        const CadreExercice::Reponse juste = e->reponseJuste();
        const QStringList choix = e->choixProposes();
        CadreExercice::Reponse r;
        const double tirage = hasard();
        if (tirage < 0.7) {
            r = juste;
        } else if (tirage < 0.75) {
            r = {}; // nothing: the window asks for an answer, then a right one comes
        } else if (choix.isEmpty()) {
            static const QStringList fautes = {QStringLiteral("zzz"), QStringLiteral("<b>x</b>"),
                                               QStringLiteral("é-è ç"), QStringLiteral("'")};
            r.texte = piece(0.5) ? fautes.at(entre(0, int(fautes.size()) - 1))
                                 : juste.texte + QStringLiteral("x");
        } else {
            const int combien = entre(1, qMin(3, int(choix.size())));
            for (int i = 0; i < combien; ++i)
                r.choix << entre(0, int(choix.size()) - 1);
        }
        suivi_.description = QStringLiteral("exercice %1, %2 %3 %4, juste %5, donné %6")
                                 .arg(suivi_.genre)
                                 .arg(partie_->q.infinitif, partie_->q.tempsDemande,
                                      partie_->q.sujet, decrire(juste, choix), decrire(r, choix));
        avancerHorloge(entre(2, 40)); // the pupil thinks
        e->donnerReponse(r);
        suivi_.donnee = true;
        suivi_.juste = r == juste;
        if (suivi_.juste)
            ++bilan_.justes;
        else
            ++bilan_.fausses;
    }

    static QString decrire(const CadreExercice::Reponse& r, const QStringList& choix) {
        QStringList mots;
        for (int i : r.choix)
            mots << (i >= 0 && i < choix.size() ? choix.at(i) : QStringLiteral("?"));
        return r.texte + QLatin1Char('[') + mots.join(QLatin1Char('|')) + QLatin1Char(']');
    }

    void finExercice(CadreExercice* e) {
        if (suivi_.fenetre != e) return;
        const bool fausse = partie_->etat.reponseFausse != 0;
        const int apres = longueurRecord(suivi_.joueur);
        if (suivi_.donnee && suivi_.juste && fausse)
            return echouer(QStringLiteral("bonne réponse jugée fausse, ") + suivi_.description);
        if (fausse && apres <= suivi_.longueurs[size_t(suivi_.joueur)])
            return echouer(QStringLiteral("réponse fausse absente du relevé, ") +
                           suivi_.description);
        if (!fausse && apres != suivi_.longueurs[size_t(suivi_.joueur)])
            return echouer(QStringLiteral("relevé changé sans faute, ") + suivi_.description);
        for (int j = 1; j <= 2; ++j)
            if (j != suivi_.joueur && longueurRecord(j) != suivi_.longueurs[size_t(j)])
                return echouer(QStringLiteral("relevé de l'autre joueur changé, ") +
                               suivi_.description);
    }

    // The Conjugueur of the help menu: a verb of the game looked up, written without its
    // accents now and then, must show its tables; then the window is closed.
    void conjugueur(Conjugueur* c) {
        const QList<VerbeCatalogue>& verbes = Catalogue::tousLesVerbes();
        const VerbeCatalogue& v = verbes.at(entre(0, int(verbes.size()) - 1));
        QString texte = v.infinitif;
        if (piece(0.5)) texte = RechercheVerbe::plier(texte);
        c->verbeTxt->setText(texte);
        c->chercherBtn->click();
        if (!c->tables() || c->infinitifLb->text() != c->tables()->verbe.infinitif.toUpper() ||
            RechercheVerbe::plier(c->tables()->verbe.infinitif) != RechercheVerbe::plier(v.infinitif))
            return echouer(QStringLiteral("Conjugueur sans les tables de ") + v.infinitif);
        cliquer(c->fermerBtn);
    }

    void recordErreurs(imprimerc* r) {
        const double t = hasard();
        if (t < 0.15) return cliquer(r->Command1);
        if (t < 0.3) return cliquer(piece(0.5) ? r->Command5 : r->Command6);
        return cliquer(r->Command2);
    }

    void tableauClassement(classement* c) {
        if (piece(0.3)) return cliquer(c->Command1(entre(1, ClassementTable::nbNiveaux)));
        verifierClassements();
        // Another game, or not: asked as the leaderboard closes after a victory.
        rejouer_ = piece(0.3) && bilan_.parties < 3;
        plusTard([this, c = QPointer<classement>(c)] {
            if (!c) return;
            partie_->p.reponses = {rejouer_};
            QTest::mouseClick(c->Command2(), Qt::LeftButton, {}, QPoint(4, c->Command2()->height() / 2));
        });
    }

    // --- setup ---
    void noms(parametres* n) {
        static const QStringList prenoms = {
            QStringLiteral("zoe"),     QStringLiteral("Tom"),      QStringLiteral("alizé"),
            QStringLiteral("Mohamed"), QStringLiteral("jean-éric"), QStringLiteral("<b>Léa</b>"),
            QStringLiteral("  "),      QStringLiteral("Marie Anne"), QStringLiteral("ÉLODIE"),
            QStringLiteral("o'neil")};
        const int nb = piece(0.5) ? 2 : 1;
        plusTard([this, n = QPointer<parametres>(n), nb] {
            if (!n) return;
            QTest::mouseClick(n->Option1[size_t(nb)], Qt::LeftButton);
            for (int i = 0; i < nb; ++i) {
                n->Text1[size_t(i)]->clear();
                // Now and then no name: the window asks for one.
                if (!piece(0.05))
                    taper(n->Text1[size_t(i)], prenoms.at(entre(0, int(prenoms.size()) - 1)));
            }
            const qsizetype messages = partie_->p.messages.size();
            QTest::mouseClick(n->Command1, Qt::LeftButton);
            if (n && n->isVisible()) {
                if (partie_->p.messages.size() == messages)
                    echouer(QStringLiteral("noms ni acceptés ni refusés"));
                else
                    ++bilan_.refus;
            }
        });
    }

    void niveaux(Parametrage* n) {
        plusTard([this, n = QPointer<Parametrage>(n)] {
            if (!n) return;
            for (int i = 1; i <= 2; ++i) {
                n->Slider1[size_t(i)]->setValue(entre(1, 6));
                QRadioButton* o = (i == 1 ? n->Option1 : n->Option2)[size_t(entre(1, 2))];
                if (o && o->isVisible()) o->click();
            }
            // Both ways of reusing: "Comme la dernière fois" and "Par défaut".
            if (piece(0.3) && n->Check1->isVisible()) n->Check1->click();
            QTest::mouseClick(n->Command1, Qt::LeftButton);
        });
    }

    void temps(choixtemps* c) {
        plusTard([this, c = QPointer<choixtemps>(c)] {
            if (!c) return;
            // Refused before: the pupil picks the verbs of a ticked group, all of them.
            if (refusTemps_) {
                refusTemps_ = false;
                for (int g = 1; g <= 3; ++g) {
                    QPushButton* b = c->boutonGroupe(g);
                    if (c->boite(g - 1)->isChecked() && b && b->isEnabled()) {
                        toutChoisir_ = true;
                        QTest::mouseClick(b, Qt::LeftButton);
                        return;
                    }
                }
            }
            // Usually the window as it comes; otherwise boxes ticked at random, groups
            // included, and now and then no group at all, which must be refused.
            if (piece(0.4)) {
                for (int a = 0; a < 18; ++a) {
                    QCheckBox* b = c->boite(a);
                    if (b && b->isEnabled() && b->isVisible() && piece(0.3)) b->click();
                }
            }
            bool sansGroupe = false;
            if (piece(0.05)) {
                for (int g = 0; g < 3; ++g)
                    if (c->boite(g)->isChecked()) c->boite(g)->click();
                sansGroupe = true;
            }
            // The particular verbs of a group, now and then.
            if (!sansGroupe && piece(0.2)) {
                QPushButton* b = c->boutonGroupe(entre(1, 3));
                if (b && b->isVisible() && b->isEnabled()) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            }
            const qsizetype messages = partie_->p.messages.size();
            QTest::mouseClick(c->Command2, Qt::LeftButton);
            if (c && c->isVisible()) {
                if (partie_->p.messages.size() == messages)
                    return echouer(QStringLiteral("temps ni acceptés ni refusés"));
                ++bilan_.refus;
                refusTemps_ = true;
                // Refused: the groups back, so that the setup can go on.
                for (int g = 0; g < 3; ++g)
                    if (!c->boite(g)->isChecked()) c->boite(g)->click();
            } else if (sansGroupe) {
                echouer(QStringLiteral("aucun groupe accepté"));
            }
        });
    }

    void familles(ChoixFamilles* f) {
        plusTard([this, f = QPointer<ChoixFamilles>(f)] {
            if (!f) return;
            if (toutChoisir_) {
                toutChoisir_ = false;
                for (int k = 0; k < 104; ++k)
                    if (QCheckBox* b = f->boite(k); b && b->isEnabled() && !b->isChecked()) b->click();
                QTest::mouseClick(f->Retour, Qt::LeftButton);
                return;
            }
            const double t = hasard();
            if (t < 0.15 && f->ToutDeselectionner)
                f->ToutDeselectionner->click();
            else if (t < 0.3 && f->ToutSelectionner)
                f->ToutSelectionner->click();
            for (int k = 0; k < 104; ++k) {
                QCheckBox* b = f->boite(k);
                if (b && b->isVisible() && b->isEnabled() && piece(0.15)) b->click();
            }
            QTest::mouseClick(f->Retour, Qt::LeftButton);
        });
    }

    void pions(param3* p) {
        const EtatJeu& e = partie_->etat;
        if (piece(0.25)) {
            QPushButton* b = p->Command3[size_t(entre(0, e.nbJoueurs == 2 ? 1 : 0))];
            if (b && b->isVisible()) return cliquer(b);
        }
        plusTard([this, p = QPointer<param3>(p)] {
            if (!p) return;
            const qsizetype messages = partie_->p.messages.size();
            QTest::mousePress(p->Picture1, Qt::LeftButton);
            QTest::mouseRelease(p->Picture1, Qt::LeftButton);
            if (!p || !p->isVisible()) return;
            if (partie_->p.messages.size() == messages)
                return echouer(QStringLiteral("départ ni accepté ni refusé"));
            ++bilan_.refus;
            // Refused: the pupil chooses every exercise of the player named, or, with no
            // verb to draw from, closes the window and goes back to the tenses.
            const QString texte = partie_->p.messages.last().texte;
            const EtatJeu& etat = partie_->etat;
            if (texte.contains(QStringLiteral("exercice"))) {
                const int j = etat.nbJoueurs == 2 && texte.contains(etat.nomJoueur2 + QStringLiteral(" !")) ? 1 : 0;
                tousExercices_ = true;
                QTest::mouseClick(p->Command3[size_t(j)], Qt::LeftButton);
            } else {
                p->close();
            }
        });
    }

    void exercices(choixExo* c) {
        plusTard([this, c = QPointer<choixExo>(c)] {
            if (!c) return;
            if (tousExercices_) {
                tousExercices_ = false;
                c->Command2->click();
                QTest::mouseClick(c->Command1, Qt::LeftButton);
                return;
            }
            const double t = hasard();
            if (t < 0.3)
                c->Command2->click(); // all
            else if (t < 0.4)
                c->Command3->click(); // none: refused below
            for (QCheckBox* b : c->Check1)
                if (b->isEnabled() && b->isVisible() && piece(0.2)) b->click();
            bool aucun = true;
            for (QCheckBox* b : c->Check1)
                aucun = aucun && !(b->isEnabled() && b->isChecked());
            const qsizetype messages = partie_->p.messages.size();
            QTest::mouseClick(c->Command1, Qt::LeftButton);
            if (c && c->isVisible()) {
                if (partie_->p.messages.size() == messages)
                    return echouer(QStringLiteral("exercices ni acceptés ni refusés"));
                ++bilan_.refus;
                c->Command2->click();
                QTest::mouseClick(c->Command1, Qt::LeftButton);
            } else if (aucun) {
                echouer(QStringLiteral("aucun exercice accepté"));
            }
        });
    }

    // --- the board ---
    void plateau(tempolino* t) {
        if (t->marcheEnCours() || t->bondEnCours()) return;
        const double r = hasard();
        if (r < 0.9) return appuyer(t->Picture1);
        // After a few boards the run heads for its end: no more new games from the menus.
        const int menu = bilan_.parties < 4 ? entre(0, 11) : entre(3, 11);
        switch (menu) {
        case 0: return declencher(t->mnreco, piece(0.5));
        case 1: return declencher(t->mnnouv, piece(0.4));
        case 2: return declencher(t->mnpara, piece(0.4));
        case 3: return declencher(t->mnQ, piece(0.05));
        case 4:
        case 5: return declencher(t->mnj[size_t(entre(1, partie_->etat.nbJoueurs))]);
        case 6: return declencher(t->mnclass);
        case 7: return declencher(t->mnuHelpAbout);
        default: {
            QList<QAction*> aides;
            for (QAction* a : t->mnaide->findChildren<QAction*>())
                if (!a->menu() && !a->isSeparator()) aides << a;
            if (!aides.isEmpty()) return declencher(aides.at(entre(0, int(aides.size()) - 1)));
        }
        }
    }

    std::mt19937_64 alea_;
    Bilan bilan_;
    Partie* partie_ = nullptr;
    QEventLoop* boucle_ = nullptr;
    bool fin_ = false;
    bool enAction_ = false;
    bool rejouer_ = false;
    bool refusTemps_ = false;
    bool toutChoisir_ = false;
    bool tousExercices_ = false;
    QPointer<victoire> victoireVue_;
    Suivi suivi_;
};
