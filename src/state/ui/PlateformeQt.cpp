/*
 * Supplies the game's platform services with Qt: random draws, clock, waits, sounds, message
 * boxes, printing, screen sizes, file and text dialogs, reading aloud and screen-reader
 * announcements. Two parts are made only when first needed and then kept. The sound player comes
 * from a module loaded once by lecteurSon. The reader lecture_ is built by lecture(), which at
 * once asks it to check for a French voice. That answer arrives later through voixConnue and
 * direVoix, so voixFrancaise and quandVoixConnue may run before it is known.
 */
#include "PlateformeQt.h"

#include "state/Ressources.h"
#include "state/ui/LecteurSon.h"
#include "state/ui/LectureAVoixHaute.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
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

// hasard_ is seeded once from the system's secure source, and every draw of aleatoire comes from
// that one sequence.
PlateformeQt::PlateformeQt(const QString& cheminAppli)
    : cheminAppli_(cheminAppli)
    , hasard_(QRandomGenerator::securelySeeded())
{
}

PlateformeQt::~PlateformeQt() = default;

// A value in [0, 1).
double PlateformeQt::aleatoire()
{
    return hasard_.generateDouble();
}

// The source is seeded once, at start; reseeding from the clock before each draw would
// only make draws made in the same instant equal.
void PlateformeQt::reinitialiserHasard() {}

// Milliseconds since midnight in seconds: 13:00:00.500 gives 46800.5.
double PlateformeQt::secondesDepuisMinuit()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QDateTime PlateformeQt::maintenant()
{
    return QDateTime::currentDateTime();
}

// Keeps timers, painting and other events running while it waits, but user input is not handled
// during the wait. A duration that dureeReelle turns into zero or less only handles the events
// already pending and returns. The timer is a child of the loop, so it cannot fire on a loop
// already gone.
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

// A missing file beeps. When the player module could not be loaded the call is silent.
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

// Loads the module now, so the first sound does not wait for it.
void PlateformeQt::prechargerSon()
{
    lecteurSon();
}

// moduleSonCharge_ is raised before the attempt, so a module that is missing or lacks its entry
// point is tried only once, and every later call returns null. The QLibrary object going out of
// scope does not unload the module. QLibrary adds the platform's extension to the name.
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
// Aucune, and any value not listed, give a box without icon.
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

// The text is shown as plain text, so markup in it is not read. The box is not deleted when it
// closes: the caller owns it and reads clickedButton after exec. Its parent is the active window,
// or none when no window is active.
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

// True only when Oui was clicked. Closing the box any other way gives false.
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

// False without a ready printer or without a drawing function. Otherwise the result is true only
// when the drawing reports success and the printer is not left in its error state.
bool PlateformeQt::imprimerPagesSur(QPrinter& imprimante, const DessinPages& dessiner)
{
    if (!imprimantePrete(imprimante) || !dessiner)
        return false;
    return dessiner(imprimante) && imprimante.printerState() != QPrinter::Error;
}

// The default printer at high resolution, with no print dialog shown.
bool PlateformeQt::imprimerPages(const DessinPages& dessiner)
{
    QPrinter imprimante(QPrinter::HighResolution);
    return imprimerPagesSur(imprimante, dessiner);
}

bool PlateformeQt::imprimerTexteSur(QPrinter& imprimante, const QString& texte)
{
    if (!imprimantePrete(imprimante))
        return false;
    // The text is set as plain text, so no markup is read.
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

// 800 × 600 when no screen is known; 735 and 890 fall back the same way.
QSize PlateformeQt::zoneDisponible()
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->availableGeometry().size();
    return QSize(800, 600);
}

QRect PlateformeQt::rectangleDisponible()
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->availableGeometry();
    return QRect(0, 0, 800, 600);
}

#ifdef TEMPOLINO_PAROLE
namespace {
// Qt's speech engine, set to a French voice.
class MoteurParoleQt final : public MoteurParole {
public:
    // A text goes through three steps: sent (Envoye), heard starting when Speaking arrives
    // (Entendu), then ended when Ready arrives, which sends fini. Take dire("A"), arreter,
    // dire("B"): a late Ready for A finds the step at Envoye and is ignored. An error drops the
    // text without sending fini.
    explicit MoteurParoleQt(std::unique_ptr<QTextToSpeech> parole) : parole_(std::move(parole))
    {
        connect(parole_.get(), &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State etat) {
                    if (etat == QTextToSpeech::Speaking && etape_ == Etape::Envoye)
                        etape_ = Etape::Entendu;
                    else if (etat == QTextToSpeech::Ready && etape_ == Etape::Entendu) {
                        etape_ = Etape::Rien;
                        Q_EMIT fini();
                    } else if (etat == QTextToSpeech::Error)
                        etape_ = Etape::Rien;
                });
    }

    void dire(const QString& texte) override
    {
        etape_ = Etape::Envoye;
        parole_->say(texte);
    }

    void arreter() override
    {
        etape_ = Etape::Rien;
        parole_->stop();
    }

private:
    // A text sent, then heard starting: only the end of that text is its end, not the end
    // of a text stopped just before, which the speech service may report a little later.
    enum class Etape { Rien, Envoye, Entendu };
    Etape etape_ = Etape::Rien;
    std::unique_ptr<QTextToSpeech> parole_;
};

// Qt's engine with a French voice (French of France first, any French otherwise), or null.
std::unique_ptr<MoteurParole> moteurFrancais()
{
    // Null when Qt has no engine, the engine starts in error, no French locale is offered, the
    // locale does not hold, or no voice remains.
    if (QTextToSpeech::availableEngines().isEmpty())
        return nullptr;
    auto parole = std::make_unique<QTextToSpeech>();
    if (parole->state() == QTextToSpeech::Error)
        return nullptr;
    // A France locale replaces any French one found before it; another French locale replaces only
    // a non-French choice. Offered fr_BE, fr_FR, fr_CA, the choice goes fr_BE, then fr_FR, and
    // stays there.
    QLocale choisi(QLocale::C);
    for (const QLocale& l : parole->availableLocales())
        if (l.language() == QLocale::French &&
            (choisi.language() != QLocale::French || l.territory() == QLocale::France))
            choisi = l;
    if (choisi.language() != QLocale::French)
        return nullptr;
    parole->setLocale(choisi);
    if (parole->locale().language() != QLocale::French || parole->availableVoices().isEmpty())
        return nullptr;
    // A little slower than the engine's usual pace: the listeners are six to ten.
    parole->setRate(-0.15);
    return std::make_unique<MoteurParoleQt>(std::move(parole));
}
} // namespace
#endif

// The answer's connection has the reader itself as its context, so it goes when the reader goes.
// Without TEMPOLINO_PAROLE the factory always gives null, and the check answers that no French
// voice can speak.
LectureAVoixHaute& PlateformeQt::lecture()
{
    if (!lecture_) {
#ifdef TEMPOLINO_PAROLE
        lecture_ = std::make_unique<LectureAVoixHaute>(&moteurFrancais);
#else
        lecture_ = std::make_unique<LectureAVoixHaute>(
            []() -> std::unique_ptr<MoteurParole> { return nullptr; });
#endif
        QObject::connect(lecture_.get(), &LectureAVoixHaute::voixConnue, lecture_.get(),
                         [this](bool francaise) { direVoix(francaise); });
        lecture_->verifier();
    }
    return *lecture_;
}

void PlateformeQt::chercherVoix()
{
    lecture();
}

bool PlateformeQt::voixFrancaise()
{
    return lecture().voix() == LectureAVoixHaute::Voix::Francaise;
}

// A known answer calls suite at once; an unknown one goes to attendreVoix with garde.
void PlateformeQt::quandVoixConnue(QObject* garde, std::function<void(bool)> suite)
{
    const LectureAVoixHaute::Voix voix = lecture().voix();
    if (voix != LectureAVoixHaute::Voix::Inconnue)
        suite(voix == LectureAVoixHaute::Voix::Francaise);
    else
        attendreVoix(garde, std::move(suite));
}

void PlateformeQt::preparerLecture()
{
    lecture().preparer();
}

void PlateformeQt::lireAVoixHaute(const QStringList& morceaux)
{
    lecture().lire(morceaux);
}

// No reader is built only to be stopped.
void PlateformeQt::arreterLecture()
{
    if (lecture_)
        lecture_->arreter();
}

// The label is found among the window's direct children by its object name, so each window gets
// one label and reuses it. It is 1 × 1 pixel, lowered, lets mouse events through and draws its
// text transparent. Text and accessible name are both set, but the events are sent only while an
// accessibility client is active.
void PlateformeQt::annoncer(const QString& texte)
{
    // Qt 6.4 has no announcement of its own: the text goes into a label of the active
    // window that takes no room, and the desktop's accessibility bus is told that the
    // label's name changed and that it alerts, which screen readers speak at once.
    QWidget* fenetre = QApplication::activeModalWidget();
    if (!fenetre)
        fenetre = QApplication::activeWindow();
    if (!fenetre)
        return;
    auto* etiquette = fenetre->findChild<QLabel*>(QStringLiteral("tempolino_annonce"),
                                                  Qt::FindDirectChildrenOnly);
    if (!etiquette) {
        etiquette = new QLabel(fenetre);
        etiquette->setObjectName(QStringLiteral("tempolino_annonce"));
        etiquette->setGeometry(0, 0, 1, 1);
        etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette invisible = etiquette->palette();
        invisible.setColor(QPalette::WindowText, Qt::transparent);
        etiquette->setPalette(invisible);
        etiquette->show();
        etiquette->lower();
    }
    etiquette->setText(texte);
    etiquette->setAccessibleName(texte);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent nom(etiquette, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    QAccessibleEvent alerte(etiquette, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerte);
}

QSize PlateformeQt::tailleEcran()
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->size();
    return QSize(800, 600);
}

// The Documents folder, or the home folder when there is none.
QString PlateformeQt::choisirFichierAOuvrir(const QString& titre, const QString& filtre)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(dossier).isDir()) dossier = QDir::homePath();
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titre, dossier, filtre);
}

// Cancelling gives no value. Accepting an empty field gives an empty string. secret hides the
// typed characters.
std::optional<QString> PlateformeQt::demanderTexte(const QString& question, const QString& titre,
                                                   const QString& valeur, bool secret)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(QApplication::activeWindow(), titre, question,
                                                secret ? QLineEdit::Password : QLineEdit::Normal,
                                                valeur, &ok);
    if (!ok) return std::nullopt;
    return texte;
}

QString PlateformeQt::choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                                 const QString& filtre)
{
    // A home without a Documents folder gets the file in the home folder itself, rather
    // than wherever the program was started from.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed name is joined to that folder, so the dialog opens there with the name already
    // filled in.
    if (!QFileInfo(dossier).isDir()) dossier = QDir::homePath();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titre,
                                        QDir(dossier).filePath(nomPropose), filtre);
}
