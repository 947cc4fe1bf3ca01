#include "PlateformeQt.h"

#include "state/Ressources.h"
#include "state/ui/LecteurSon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QLibrary>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTime>
#include <QTimer>

#ifdef TEMPOLINO_PAROLE
#include <QTextToSpeech>
#include <QVoice>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void PlateformeQt::emettreSon(const QString& nom)
{
    const QString chemin = Ressources::cheminRessource(cheminAppli_, nom);
    if (!QFileInfo::exists(chemin)) {
        QApplication::beep();
        return;
    }
    if (LecteurSon* lecteur = lecteurSon())
        lecteur->jouer(chemin);
}

void PlateformeQt::prechargerSon()
{
    lecteurSon();
}

LecteurSon* PlateformeQt::lecteurSon()
{
    if (!moduleSonCharge_) {
        moduleSonCharge_ = true;
        // The module stays loaded for the whole run; without it the game is silent.
        QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QLatin1String(moduleLecteurSon));
        if (auto creer = reinterpret_cast<CreerLecteurSon>(module.resolve(fabriqueLecteurSon)))
            son_.reset(creer());
    }
    return son_.get();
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
    // Title bars cut a caption's leading blanks into "…ttention !": the box shows it bare.
    auto* b = new QMessageBox(iconeQt(icone), titre.trimmed(), texte, QMessageBox::NoButton,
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

namespace {
// With no printer installed Qt falls back on a PDF file that has no name, and a native
// printer needs one: either way nothing would come out.
bool imprimantePrete(QPrinter& imprimante)
{
    if (!imprimante.isValid())
        return false;
    if (imprimante.outputFormat() == QPrinter::PdfFormat) {
        QFile essai(imprimante.outputFileName());
        return !imprimante.outputFileName().isEmpty() && essai.open(QIODevice::WriteOnly);
    }
    return !imprimante.printerName().isEmpty();
}
} // namespace

bool PlateformeQt::imprimerPagesSur(QPrinter& imprimante, const DessinPages& dessiner)
{
    if (!imprimantePrete(imprimante) || !dessiner)
        return false;
    return dessiner(imprimante) && imprimante.printerState() != QPrinter::Error;
}

bool PlateformeQt::imprimerPages(const DessinPages& dessiner)
{
    QPrinter imprimante(QPrinter::HighResolution);
    return imprimerPagesSur(imprimante, dessiner);
}

bool PlateformeQt::imprimerTexteSur(QPrinter& imprimante, const QString& texte)
{
    if (!imprimantePrete(imprimante))
        return false;
    QTextDocument document;
    document.setPlainText(texte);
    document.print(&imprimante);
    return imprimante.printerState() != QPrinter::Error;
}

bool PlateformeQt::imprimerTexte(const QString& texte)
{
    QPrinter imprimante(QPrinter::HighResolution);
    return imprimerTexteSur(imprimante, texte);
}

QSize PlateformeQt::zoneDisponible()
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->availableGeometry().size();
    return QSize(800, 600);
}

QTextToSpeech* PlateformeQt::parole()
{
#ifdef TEMPOLINO_PAROLE
    if (!paroleEssayee_) {
        paroleEssayee_ = true;
        // No engine, or no French voice in it: the program goes without reading aloud.
        if (QTextToSpeech::availableEngines().isEmpty())
            return nullptr;
        auto moteur = std::make_unique<QTextToSpeech>();
        if (moteur->state() == QTextToSpeech::Error)
            return nullptr;
        // French of France first, any French otherwise.
        QLocale choisi(QLocale::C);
        for (const QLocale& l : moteur->availableLocales())
            if (l.language() == QLocale::French &&
                (choisi.language() != QLocale::French || l.territory() == QLocale::France))
                choisi = l;
        if (choisi.language() != QLocale::French)
            return nullptr;
        moteur->setLocale(choisi);
        if (moteur->locale().language() != QLocale::French || moteur->availableVoices().isEmpty())
            return nullptr;
        // A little slower than the engine's usual pace: the listeners are six to ten.
        moteur->setRate(-0.15);
        QObject::connect(moteur.get(), &QTextToSpeech::stateChanged, moteur.get(),
                         [this](QTextToSpeech::State etat) {
                             if (etat == QTextToSpeech::Ready && !aDire_.isEmpty())
                                 pause_->start();
                         });
        pause_ = std::make_unique<QTimer>();
        pause_->setSingleShot(true);
        pause_->setInterval(450);
        QObject::connect(pause_.get(), &QTimer::timeout, pause_.get(), [this] { direSuivant(); });
        parole_ = std::move(moteur);
    }
    return static_cast<QTextToSpeech*>(parole_.get());
#else
    return nullptr;
#endif
}

bool PlateformeQt::voixFrancaise()
{
    if (!voixVerifiee_) {
        voixVerifiee_ = true;
        const bool dejaFait = paroleEssayee_;
        voixFrancaise_ = parole() != nullptr;
        // The engine lists every voice of every language it has (some 13 000 with
        // speech-dispatcher, 3 MB kept for the whole game): it is made again when a text is
        // first read aloud, not kept for a question.
        if (voixFrancaise_ && !dejaFait) {
            pause_.reset();
            parole_.reset();
            paroleEssayee_ = false;
#ifdef __GLIBC__
            // Thousands of small blocks just freed: give their pages back to the system now.
            malloc_trim(0);
#endif
        }
    }
    return voixFrancaise_;
}

void PlateformeQt::direSuivant()
{
#ifdef TEMPOLINO_PAROLE
    if (!parole_ || aDire_.isEmpty())
        return;
    static_cast<QTextToSpeech*>(parole_.get())->say(aDire_.takeFirst());
#endif
}

void PlateformeQt::lireAVoixHaute(const QStringList& morceaux)
{
#ifdef TEMPOLINO_PAROLE
    if (!parole())
        return;
    aDire_.clear();
    parole()->stop();
    pause_->stop();
    for (const QString& m : morceaux)
        if (!m.trimmed().isEmpty())
            aDire_ << m.trimmed();
    direSuivant();
#else
    (void)morceaux;
#endif
}

void PlateformeQt::arreterLecture()
{
#ifdef TEMPOLINO_PAROLE
    aDire_.clear();
    if (pause_)
        pause_->stop();
    if (parole_)
        static_cast<QTextToSpeech*>(parole_.get())->stop();
#endif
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
    // A home without a Documents folder gets the file in the home folder itself, rather
    // than wherever the program was started from.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(dossier).isDir()) dossier = QDir::homePath();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titre,
                                        QDir(dossier).filePath(nomPropose), filtre);
}
