#include "PlateformeQt.h"

#include "state/Ressources.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QSoundEffect>
#include <QTextDocument>
#include <QTime>
#include <QTimer>

PlateformeQt::PlateformeQt(const QString& cheminAppli)
    : cheminAppli_(cheminAppli)
    , hasard_(QRandomGenerator::securelySeeded())
{
}

PlateformeQt::~PlateformeQt() = default;

double PlateformeQt::aleatoire()
{
    return hasard_.generateDouble();
}

// The source is seeded once, at start; reseeding from the clock before each draw would
// only make draws made in the same instant equal.
void PlateformeQt::reinitialiserHasard() {}

double PlateformeQt::secondesDepuisMinuit()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QDateTime PlateformeQt::maintenant()
{
    return QDateTime::currentDateTime();
}

void PlateformeQt::attendre(int ms)
{
    const int duree = dureeReelle(ms);
    QEventLoop boucle;
    if (duree > 0) {
        QTimer::singleShot(duree, &boucle, &QEventLoop::quit);
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        boucle.processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void PlateformeQt::jouerSon(const QString& nom)
{
    const QString chemin = Ressources::cheminRessource(cheminAppli_, nom);
    if (!QFileInfo::exists(chemin)) {
        QApplication::beep();
        return;
    }
    // A new sound replaces the one playing.
    son_ = std::make_unique<QSoundEffect>();
    son_->setSource(QUrl::fromLocalFile(chemin));
    son_->play();
}

namespace {
QMessageBox::Icon iconeQt(Plateforme::Icone i)
{
    switch (i) {
    case Plateforme::Icone::Question: return QMessageBox::Question;
    case Plateforme::Icone::Information: return QMessageBox::Information;
    case Plateforme::Icone::Exclamation: return QMessageBox::Warning;
    case Plateforme::Icone::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox* boite(const QString& texte, const QString& titre, Plateforme::Icone icone)
{
    auto* b = new QMessageBox(iconeQt(icone), titre, texte, QMessageBox::NoButton,
                              QApplication::activeWindow());
    b->setTextFormat(Qt::PlainText);
    b->setAttribute(Qt::WA_DeleteOnClose, false);
    return b;
}
} // namespace

void PlateformeQt::afficherMessage(const QString& texte, const QString& titre, Icone icone)
{
    std::unique_ptr<QMessageBox> b(boite(texte, titre, icone));
    b->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    b->exec();
}

bool PlateformeQt::demanderOuiNon(const QString& texte, const QString& titre, Icone icone)
{
    std::unique_ptr<QMessageBox> b(boite(texte, titre, icone));
    QAbstractButton* oui = b->addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    b->addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    b->exec();
    return b->clickedButton() == oui;
}

void PlateformeQt::ouvrirAdresse(const QUrl& adresse)
{
    QDesktopServices::openUrl(adresse);
}

bool PlateformeQt::imprimerTexteSur(QPrinter& imprimante, const QString& texte)
{
    if (!imprimante.isValid())
        return false;
    QTextDocument document;
    document.setPlainText(texte);
    document.print(&imprimante);
    return true;
}

void PlateformeQt::imprimerTexte(const QString& texte)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimerTexteSur(imprimante, texte);
}

QSize PlateformeQt::tailleEcran()
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->size();
    return QSize(800, 600);
}

QString PlateformeQt::choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                                 const QString& filtre)
{
    const QString dossier =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titre,
                                        dossier + QLatin1Char('/') + nomPropose, filtre);
}
