/*
 * Holds the board's fixed tables and the rules worked out from them: where each square's pawn
 * picture stands, the hop into each square walking forward or back, the eight jump and fall
 * squares, and how a die picture becomes a throw. All functions are static and share only these
 * constant tables. A move is walked by `pas`, which advances a `Marche` one square and turns it
 * back at square 57 when the throw overshoots. `deplacement` repeats `pas` while `enCours` holds,
 * records each hop, and then adds the effect of the square it stops on. `sons` and
 * `annonceDeplacement` turn a finished move into its sounds and its screen-reader sentence.
 */
#include "plateau.h"

namespace {
using D = Plateau::Direction;

// One row per square: the hop into it walking forward, the hop into it walking back
// from the finish, and where the pawn's picture stands on it (left, top in twips).
struct LigneCase {
    int numero;
    D avant;
    int coordAvant;
    D arriere;
    int coordArriere;
    int gauche;
    int haut;
};

// `ligne` indexes this table by square number, so row c must describe square c. The static_assert
// below checks only the row count, not this order.
constexpr LigneCase cases[] = {
    {0, D::Haut, 3120, D::Haut, 3120, 4545, 3120}, // the start: no hop enters it
    {1, D::Haut, 2040, D::Haut, 2040, 4560, 2040},
    {2, D::Haut, 1185, D::Haut, 1185, 4560, 1185},
    {3, D::Gauche, 3705, D::Gauche, 3705, 3705, 1185},
    {4, D::Gauche, 2865, D::Gauche, 2865, 2865, 1185},
    {5, D::Haut, 285, D::Haut, 285, 2865, 285},
    {6, D::Gauche, 1980, D::Gauche, 1980, 1980, 285},
    {7, D::Gauche, 1110, D::Gauche, 1110, 1110, 285},
    {8, D::Gauche, 230, D::Gauche, 230, 230, 285},
    {9, D::Bas, 1125, D::Bas, 1125, 230, 1125},
    {10, D::Bas, 2010, D::Bas, 2010, 230, 2010},
    {11, D::Droite, 1080, D::Droite, 1080, 1080, 2010},
    {12, D::Bas, 2865, D::Bas, 2865, 1080, 2865},
    {13, D::Droite, 1950, D::Droite, 1950, 1950, 2865},
    {14, D::Droite, 2850, D::Droite, 2850, 2850, 2865},
    {15, D::Bas, 3760, D::Bas, 3760, 2850, 3760},
    {16, D::Bas, 4665, D::Bas, 4665, 2850, 4665},
    {17, D::Bas, 5550, D::Bas, 5550, 2850, 5550},
    {18, D::Gauche, 1995, D::Gauche, 1995, 1995, 5550},
    {19, D::Gauche, 1125, D::Gauche, 1125, 1125, 5550},
    {20, D::Gauche, 230, D::Gauche, 230, 230, 5550},
    {21, D::Bas, 6390, D::Bas, 6390, 230, 6390},
    {22, D::Bas, 7260, D::Bas, 7260, 230, 7260},
    {23, D::Droite, 1095, D::Droite, 1095, 1095, 7260},
    {24, D::Droite, 1995, D::Droite, 1995, 1995, 7260},
    {25, D::Droite, 2955, D::Droite, 2955, 2955, 7260},
    {26, D::Droite, 3855, D::Droite, 3855, 3855, 7260},
    {27, D::Droite, 4755, D::Droite, 4755, 4755, 7260},
    {28, D::Haut, 6360, D::Haut, 6360, 4755, 6360},
    {29, D::Droite, 5625, D::Droite, 5625, 5625, 6360},
    {30, D::Droite, 6525, D::Droite, 6525, 6525, 6360},
    {31, D::Bas, 7245, D::Bas, 7245, 6525, 7245},
    {32, D::Droite, 7425, D::Droite, 7425, 7425, 7245},
    {33, D::Droite, 8355, D::Droite, 8355, 8355, 7245},
    {34, D::Droite, 9285, D::Droite, 9285, 9285, 7245},
    {35, D::Droite, 10230, D::Droite, 10230, 10230, 7245},
    {36, D::Droite, 11145, D::Droite, 11145, 11145, 7245},
    {37, D::Haut, 6330, D::Haut, 6330, 11145, 6330},
    {38, D::Haut, 5475, D::Haut, 5475, 11145, 5475},
    {39, D::Gauche, 10200, D::Gauche, 10200, 10200, 5475},
    {40, D::Gauche, 9330, D::Gauche, 9330, 9330, 5475},
    {41, D::Gauche, 8440, D::Gauche, 8440, 8440, 5475},
    {42, D::Haut, 4590, D::Haut, 4590, 8440, 4590},
    {43, D::Haut, 3705, D::Haut, 3705, 8440, 3705},
    {44, D::Haut, 2865, D::Haut, 2865, 8440, 2865},
    {45, D::Droite, 9270, D::Droite, 9270, 9270, 2865},
    {46, D::Droite, 10215, D::Droite, 10215, 10215, 2865},
    {47, D::Haut, 1980, D::Haut, 1980, 10215, 1980},
    {48, D::Droite, 11130, D::Droite, 11130, 11130, 1980},
    {49, D::Haut, 1080, D::Haut, 1080, 11130, 1080},
    {50, D::Haut, 210, D::Haut, 210, 11130, 210},
    {51, D::Gauche, 10245, D::Droite, 10245, 10245, 210},
    {52, D::Gauche, 9300, D::Droite, 9300, 9300, 210},
    {53, D::Gauche, 8325, D::Haut, 210, 8325, 210},
    {54, D::Bas, 1185, D::Droite, 8325, 8325, 1185},
    {55, D::Gauche, 7395, D::Droite, 7395, 7395, 1185},
    {56, D::Gauche, 6450, D::Haut, 1185, 6450, 1185},
    {57, D::Bas, 2025, D::Bas, 2025, 6450, 2025},
};
// The table holds exactly 58 rows: the start plus squares 1 to 57.
static_assert(std::size(cases) == Plateau::nbPositions);

using G = Plateau::Genre;
// Each row lists the square, its kind, the destination, the pawn's place there, the hole's place
// (falls only) and the picture letter (jumps only). Every jump leads four squares on (6→10, 18→22,
// 30→34, 42→46) and every fall four back (12→8, 24→20, 36→32, 48→44). Each arrival place equals
// the destination's left and top in `cases`.
constexpr Plateau::CaseSpeciale speciales[] = {
    {6, G::Bond, 10, 230, 2010, 0, 0, 'e'},    {12, G::Chute, 8, 230, 285, 1080, 2865, 0},
    {18, G::Bond, 22, 230, 7260, 0, 0, 'e'},   {24, G::Chute, 20, 230, 5550, 1995, 7260, 0},
    {30, G::Bond, 34, 9285, 7245, 0, 0, 'd'},  {36, G::Chute, 32, 7425, 7245, 11145, 7245, 0},
    {42, G::Bond, 46, 10215, 2865, 0, 0, 'd'}, {48, G::Chute, 44, 8440, 2865, 11130, 1980, 0},
};

// The throw given by each even picture of the die: picture 2, 4, ... 12.
constexpr int lancerDeImagePaire[] = {4, 2, 3, 6, 1, 5};

// A square outside 0..57 reads the start's row, so `position` and `saut` never index past the
// table. For example, `ligne(-1)` and `ligne(58)` both give row 0.
const LigneCase& ligne(int c) {
    if (c < 0 || c >= Plateau::nbPositions) c = 0;
    return cases[c];
}
} // namespace

QPoint Plateau::position(int c) {
    const LigneCase& l = ligne(c);
    return {l.gauche, l.haut};
}

// Any player count other than 2 gives the single start place, the same point as `position(0)`.
// With two players, player 2 stands to the right and any other player number to the left.
QPoint Plateau::depart(int joueur, int nbJoueurs) {
    if (nbJoueurs != 2) return {4545, 3120};
    return joueur == 2 ? QPoint(4785, 3120) : QPoint(4260, 3120);
}

// A negative `sens` reads the walking-back columns. Zero or positive reads the forward ones.
Plateau::Saut Plateau::saut(int c, int sens) {
    const LigneCase& l = ligne(c);
    if (sens < 0) return {l.arriere, l.coordArriere};
    return {l.avant, l.coordAvant};
}

// This is a linear search over the eight rows. The pointer returned points into the static table,
// so it stays valid for the whole run.
const Plateau::CaseSpeciale* Plateau::caseSpeciale(int c) {
    for (const CaseSpeciale& s : speciales)
        if (s.numero == c) return &s;
    return nullptr;
}

Plateau::Genre Plateau::genre(int c) {
    const CaseSpeciale* s = caseSpeciale(c);
    return s ? s->genre : Genre::Normale;
}

QList<Plateau::CaseSpeciale> Plateau::casesSpeciales() {
    return QList<CaseSpeciale>(std::begin(speciales), std::end(speciales));
}

QString Plateau::nomBond(char tete, int joueur) {
    // For example, `nomBond('e', 1)` gives "etb". Any player other than 1 gets the "tv" ending.
    return QString(QLatin1Char(tete)) + (joueur == 1 ? QStringLiteral("tb") : QStringLiteral("tv"));
}

// A picture outside 1..12 counts as 1 and so becomes 2. An odd picture moves up one, so 11 gives
// 12, while an even picture stays as it is.
int Plateau::imageFinale(int image) {
    if (image < 1 || image > nbImagesDe) image = 1;
    return image % 2 == 1 ? image + 1 : image;
}

// `imageFinale` always gives an even 2..12, so the index runs 0..5. For example, picture 7 → 8 →
// index 3 → throw 6.
int Plateau::lancer(int image) {
    return lancerDeImagePaire[imageFinale(image) / 2 - 1];
}

QString Plateau::sonPas(int joueur) {
    return joueur == 2 ? QStringLiteral("frog.wav") : QStringLiteral("boing.wav");
}

// The turn-back is decided only on the step that lands on 57. For example, standing on 55 with
// target 60, the walk goes to 56, then 57. There `tata` is 3, the target becomes 54 and `sens`
// becomes -1, and `enCours` then walks 56, 55, 54.
bool Plateau::pas(Marche& m) {
    m.caseJoueur += m.sens;
    if (m.caseJoueur != caseArrivee) return false;
    if (m.caseVisee == caseArrivee) return true;
    // Past the finish: walk back by as many squares as the throw went beyond it.
    const int tata = m.caseVisee - caseArrivee;
    m.sens = -1;
    m.caseVisee = caseArrivee - tata;
    return false;
}

Plateau::Deplacement Plateau::deplacement(int depart, int lancer) {
    Deplacement d;
    // Every move starts forward, aiming at `depart + lancer`. `pas` may later lower the target and
    // reverse the direction.
    Marche m{depart, 1, depart + lancer};
    while (enCours(m)) {
        const bool gagne = pas(m);
        // The hop into the last square always comes forward, even when it turns back.
        const int sensDuSaut = m.caseJoueur == caseArrivee ? 1 : m.sens;
        d.etapes.append({m.caseJoueur, sensDuSaut, saut(m.caseJoueur, sensDuSaut)});
        // Once any step is walked backwards, `rebond` stays set for the whole move.
        if (m.sens < 0) d.rebond = true;
        if (gagne) {
            d.victoire = true;
            break;
        }
    }
    // `caseFin` is where the walk stops. `caseApresEffet` starts equal to it and changes only when
    // that square is a jump or a fall.
    d.caseFin = m.caseJoueur;
    d.caseApresEffet = m.caseJoueur;
    // A winning move ends on 57 and takes no jump or fall effect.
    if (!d.victoire) {
        if (const CaseSpeciale* s = caseSpeciale(m.caseJoueur)) {
            d.effet = s->genre;
            d.caseApresEffet = s->destination;
        }
    }
    return d;
}

QStringList Plateau::Deplacement::sons(int joueur) const {
    QStringList liste;
    for (const Etape& e : etapes) {
        // A win ends with the applause; the victory window takes over from there.
        if (e.caseAtteinte == caseArrivee && victoire) {
            liste << QStringLiteral("Clapping.wav");
            break;
        }
        // Each step onto a square other than the start adds one hop sound for the player.
        if (e.caseAtteinte != caseDepart) liste << sonPas(joueur);
    }
    if (effet == Genre::Bond)
        liste << QStringLiteral("Belltree.wav");
    else if (effet == Genre::Chute)
        liste << QStringLiteral("chute.wav") << QStringLiteral("ahoo.wav");
    return liste;
}

QString Plateau::nomCase(int c) {
    // Anything at or below 0 is named as the start, and anything at or above 57 as the finish.
    if (c <= caseDepart) return QStringLiteral("départ");
    if (c >= caseArrivee) return QStringLiteral("arrivée, case %1").arg(caseArrivee);
    return QStringLiteral("case %1").arg(c);
}

QString Plateau::annonceDeplacement(const QString& nom, int cases, int arrivee) {
    QString texte;
    // A count of zero or less means the pawn did not move. The sentence then names only where it
    // stays.
    if (cases <= 0)
        texte = arrivee <= caseDepart ? nom + QStringLiteral(" reste au départ")
                                      : nom + QStringLiteral(" reste sur la case %1").arg(arrivee);
    else
        texte = nom + QStringLiteral(" avance de %1 %2, %3")
                          .arg(cases)
                          .arg(cases == 1 ? QStringLiteral("case") : QStringLiteral("cases"), nomCase(arrivee));
    // The stopping square's effect is appended. For example, arriving on 12 adds that the pawn
    // falls into a hole and goes back to square 8.
    if (const CaseSpeciale* s = caseSpeciale(arrivee)) {
        if (s->genre == Genre::Bond)
            texte += QStringLiteral(", et saute jusqu'à la case %1").arg(s->destination);
        else
            texte += QStringLiteral(", tombe dans un trou et revient à la case %1").arg(s->destination);
    }
    return texte + QLatin1Char('.');
}
