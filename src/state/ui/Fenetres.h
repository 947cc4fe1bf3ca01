#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class QLabel;
class Plateforme;

// Common window operations. Geometry is given in twips (15 twips to a logical pixel);
// colours in the &H00BBGGRR& form.
namespace Fenetres {
constexpr int twipsParPixel = 15;

// The display factor (1 is the design size, 1.5 is 150 %) every size of every window goes
// through: the twips below, the pixel sizes of pictures and the fonts. Windows built after
// a change take the new factor; an open window follows it with reechelonner().
double zoom();
void definirZoom(double facteur);
// Twips to pixels at the display factor, and back.
int enPixels(int twips);
int enTwips(int pixels);
// A size given in pixels at the design size (a picture of 64 pixels), at the display factor.
int pixels(int pixelsDeConception);
QSize pixels(QSize tailleDeConception);
// A font's point size at the display factor.
qreal points(qreal pointsDeConception);
// The factors offered, in percent, and the largest of them at which a window of the given
// design size (pixels) fits in the available area; 100 when none does.
inline constexpr int zooms[] = {100, 125, 150, 200};
int zoomAutomatique(QSize tailleDeConception, QSize disponible);
// Sizes again an open window and everything in it from one factor to another: geometry,
// fonts set on its widgets, and fixed sizes.
void reechelonner(QWidget* fenetre, double ancien, double nouveau);

// &H00BBGGRR& -> colour (the low byte is red).
QColor couleurBGR(quint32 bgr);

// Top-left corner (twips) of a window of the given size centred on the screen and
// 250 twips lower.
QPoint positionCentree(QSize ecranTwips, QSize fenetreTwips);
// The height a title bar takes above a window, which does not grow with the factor; counted
// for a window the window manager has not framed yet.
constexpr int hauteurBarreDeTitre = 32;
// The one place where windows are put on the screen. Places the window, title bar included,
// inside the part of the screen the desktop leaves free: centred and 250 twips lower, or
// with its top at hautTwips when one is given (the board, what opens under the correction
// table), moved back inside when that would leave the area. A window larger than the area
// at the display factor is made smaller: a resizable one when its layout allows, any other
// one keeps its content at full size in a scrolled area, never cut. Call it again after a
// window changes its size; it starts from the window's own size each time.
void centrerFenetre(QWidget* fenetre, Plateforme& plateforme, int hautTwips = -1);
// The scrolled area centrerFenetre put around a window's content taken away again, the
// content back in the window at its own size (the board does it before filling the screen).
void retirerDefilement(QWidget* fenetre);

// A window's caption as the window manager shows it: without outer blanks, which title bars
// would otherwise cut into "…étrages". Also makes sure the program draws with its readable
// style (every window passes here when it is built).
void legende(QWidget* fenetre, const QString& titre);
// The Tab key's way through a window put in reading order: line by line from the top, each
// line from the left, a group or frame read whole. Done for every window as it shows.
void ordonnerTabulation(QWidget* fenetre);

// Places and sizes a widget from twips.
void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur);
// Sets a fixed client size from twips.
void fixerTaille(QWidget* w, int largeur, int hauteur);

// A picture of the program folder by its program name ("de1.bmp"), drawn at the given
// size in pixels (its natural size when empty). A missing file gives a drawn stand-in.
QPixmap image(const QString& cheminAppli, const QString& nom, QSize taille = QSize());
// An SVG picture drawn at the given size (device-independent pixels) for a screen of that
// pixel density; a null image when the file cannot be read. Any thread may call it.
QImage dessinSvg(const QString& chemin, QSize taille, qreal densite);

// The Arial lettering of the windows (Liberation Sans on Linux, metric-compatible).
QFont arial(qreal points, bool gras = true);
// Text colour of a label, button or text box.
void colorerTexte(QWidget* w, const QColor& couleur);

// A label that shows outside text (names, answers) as plain text only. These three show
// it without the invisible marks that turn the direction of writing
// (NomJoueur::sansFormatage): a name kept from an older game cannot read backwards or turn
// the words around it.
void texteBrut(QLabel* label, const QString& texte);
// A tooltip that shows outside text exactly: Qt would read "<b>Li</b>" as markup, so the
// text is escaped inside a paragraph that keeps its blanks.
QString infoBulleBrute(const QString& texte);
// A menu or button caption that shows outside text exactly: '&' would mark a shortcut
// ("A & B" shown "A  B"), so it is doubled.
QString libelleBrut(const QString& texte);

// The screen check at start: screens of 640 pixels or less are refused.
bool ecranAccepte(int largeurPixels);
} // namespace Fenetres
