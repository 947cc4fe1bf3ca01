#pragma once

#include <QString>
#include <QStringList>

class Plateforme;

// Exercise 15 without its window: the three lists of time complements (past, present,
// future), the draw of one complement, and the texts of the slider's three positions.
// Times are 0 past, 1 present, 2 future; the slider's positions are 1 (top) to 3.
namespace ComplementsExercice15 {
constexpr int nombreTemps = 3;

// The complements of time t, in their stored order.
const QStringList& complements(int t);

struct Tirage {
    int temps = 0;      // TtpS
    QString complement; // valer
};
// A time with equal chances, then a complement of its list with equal chances.
Tirage tirer(Plateforme& p);

// The correction text of time t: "Au passé.", "Au présent.", "Au futur.".
QString correction(int t);
// The answer text of slider position 1..3: "au passé.", "au présent.", "au futur.".
QString reponse(int position);
// The caption beside position 1..3: "le passé ", "le présent ", "le futur ".
QString libelle(int position);
// The picture of position 1..3: "temps0.wmf" .. "temps2.wmf".
QString image(int position);

bool estJuste(int position, int t);
// The arrow keys: one position up or down, never past 1 or 3; from no position (0), either
// key shows the top one.
int monter(int position);
int descendre(int position);
} // namespace ComplementsExercice15
